#pragma once

#include <optional>

#include "platform/tables/storage/index_upkeep.h"
#include "platform/tables/storage/locks.h"
#include "platform/tables/storage/table_builder.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {

struct JournalPart;

/// The stored rows, memos and tags of one opened table, kept whole among other openers and across crashes.
///
/// A writer holds the header's lock and marks the header before it changes anything; taking the mark off
/// again is what makes the write count. A mark that nobody is at work on has its rows put back and the index
/// rebuilt. With exclusive use, unsynced writes leave the mark on and the index in memory until `settle`.
class TableStore {
 public:
  TableStore(TableFiles files, LockMode use);
  ~TableStore();

  const Layout& layout() const { return rows_.layout(); }
  std::span<const TagKeys> tags() const { return index_ ? index_->tags() : std::span<const TagKeys>(); }
  const std::shared_ptr<MemoFile>& memos() const { return memos_; }
  bool isShared() const { return isShared_; }

  /// Whether some tag reads the column.
  bool isKeyed(int column) const { return keyed_[column]; }

  /// Changes whenever the stored table is known to have.
  std::uint64_t version() const { return version_; }

  /// Runs `body` on a table that nobody wrote to meanwhile. That is checked afterwards, which needs no lock,
  /// and if someone did, `body` runs again under the lock. So it must start afresh, and keep what it has read
  /// to itself until this returns.
  template <class Body>
  void read(const Body& body);

  // For use inside `read` and in the plan of a `write`.

  std::uint32_t rowCount() const { return header_.rowCount; }
  std::uint32_t stamp() const { return header_.stamp; }
  const RowFile& rows() const { return rows_; }
  IndexTree& tree(size_t tag) { return index_->tree(tag); }

  /// Makes all the writes that `plan` answers, or throws and makes none. New rows come last, numbered on from
  /// `rowCount`. The plan runs under the lock, and may add memos.
  void write(Durability durability, const std::function<std::span<const RowWrite>()>& plan);

  /// A quicker unsynced `write` of one row whose keys stay as they are. False, and nothing done, where the
  /// store is not ready for it.
  [[nodiscard]] bool tryOverwrite(std::uint32_t number, std::string_view before, std::string_view after);

  /// Leaves the files in order for other programs.
  void settle();

  // A transaction over several tables. Its writer holds the header's lock of each from `lockForJournal` on,
  // plans the writes under it, and marks the table for its journal. Once the journal is whole it applies
  // them; should that fail, the mark stays for whoever comes next, who rolls the journal forward.

  [[nodiscard]] std::unique_ptr<HeaderLock> lockForJournal();

  /// Adds the rows that `writes` appends as blank deleted ones, syncs them and the memos, and marks the
  /// table.
  void markForJournal(std::uint32_t journal, std::span<const RowWrite> writes);

  /// Takes the mark off again, before the journal is whole. The rows added stay blank and deleted.
  void dropJournalMark() noexcept;

  /// False, with the mark left on, where it failed.
  [[nodiscard]] bool applyJournal(std::span<const RowWrite> writes) noexcept;

  bool tryLockRow(std::int32_t number, LockMode mode);

  /// Gives the table these tags and no others, all built anew. Needs exclusive use.
  void replaceIndex(std::span<const TagDescription> tags);

  TableFiles copyIntoMemory();
  void verify();

 private:
  bool isAsLastRead() const { return rows_.readHeader() == header_; }
  bool isInMemory() const { return rows_.table().empty(); }
  bool isSound() const;
  void readHeader();
  void catchUpAsWriter();
  void catchUpAsReader(std::optional<HeaderLock>& lock);
  void noteKeyedColumns();

  void writeHeader(const TableHeader& header);
  bool tryToWriteHeader(const TableHeader& header);
  void markUnfinished(std::uint32_t rowsBeforeUndo);
  void writeRows(std::span<const RowWrite> writes, Durability durability);
  void updateIndex(std::span<const EntryChange> changes, TableHeader& next);
  void flushIndex(TableHeader& next, Durability durability);
  void finish(TableHeader next, Durability durability);
  void undo(std::span<const RowWrite> writes, bool indexChanged) noexcept;
  void putBack(std::span<const RowWrite> writes);
  void repair();
  void settleJournal();
  void padReservedRows(std::uint32_t rowCount);
  void rollForward(const JournalPart& part, std::uint32_t rowCount);
  void takeJournalMarkOff(std::span<const RowWrite> writes);
  void rebuildIndex(TableHeader& next);
  std::vector<EntryList> entriesOf(std::span<const TagKeys> tags, std::uint32_t rowCount) const;

  RowFile rows_;
  std::shared_ptr<MemoFile> memos_;
  std::unique_ptr<IndexFile> index_;
  std::vector<char> keyed_;
  bool isShared_;

  TableHeader header_;
  std::uint64_t version_ = 0;

  /// False while `header_` and the kept index nodes cannot be relied on.
  bool isCaughtUp_ = false;
  bool indexNeedsSync_ = false;

  /// The count of rows before a journal's mark reserved more.
  std::uint32_t rowsBeforeJournal_ = 0;
};

template <class Body>
void TableStore::read(const Body& body) {
  if (isCaughtUp_) {
    try {
      body();
      if (!isShared_ || isAsLastRead()) return;
    } catch (const TableError&) {
      if (!isShared_ || isAsLastRead()) throw;
    }
  }
  std::optional<HeaderLock> lock;
  catchUpAsReader(lock);
  body();
}

}  // namespace rvde::storage
