/*
 * Hands out rows, collects their changes and writes them, keeping the row states in step with the
 * store. Stored bytes enter through handOut, which reuses the state already in hand for a record
 * number. Changes leave through takeChange, update or commit. These plan their writes inside the
 * store's own write, and afterwards settle, or update itself, brings the states into line with
 * what was stored. Rows appended to a buffered table carry negative numbers until settle gives
 * them record numbers.
 */
#include "platform/tables/table_state.h"

#include <array>

#include "platform/base/clock.h"

namespace rvde {

using storage::Durability;
using storage::LockMode;
using storage::RowWrite;
using Kind = TableError::Kind;

/// The row locks that one write needs and the opener did not hold already. All share one time limit.
class Table::State::BorrowedLocks {
 public:
  explicit BorrowedLocks(State& table) : table_(table), patience_(table.options.lockSeconds) {}
  ~BorrowedLocks() {
    for (const RowNumber number : borrowed_) {
      // A number that has entered lockedRows since it was borrowed now belongs to the opener, so
      // its lock stays.
      if (!table_.lockedRows.contains(number)) table_.store().tryLockRow(number, LockMode::Released);
    }
  }

  void take(RowNumber number) {
    // Negative numbers are appended rows, which have no record to lock yet.
    if (number < 0 || !table_.store().isShared() || table_.lockedRows.contains(number)) return;
    if (!table_.waitForRow(number, patience_))
      table_.fail(Kind::RowLocked, "record " + std::to_string(number));
    // Noted after the lock is won, so a take that throws leaves the destructor nothing to release
    // for this number.
    borrowed_.push_back(number);
  }

 private:
  State& table_;
  Decimal patience_;
  std::vector<RowNumber> borrowed_;
};

Table::State::State(storage::TableFiles files, const OpenOptions& options)
    : file(files.rows.table()), options(options), layout(files.rows.layout()) {
  // Being exclusive, a table in memory also passes the exclusive-use check that restructuring
  // makes.
  if (isInMemory()) this->options.exclusive = true;
  attach(std::move(files));
}

void Table::State::fail(Kind kind, std::string_view detail) const {
  throw TableError(kind, file, detail);
}

void Table::State::attach(storage::TableFiles files) {
  close();
  // The old store is gone by now, so if opening the new one throws, the table is left closed.
  store_ = std::make_unique<storage::TableStore>(std::move(files),
                                                 options.exclusive ? LockMode::Alone : LockMode::Shared);
  layout = store_->layout();
  listTags();
}

void Table::State::listTags() {
  // attach raises this twice, once in close and once here, so compare it for a difference and not
  // for a step of one.
  ++structure;
  tags.clear();
  for (const storage::TagKeys& tag : store().tags()) tags.push_back(tag.description().view());
}

void Table::State::close() {
  for (const Row& row : pending.all()) revert(row.state());
  pending = {};
  releaseRows();
  lockedRows.clear();
  tags.clear();
  ++structure;
  store_.reset();
}

// Callers may hold these states longer than the table lives, so each loses its table pointer
// first. kept_ is cleared last because it may own states that the loop still writes to.
void Table::State::releaseRows() {
  for (const auto& [number, row] : inHand_) {
    row->table = nullptr;
    row->isOrphan = true;
  }
  inHand_.clear();
  kept_.clear();
}

void Table::State::adopt(Row::State& row, RowNumber number) {
  row.number = number;
  row.table = this;
  row.memoFile = store().memos();
  // A plain pointer that keeps nothing alive: the entry must be gone before the state is.
  inHand_[number] = &row;
}

std::shared_ptr<Row::State> Table::State::handOut(RowNumber number, std::string_view stored,
                                                  std::shared_ptr<Row::State>* spare) {
  // A second state for the same number would let two holders change the row apart from each other.
  if (const auto found = inHand_.find(number); found != inHand_.end()) {
    Row::State& row = *found->second;
    row.takeStored(stored);
    if (row.isQueued) pending.note(row);
    return row.shared_from_this();
  }
  if (spare && *spare) {
    // The move leaves the caller's spare empty.
    std::shared_ptr<Row::State> row = std::move(*spare);
    // Its place among the rows in hand moves to its new number.
    auto place = inHand_.extract(row->number);
    row->bytes.assign(stored);
    if (place.empty()) {
      adopt(*row, number);
    } else {
      // A state that had a place went through adopt before, so its table and memo file are already
      // set. The lookup above missed, so the new number is free.
      row->number = number;
      place.key() = number;
      inHand_.insert(std::move(place));
    }
    return row;
  }
  auto row = std::make_shared<Row::State>(layout, stored);
  adopt(*row, number);
  return row;
}

std::shared_ptr<Row::State> Table::State::readRow(RowNumber number) {
  // An appended row exists only in memory, so it is answered from there. A stored row is read
  // again even when in hand, which lets others' changes reach it.
  if (const auto found = inHand_.find(number); number < 0 && found != inHand_.end()) {
    return found->second->shared_from_this();
  }
  std::string bytes;
  store().read([&] {
    // With 10 records, 0, 11 and a negative number not in hand all fail here. Testing for below 1
    // first keeps negative numbers out of the cast.
    if (number < 1 || static_cast<std::uint32_t>(number) > store().rowCount()) {
      fail(Kind::Misuse, "it has no record " + std::to_string(number));
    }
    bytes = store().rows().read(number);
  });
  return handOut(number, bytes);
}

const std::shared_ptr<Row::State>& Table::State::keptRow(RowNumber number) {
  // Slots go by record number and slot 0 stays unused, so 10 records need 11 slots. The number
  // must lie between 1 and the row count, and the reference answered lasts until kept_ is next
  // resized or cleared.
  if (number >= std::ssize(kept_)) kept_.resize(store().rowCount() + 1);
  if (!kept_[number]) kept_[number] = readRow(number);
  return kept_[number];
}

Row::State& Table::State::own(const Row& row) const {
  // Rows let go by close have no table and fail here too.
  if (row.state().table != this) fail(Kind::Misuse, "the row is not one of its own");
  return row.state();
}

Row Table::State::append(Row values) {
  Row::State& row = values.state();
  if (options.buffered) {
    // Counts down from -1, and close does not reset it, so a number is not given twice.
    adopt(row, --lastAppended_);
    pending.note(row);
  } else {
    writeAndSettle(std::array{&row}, Durability::Cached);
  }
  return values;
}

void Table::State::takeChange(Row::State& row) {
  if (options.buffered) return pending.note(row);
  try {
    writeAtOnce(row);
  } catch (...) {
    // Without this the row would go on showing values that the store refused.
    revert(row);
    throw;
  }
}

void Table::State::writeAtOnce(Row::State& row) {
  const bool isPlain = !row.keysChanged && row.newMemos.empty();
  // A refusal is no error: the full route below then takes the lock, reads the record afresh and
  // merges the changes over it.
  if (isPlain && store().tryOverwrite(row.number, row.unchangedBytes, row.bytes)) return row.forgetChanges();
  BorrowedLocks locks(*this);
  locks.take(row.number);
  writeAndSettle(std::array{&row}, Durability::Cached);
}

// Must run while the store is held for writing, since new numbers build on the row count: with 10
// records, rows 4, -1 and -2 become writes 4, 11 and 12. Stored rows are read again so that the
// changes go over the current bytes. The rows' own bytes stay as they are until settle, so a
// failed write loses no changes.
std::vector<RowWrite> Table::State::planWrites(std::span<Row::State* const> rows) {
  storage::TableStore& stored = store();
  std::vector<RowWrite> writes;
  std::uint32_t last = stored.rowCount();
  for (const Row::State* row : rows) {
    RowWrite& write = writes.emplace_back(RowWrite{row->number > 0 ? row->number : ++last});
    if (row->number > 0) write.before = stored.rows().read(write.number);
    write.after = write.isNew() ? row->bytes : row->mergedOver(write.before);
    row->storeMemos(stored.memos().get(), write.after);
  }
  return writes;
}

std::vector<RowWrite> Table::State::write(std::span<Row::State* const> rows, Durability durability) {
  std::vector<RowWrite> writes;
  store().write(durability, [&]() -> std::span<const RowWrite> {
    // The span answered points into the outer vector, which outlives the callback.
    writes = planWrites(rows);
    return writes;
  });
  return writes;
}

void Table::State::writeAndSettle(std::span<Row::State* const> rows, Durability durability) {
  settle(rows, write(rows, durability));
}

void Table::State::settle(std::span<Row::State* const> rows, std::vector<RowWrite> writes) {
  for (size_t i = 0; i < rows.size(); ++i) {
    Row::State& row = *rows[i];
    pending.drop(row);
    row.forgetChanges();
    row.bytes = std::move(writes[i].after);
    if (!writes[i].isNew()) continue;

    const auto number = static_cast<RowNumber>(writes[i].number);
    if (row.number < 0) ++renumberings;
    // The old number stood for no record. The opener's lock moves to the new one, say from -1 to
    // 11, and is dropped if the record cannot be locked at once.
    if (lockedRows.erase(row.number) > 0 && store().tryLockRow(number, LockMode::Alone))
      lockedRows.insert(number);
    // Must come before adopt, as it finds the entry by the number the row still has.
    forget(row);
    adopt(row, number);
  }
}

void Table::State::update(Row::State& row, const std::function<void(Row&)>& change) {
  BorrowedLocks locks(*this);
  locks.take(row.number);
  // Called for its effect: handOut brings the state in hand up to date, now that the lock keeps
  // others out.
  readRow(row.number);

  // The changes are made on a stand-in, so that they can be told from those that are pending.
  const bool isStored = row.number > 0;
  auto changed =
      std::make_shared<Row::State>(layout, isStored && row.hasChanges() ? row.unchangedBytes : row.bytes);
  changed->number = row.number;
  changed->memoFile = row.memoFile;
  Row standIn(isStored ? changed : row.shared_from_this());
  change(standIn);
  if (!changed->hasChanges()) return;

  const std::vector<RowWrite> writes = write(std::array{changed.get()}, Durability::Synced);
  // settle is not used here because it would forget the row's other pending changes as well.
  row.yieldTo(*changed);
  if (!row.hasChanges()) pending.drop(row);
  handOut(row.number, writes.front().after);
}

CommitResult Table::State::commit(std::span<const Row> rows, OnFailure onFailure) {
  CommitResult result;
  BorrowedLocks locks(*this);
  std::vector<Row::State*> ready;
  for (const Row& row : rows) {
    try {
      locks.take(row.number());
      ready.push_back(&row.state());
    } catch (const TableError& error) {
      result.failures.push_back({row, error});
      // Rows gathered before the stop are still written. If 4 is locked among 3, 4 and 5, Stop
      // stores 3, and otherwise 3 and 5 are stored.
      if (onFailure == OnFailure::Stop) break;
    }
  }

  try {
    if (!ready.empty()) writeAndSettle(ready, Durability::Synced);
  } catch (const TableError& error) {
    // The write is all or none, so its one error counts for each row in it.
    for (Row::State* row : ready) result.failures.push_back({Row(row->shared_from_this()), error});
  }
  return result;
}

void Table::State::revert(Row::State& row) {
  pending.drop(row);
  if (row.number > 0) {
    if (row.hasChanges()) row.bytes = row.unchangedBytes;
    return row.forgetChanges();
  }
  // An appended row has no stored bytes to go back to, so it leaves the table as a deleted orphan.
  lockedRows.erase(row.number);
  forget(row);
  row.bytes[0] = storage::kDeletedMark;
  row.table = nullptr;
  row.isOrphan = true;
}

// Tries at least once, even with no patience left. With 0.012 seconds it pauses 0.005, 0.005 and
// 0.002 and so tries four times. Only the pauses are counted, not the time the tries take.
bool Table::State::waitForRow(RowNumber number, Decimal& patience) {
  constexpr Decimal kPause = 0.005;
  SystemClock realTime;
  Clock& clock = options.clock ? *options.clock : realTime;
  while (!store().tryLockRow(number, LockMode::Alone)) {
    if (patience <= 0) return false;
    const Decimal pause = min(kPause, patience);
    clock.pause(pause);
    patience -= pause;
  }
  return true;
}

}  // namespace rvde
