#pragma once

#include <functional>
#include <vector>

#include "platform/tables/storage/byte_file.h"
#include "platform/tables/storage/columns.h"

namespace rvde::storage {

/// What was begun and is not known to be finished. Whoever finds such a mark with no writer at work mends it.
/// A table marked for a journal holds the journal's number where a write keeps its undo record's place.
enum class Unfinished : char { Nothing, Write, Swap, Journal };

/// The part of a table's header that changes. All but the count and the flag lie in bytes that the format
/// reserves and other programs pass over.
struct TableHeader {
  std::uint32_t rowCount = 0;
  bool hasIndex = false;
  Unfinished unfinished = Unfinished::Nothing;

  /// Rises before every write, so a reader that finds the header as it was knows that nothing has changed.
  std::uint32_t stamp = 0;
  std::uint32_t indexStamp = 0;

  /// The undo record of an unfinished write lies after this many rows; 0 when it has none. For a mark of a
  /// journal, the journal's number.
  std::uint32_t rowsBeforeUndo = 0;

  friend bool operator==(const TableHeader&, const TableHeader&) = default;
};

/// One row's part in a write.
struct RowWrite {
  bool isNew() const { return before.empty(); }

  std::uint32_t number;
  std::string before;
  std::string after;
};

/// A table's .dbf file, without locks or order of writes.
class RowFile {
 public:
  /// Makes `file` an empty table.
  static void format(ByteFile& file, const Layout& layout);

  RowFile(std::unique_ptr<ByteFile> file, std::filesystem::path table);

  const std::filesystem::path& table() const { return table_; }
  const Layout& layout() const { return layout_; }
  size_t rowLength() const { return layout_.columns().blankRow.size(); }
  ByteFile& file() const { return *file_; }

  TableHeader readHeader() const;
  void writeHeader(const TableHeader& header);

  /// Throws unless the file holds that many rows.
  void requireRows(std::uint32_t count) const;

  /// The rows that the file holds whole, and the bytes of one more that it holds only in part. The end mark
  /// is no part of a row.
  struct Extent {
    std::uint32_t wholeRows = 0;
    size_t partBytes = 0;
  };
  Extent extent() const;

  /// As many rows as fill `bytes`. Rows count from 1.
  void read(std::uint32_t first, std::span<char> bytes) const;
  std::string read(std::uint32_t number) const;
  void write(std::uint32_t first, std::string_view bytes) { file_->write(offsetOf(first), bytes); }

  /// Writes rows and the end mark after them.
  void writeAtEnd(std::uint32_t first, std::string bytes);

  /// Makes the file end, with its end mark, after that many rows.
  void cutAfter(std::uint32_t count);

  /// Adds copies of `filler` until the file holds that many rows.
  void padTo(std::uint32_t count, std::string_view filler);

  using Visit = std::function<void(std::string_view row, std::uint32_t number)>;
  void forEach(std::uint32_t first, std::uint32_t last, const Visit& visit) const;

  /// The undo record holds the rows about to be overwritten. It lies past the end mark, unseen by others.
  void writeUndo(const TableHeader& header, std::span<const RowWrite> writes);

  /// Nothing unless the record was written whole, and for this very write.
  std::vector<RowWrite> readUndo(const TableHeader& header) const;

 private:
  Offset offsetOf(std::uint32_t number) const;
  std::string readWholeHeader() const;
  Layout layoutIn(std::string_view header) const;
  [[noreturn]] void failAsDamaged(std::string_view detail = {}) const;

  std::unique_ptr<ByteFile> file_;
  std::filesystem::path table_;
  std::string header_;
  Layout layout_;
};

}  // namespace rvde::storage
