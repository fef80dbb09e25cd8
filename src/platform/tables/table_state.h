#pragma once

#include <set>
#include <unordered_map>

#include "platform/tables/pending_rows.h"

namespace rvde {

/// One opener's view of a table: the store, the rows it has handed out, its pending changes and its locks.
struct Table::State {
  State(storage::TableFiles files, const OpenOptions& options);
  ~State() { close(); }

  [[noreturn]] void fail(TableError::Kind kind, std::string_view detail) const;

  /// Throws once the table is closed.
  storage::TableStore& store() const {
    if (!store_) fail(TableError::Kind::Misuse, "it is closed");
    return *store_;
  }

  bool isInMemory() const { return file.empty(); }
  bool isOpenAt(const std::filesystem::path& name) const {
    return store_ && store_->rows().file().isAt(name);
  }

  /// Changes whenever rows that were read ahead may be out of date.
  std::uint64_t version() const { return store().version() + pending.version(); }

  /// Starts over with other files. Rows handed out before can only be read from then on.
  void attach(storage::TableFiles files);
  void listTags();
  void close();

  // Rows in hand.

  /// The one state of a stored row, given the bytes that were just read for it. Where the row is not in hand,
  /// it is made of `spare`, a state that nobody holds any more, when there is one.
  std::shared_ptr<Row::State> handOut(RowNumber number, std::string_view stored,
                                      std::shared_ptr<Row::State>* spare = nullptr);
  std::shared_ptr<Row::State> readRow(RowNumber number);

  /// In memory, a row's state is kept once made, and finding the row again costs no more than the seek.
  const std::shared_ptr<Row::State>& keptRow(RowNumber number);

  void forget(const Row::State& row) { inHand_.erase(row.number); }

  /// Throws unless this opener handed the row out.
  Row::State& own(const Row& row) const;

  // Writing.

  Row append(Row values);

  /// Queues the changes just made to a row, or writes them.
  void takeChange(Row::State& row);

  void update(Row::State& row, const std::function<void(Row&)>& change);
  CommitResult commit(std::span<const Row> rows, OnFailure onFailure);
  void revert(Row::State& row);

  // Writing for a transaction, which holds the store's header lock meanwhile.

  /// What storing `rows` writes, with their memos added and their appended rows numbered.
  std::vector<storage::RowWrite> planWrites(std::span<Row::State* const> rows);

  /// Takes `rows` as stored, as `writes` left them.
  void settle(std::span<Row::State* const> rows, std::vector<storage::RowWrite> writes);

  /// Stores `rows` on their own, all or none.
  void writeAndSettle(std::span<Row::State* const> rows, storage::Durability durability);

  // Locks.

  /// Tries for `patience` seconds, and takes off it what was used.
  [[nodiscard]] bool waitForRow(RowNumber number, Decimal& patience);

  std::filesystem::path file;
  OpenOptions options;
  Layout layout;
  std::vector<Tag> tags;
  PendingRows pending;
  std::set<RowNumber> lockedRows;

  /// Counts restructurings, and the commits that gave new rows their numbers.
  int structure = 0;
  int renumberings = 0;

 private:
  class BorrowedLocks;

  /// Writes the changes of `rows`, all or none, and answers each row as it is stored now.
  std::vector<storage::RowWrite> write(std::span<Row::State* const> rows, storage::Durability durability);
  void writeAtOnce(Row::State& row);
  void adopt(Row::State& row, RowNumber number);
  void releaseRows();

  std::unique_ptr<storage::TableStore> store_;
  std::unordered_map<RowNumber, Row::State*> inHand_;
  std::vector<std::shared_ptr<Row::State>> kept_;
  RowNumber lastAppended_ = 0;
};

}  // namespace rvde
