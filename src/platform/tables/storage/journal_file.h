#pragma once

// The journal of a transaction over several tables of one folder.
//
// Before any table is written, every table of the transaction is marked with the journal's number, and the
// journal holds the rows as they are to be stored. Once the journal is whole on the disk the transaction
// counts: whoever finds a mark rolls the journal forward into that table. A journal that is not whole is
// dropped. The writer keeps its journal locked while it works, so that nobody else acts on it meanwhile.
//
// A process keeps the journal of its last transaction for the next one in the same folder, which spares the
// making and removing of a file. It holds the journal's lock meanwhile; one that a killed process left is
// removed by whoever next settles a mark or makes a journal in that folder. Each part holds the stamp of its
// table's mark, so that a part left from an earlier transaction is never rolled into a table marked for a
// later one.

#include <optional>
#include <vector>

#include "platform/tables/storage/row_file.h"

namespace rvde::storage {

/// One table's part: its rows as they are to be stored, appended ones included.
struct JournalPart {
  /// The table's file name, in the journal's folder.
  std::string table;
  std::uint32_t rowCount = 0;
  /// The stamp of the table's header as marked; nothing in a journal from before stamps were kept.
  std::optional<std::uint32_t> stamp;

  /// Whether the part belongs in a table marked with this stamp.
  bool isFor(std::uint32_t marked) const { return !stamp || *stamp == marked; }

  /// The number of the last row that the part holds; 0 when it holds none.
  std::uint32_t lastRow() const;

  std::vector<RowWrite> rows;
};

/// The parts of a journal that belong in the table of that file name, marked with that stamp.
std::vector<const JournalPart*> partsFor(std::span<const JournalPart> parts, std::string_view table,
                                         std::uint32_t stamp);

/// How many rows a table marked for a journal holds once that is settled: those that its file holds whole,
/// and those that the journal's parts for it bring past them, but never more than its header counts.
std::uint32_t rowsOnceSettled(const RowFile& rows, const TableHeader& header,
                              std::span<const JournalPart* const> parts);

std::filesystem::path journalPathOf(const std::filesystem::path& folder, std::uint32_t journal);

/// A journal that is being written, and that stays locked while this lives.
class JournalFile {
 public:
  /// The journal that this process kept from an earlier transaction in the folder, locked, or nothing.
  static std::unique_ptr<JournalFile> takeKept(const std::filesystem::path& folder);

  /// A number that no journal in the folder has.
  static std::uint32_t newNumber(const std::filesystem::path& folder);

  JournalFile(std::filesystem::path folder, std::uint32_t number);
  ~JournalFile();
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;

  std::uint32_t number() const { return number_; }
  const std::filesystem::path& path() const { return path_; }

  /// Writes the parts, and syncs the journal, and its folder where the journal is new. From then on the
  /// transaction counts.
  void write(std::span<const JournalPart> parts);

  /// Once every table has what the journal holds, keeps it for the next transaction in its folder.
  static void putAside(std::unique_ptr<JournalFile> journal) noexcept;

  /// Removes the journal.
  void remove();

  /// Gives up the lock, leaving the journal for whoever next meets a mark.
  void release();

 private:
  std::filesystem::path path_;
  std::uint32_t number_;
  std::unique_ptr<ByteFile> file_;
  bool isNew_ = true;
};

/// What a journal holds, or nothing where it is missing or not whole.
std::optional<std::vector<JournalPart>> readJournal(const std::filesystem::path& journal);

/// Whether the writer of the journal is still at work on it.
bool isJournalHeld(const std::filesystem::path& journal);

/// Removes a journal that no table of its folder is marked for any more.
void removeJournalIfSettled(const std::filesystem::path& journal,
                            std::span<const JournalPart> parts) noexcept;

/// Removes the journals of the folder that their writers left behind: those that no process holds and
/// that are either not whole or that no table is marked for any more.
void removeLeftJournals(const std::filesystem::path& folder) noexcept;

}  // namespace rvde::storage
