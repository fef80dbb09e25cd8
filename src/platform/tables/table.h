#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/tables/rows.h"
#include "platform/tables/table_error.h"

namespace rvde {

class Clock;

struct OpenOptions {
  /// Keeps changes pending until they are committed.
  bool buffered = false;

  /// Keeps every other opener out. Packing and restructuring need it.
  bool exclusive = false;

  /// How long a lock that someone else holds is tried again, and who does the pausing.
  Decimal lockSeconds = 3;
  Clock* clock = nullptr;
};

enum class OnFailure { Stop, GoOn };

/// What a commit could not store. Those rows stay pending.
struct [[nodiscard]] CommitResult {
  struct Failure {
    Row row;
    TableError error;
  };
  std::vector<Failure> failures;

  explicit operator bool() const { return failures.empty(); }
};

/// One opening of a table: a .dbf file with its memos and tags, or the same in memory.
///
/// There is no current row and no current order: each seek names its tag and answers a Row. Deleted rows are
/// hidden unless asked for. Any number of openers, in this process or others, share a file, and none sees
/// another's pending changes or half-written rows. Faults throw TableError.
class Table {
 public:
  /// `file` may lack its extension, and is found in any letter case.
  static Table open(const std::filesystem::path& file, const OpenOptions& options = {});
  static bool exists(const std::filesystem::path& file);

  /// Makes an empty table and opens it. It replaces a table of that name unless that one is in use.
  static Table create(const std::filesystem::path& file, const Layout& layout, std::span<const Tag> tags = {},
                      const OpenOptions& options = {});

  /// An empty table that lives only as long as this object.
  static Table inMemory(const Layout& layout, std::span<const Tag> tags = {},
                        const OpenOptions& options = {});
  static Table inMemory(const TableDefinition& definition, const OpenOptions& options = {});

  /// A copy in memory of all rows and tags, for tables that are read often and do not change.
  [[nodiscard]] Table snapshot() const;

  /// Closing drops pending changes and releases every lock.
  ~Table();
  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;

  /// Empty for a table in memory.
  const std::filesystem::path& file() const;
  const Layout& layout() const;

  /// In creation order. The texts live as long as the table's structure stays as it is.
  std::span<const Tag> tags() const;
  bool hasTag(const Tag& tag) const;

  // Seeking. A text key that is shorter than the tag's is padded with blanks, except where it is a beginning.

  std::optional<Row> find(const Tag& tag, const Value& key) const;
  std::optional<Row> findBeginning(const Tag& tag, std::string_view start) const;

  /// The first row at or after `key`.
  std::optional<Row> findNear(const Tag& tag, const Value& key) const;

  /// All rows, in stored order or in a tag's.
  Rows rows() const;
  Rows rows(const Tag& tag) const;

  Rows rowsWith(const Tag& tag, const Value& key) const;
  Rows rowsBeginning(const Tag& tag, std::string_view start) const;
  Rows rowsFrom(const Tag& tag, const Value& key) const;

  /// The rows after `row` in a tag's order; `backwards()` on `rowsBefore` steps away from it.
  Rows rowsAfter(const Tag& tag, const Row& row) const;
  Rows rowsBefore(const Tag& tag, const Row& row) const;

  /// The row with that number, deleted or not.
  Row row(RowNumber number) const;

  /// All rows, deleted and pending ones included.
  int rowCount() const;

  // Writing. Fields are set, and rows deleted, through their Row.

  /// A new row: blank, or with the like-named fields of `values`.
  Row append();
  Row append(const Row& values);

  /// Makes the changes of `change` to an unbuffered table's row in one write, under its lock and after
  /// reading it afresh. On a buffered table only these changes are stored; the row's others stay pending.
  /// When this returns they are on the disk, and when it throws nothing has changed.
  void update(Row& row, const std::function<void(Row&)>& change);

  // Buffering. A commit writes only the fields that changed, and they are on the disk when it returns.

  bool isBuffered() const;

  /// Buffering cannot be turned off while changes are pending.
  void setBuffered(bool buffered);

  bool hasPendingChanges() const;
  std::vector<Row> pendingRows() const;
  CommitResult commit(OnFailure onFailure = OnFailure::GoOn);
  CommitResult commit(Row& row);
  void revert();
  void revert(Row& row);

  /// Reads the row again. Fields with pending changes keep them.
  void refresh(Row& row);

  /// A detached copy of the row as it is on the disk now; nothing for a row that was never committed.
  std::optional<Row> stored(const Row& row) const;

  // Locks. A row's lock keeps other openers from locking or writing it, not from reading it.

  /// Tries for `lockSeconds`, and refreshes the row once it has the lock. Commits leave the lock held.
  [[nodiscard]] bool lock(Row& row);
  bool holdsLock(const Row& row) const;
  void unlock(const Row& row);
  void unlockAll();

  // Restructuring needs exclusive use and no pending changes. The new table is written aside and swapped in,
  // so an interruption leaves the old one whole. Rows found before it can only be read afterwards.

  /// Adds at the end, blank in every row.
  void addFields(std::span<const Field> fields);

  /// Gives the field of that name this type and width, converting its values.
  void retypeField(const Field& field);
  void renameField(FieldName from, FieldName to);

  /// Replaces a tag of the same name.
  void addTag(const Tag& tag);
  void removeTag(const Tag& tag);
  void reindex();

  /// Drops deleted rows and unused memo space.
  void pack();

  /// Drops every row.
  void zap();

  /// Writes a new table with this one's layout, tags and rows, without the deleted ones.
  void copyTo(const std::filesystem::path& file) const;

  /// Reads every row, memo and tag, and throws at the first fault.
  void verify() const;

  /// Deletes a table's files, unless it is in use. A missing table is no fault.
  static void erase(const std::filesystem::path& file);

  /// Takes every tag off a table that nobody has open, so that one whose index is lost or unreadable opens
  /// again and can be given its tags anew.
  static void dropIndex(const std::filesystem::path& file);

  struct State;

 private:
  friend class Transaction;
  explicit Table(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};

}  // namespace rvde
