// Opening, writing, buffering and locks. Seeks are in table_seeks.cpp, and the making and remaking of tables
// in table_structure.cpp.

#include "platform/tables/table.h"

#include "platform/tables/table_state.h"

namespace rvde {

using storage::LockMode;

Table::Table(std::shared_ptr<State> state) : state_(std::move(state)) {}

Table::Table(Table&&) noexcept = default;

Table& Table::operator=(Table&& other) noexcept {
  // Assigning a table to itself must not close the state that it goes on using.
  if (state_ && state_ != other.state_) state_->close();
  state_ = std::move(other.state_);
  return *this;
}

Table::~Table() {
  // A table that was moved from has no state and closes nothing.
  if (state_) state_->close();
}

Table Table::open(const std::filesystem::path& file, const OpenOptions& options) {
  const LockMode use = options.exclusive ? LockMode::Alone : LockMode::Shared;
  return Table(std::make_shared<State>(storage::openTableFiles(storage::tablePathOf(file), use), options));
}

bool Table::exists(const std::filesystem::path& file) {
  std::error_code unreadable;
  // With the error code, a path that cannot be looked at gives false instead of a throw.
  return std::filesystem::is_regular_file(storage::tablePathOf(file), unreadable);
}

Table Table::snapshot() const {
  // The copy is made from the store, so changes still pending in this table are not part of it.
  return Table(std::make_shared<State>(state_->store().copyIntoMemory(), OpenOptions{}));
}

const std::filesystem::path& Table::file() const {
  return state_->file;
}

const Layout& Table::layout() const {
  return state_->layout;
}

std::span<const Tag> Table::tags() const {
  return state_->tags;
}

Row Table::row(RowNumber number) const {
  return Row(state_->readRow(number));
}

int Table::rowCount() const {
  storage::TableStore& store = state_->store();
  // The empty read is there to bring the header up to date with other openers. With 10 rows stored
  // and 2 appended but pending, the answer is 12.
  store.read([] {});
  return static_cast<int>(store.rowCount()) + state_->pending.appendedCount();
}

void Table::verify() const {
  state_->store().verify();
}

Row Table::append() {
  return state_->append(Row(layout()));
}

Row Table::append(const Row& values) {
  return state_->append(values.copyAs(layout()));
}

void Table::update(Row& row, const std::function<void(Row&)>& change) {
  state_->update(state_->own(row), change);
}

bool Table::isBuffered() const {
  return state_->options.buffered;
}

void Table::setBuffered(bool buffered) {
  // Pending changes must be committed or reverted first, so that none are left waiting in a table
  // that no longer buffers.
  if (!buffered && hasPendingChanges()) state_->fail(TableError::Kind::Misuse, "it has changes pending");
  state_->options.buffered = buffered;
}

bool Table::hasPendingChanges() const {
  return !state_->pending.empty();
}

std::vector<Row> Table::pendingRows() const {
  return state_->pending.all();
}

CommitResult Table::commit(OnFailure onFailure) {
  return state_->commit(pendingRows(), onFailure);
}

CommitResult Table::commit(Row& row) {
  if (row.state().isOrphan && row.isAppended()) return {};
  // A row that is not queued has nothing to write and gives an empty result, as does an appended
  // orphan above.
  return state_->own(row).isQueued ? state_->commit({&row, 1}, OnFailure::Stop) : CommitResult();
}

void Table::revert() {
  // The loop runs over a list of its own, so reverting may take rows out of the pending ones
  // meanwhile.
  for (const Row& row : pendingRows()) state_->revert(row.state());
}

void Table::revert(Row& row) {
  if (!row.state().isOrphan) state_->revert(state_->own(row));
}

void Table::refresh(Row& row) {
  if (!row.isAppended()) state_->readRow(state_->own(row).number);
}

std::optional<Row> Table::stored(const Row& row) const {
  if (row.isAppended()) return std::nullopt;
  const RowNumber number = state_->own(row).number;
  storage::TableStore& store = state_->store();
  const Row onDisk(layout());
  // The body may run a second time, which simply reads the same row into the same bytes again.
  store.read([&] { store.rows().read(number, onDisk.state().bytes); });
  onDisk.state().memoFile = store.memos();

  Row copy = onDisk.copy();
  // The deletion mark is set on the copy separately.
  if (onDisk.isDeleted()) copy.remove();
  return copy;
}

bool Table::lock(Row& row) {
  const RowNumber number = state_->own(row).number;
  Decimal patience = state_->options.lockSeconds;
  // Only rows with a number above 0 are locked in the file; others are just noted in lockedRows.
  if (number > 0 && !state_->waitForRow(number, patience)) return false;
  const bool isNew = state_->lockedRows.insert(number).second;
  try {
    // Read after the lock is held, so the row shows what others stored before this table got it.
    refresh(row);
  } catch (const TableError&) {
    // If the row was locked before this call, a failed refresh leaves that earlier lock in place.
    if (isNew) unlock(row);
    throw;
  }
  return true;
}

bool Table::holdsLock(const Row& row) const {
  // The table is compared too, since a row of another table can have the same number.
  return row.state().table == state_.get() && state_->lockedRows.contains(row.number());
}

void Table::unlock(const Row& row) {
  if (!holdsLock(row)) return;
  state_->lockedRows.erase(row.number());
  if (row.number() > 0) state_->store().tryLockRow(row.number(), LockMode::Released);
}

void Table::unlockAll() {
  for (const RowNumber number : state_->lockedRows) {
    if (number > 0) state_->store().tryLockRow(number, LockMode::Released);
  }
  // Cleared after the loop, which still needs the numbers to release the locks in the file.
  state_->lockedRows.clear();
}

}  // namespace rvde
