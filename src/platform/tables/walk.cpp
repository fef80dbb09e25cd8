/*
 * Steps through the rows of a selection, in stored order or by a tag, and hands them out one at a
 * time. next() takes a state from nextState() and passes over rows that were met before, are
 * deleted or fail a filter. For a table on disk nextState() draws on a batch that readAhead()
 * fills, entries first and then their rows; for one in memory it steps entry by entry. position_
 * marks the progress, so when the table's version moves, allowForChanges() drops the batch and
 * reading goes on from there.
 */
#include "platform/tables/walk.h"

#include <algorithm>
#include <utility>

namespace rvde {
namespace {

using storage::Direction;
using storage::kAfterStored;
using storage::keyOf;
using storage::Rank;
using storage::rankOf;

// Caps a batch by bytes, not rows: with rows of 500 bytes it is at most 262 rows.
constexpr size_t kMostBytesAhead = 1 << 17;

Direction upUnless(bool reversed) {
  return reversed ? Direction::Down : Direction::Up;
}

/// Whether `a` comes before `b` for someone going in that direction.
template <class Thing>
bool precedes(const Thing& a, const Thing& b, Direction direction) {
  return direction == Direction::Up ? a < b : b < a;
}

void requireSameStructure(const Rows::Selection& selection) {
  if (selection.structure == selection.table->structure) return;
  selection.table->fail(TableError::Kind::Misuse, "it has been closed or restructured");
}

bool isDescending(const Rows::Selection& selection) {
  requireSameStructure(selection);
  const Table::State& table = *selection.table;
  return selection.range.tag != RowRange::kStoredOrder && table.tags[selection.range.tag].descending;
}

}  // namespace

// Going backwards turns both directions round, a descending tag the key direction alone: backwards
// through a descending tag, keys go up and ranks down. The walk starts on a bound, which is itself
// not part of the range.
Rows::Walk::Walk(const Selection& selection, size_t expected)
    : selection_(selection),
      table_(*selection.table),
      keyDirection_(upUnless(selection.isBackwards != isDescending(selection))),
      rankDirection_(upUnless(selection.isBackwards)),
      position_(selection.isBackwards ? selection.range.before : selection.range.after),
      entries_(keyOf(position_).size()),
      wanted_(expected),
      version_(table_.version()),
      renumberings_(table_.renumberings) {}

std::optional<Row> Rows::Walk::next() {
  while (std::shared_ptr<Row::State> state = nextState()) {
    if (!passed_.empty() && passed_.contains(state->number)) continue;
    // A new row has a negative number until a commit gives it another. Holding its state lets
    // allowForChanges() read that later number.
    if (state->number < 0) passedNewRows_.push_back(state);
    inHand_ = state->number;
    Row row(std::move(state));
    if (admits(row)) return row;
  }
  return std::nullopt;
}

std::optional<std::vector<RowNumber>> Rows::Walk::storedNumbers() {
  if (table_.isInMemory() || !selection_.filters.empty() || !table_.pending.empty()) return std::nullopt;
  std::vector<RowNumber> numbers;
  table_.store().read([&] {
    // Emptied inside the callback, so that a callback run more than once starts its list afresh.
    numbers.clear();
    for (std::string entry = position_; step(entry);)
      numbers.push_back(static_cast<RowNumber>(rankOf(entry)));
    if (!selection_.includesDeleted) dropDeleted(numbers);
  });
  return numbers;
}

/// For much of a table, one pass over the file is quicker than a read for each row.
void Rows::Walk::dropDeleted(std::vector<RowNumber>& numbers) const {
  const storage::TableStore& store = table_.store();
  // With 1000 stored rows, 249 numbers are read one by one and 250 go through the whole file.
  if (numbers.size() < store.rowCount() / 4) {
    std::erase_if(numbers, [&](RowNumber number) { return storage::isDeleted(store.rows().read(number)); });
    return;
  }
  // Ranks count from 1, so slot 0 stays unused.
  std::vector<bool> deleted(store.rowCount() + 1);
  store.rows().forEach(1, store.rowCount(),
                       [&](std::string_view row, Rank rank) { deleted[rank] = storage::isDeleted(row); });
  std::erase_if(numbers, [&](RowNumber number) { return deleted[number]; });
}

void Rows::Walk::recycle(std::shared_ptr<Row::State> done) {
  // A count of 1 means that `done` is the last holder. A state that fails a test is simply
  // released on return, and the next row does without a spare.
  const bool isLetGo = done.use_count() == 1 && done->table == &table_ && done->number > 0;
  const bool isAsStored = !done->hasChanges() && !done->isQueued && done->newMemos.empty();
  if (isLetGo && isAsStored && &done->columns() == &table_.layout.columns()) spare_ = std::move(done);
}

bool Rows::Walk::admits(const Row& row) const {
  if (row.isDeleted() && !selection_.includesDeleted) return false;
  return std::ranges::all_of(selection_.filters, [&](const Filter& filter) { return filter(row); });
}

std::shared_ptr<Row::State> Rows::Walk::nextState() {
  requireSameStructure(selection_);
  if (table_.version() != version_) allowForChanges();
  if (table_.isInMemory()) {
    if (!step(position_)) return nullptr;
  } else {
    if (taken_ == entries_.size() && !reachedEnd_) readAhead();
    if (taken_ == entries_.size()) return nullptr;
    position_ = entries_[taken_++];
  }

  const Rank rank = rankOf(position_);
  // Noted at each row, because allowForChanges() needs the count from before a commit added to it.
  storedCount_ = table_.store().rowCount();
  if (rank > kAfterStored) return table_.pending.at(rank);
  const auto number = static_cast<RowNumber>(rank);
  if (table_.isInMemory()) return table_.keptRow(number);
  const size_t length = table_.store().rows().rowLength();
  // taken_ has already moved on, so the row's bytes lie one slot back.
  return table_.handOut(number, {&rows_[(taken_ - 1) * length], length}, &spare_);
}

void Rows::Walk::allowForChanges() {
  version_ = table_.version();
  entries_.reset(0);
  taken_ = 0;
  // Batches start small again after a change and grow fourfold: 1, 4, 16, up to the cap.
  wanted_ = 1;
  reachedEnd_ = false;
  // A changed key can move a row ahead in a tag, but not in stored order.
  if (selection_.range.tag != RowRange::kStoredOrder) passed_.insert(inHand_);

  if (std::exchange(renumberings_, table_.renumberings) == table_.renumberings) return;
  // New rows that were committed have moved from after all stored rows to just after those stored then.
  for (const auto& row : passedNewRows_) passed_.insert(row->number);
  // With 100 rows stored when the new row was handed out, the walk goes on from rank 100. It looks
  // at 101 and up, and passed_ holds back those already seen.
  if (inHand_ < 0 && rankDirection_ == Direction::Up)
    position_ = storage::entryOf(keyOf(position_), storedCount_);
}

void Rows::Walk::readAhead() {
  storage::TableStore& store = table_.store();
  const size_t count = std::min(wanted_, kMostBytesAhead / store.rows().rowLength());
  // Entries and rows are read within one read of the store, so that they belong together.
  store.read([&] {
    readEntries(count);
    readRows();
  });
  taken_ = 0;
  wanted_ = count * 4;
  version_ = table_.version();
}

void Rows::Walk::readEntries(size_t count) {
  if (readNextNumbers(count)) return;
  entries_.reset(0);
  std::string entry = position_;
  while (entries_.size() < count && step(entry)) entries_.add(entry);
  // A batch that is exactly full leaves the end open; the next one then comes back empty and
  // settles it.
  reachedEnd_ = entries_.size() < count;
}

/// Up a table in stored order with nothing pending, the rows to come are those of the next numbers.
bool Rows::Walk::readNextNumbers(size_t count) {
  const bool isStoredOrder = selection_.range.tag == RowRange::kStoredOrder;
  if (!isStoredOrder || rankDirection_ != Direction::Up || !table_.pending.empty()) return false;
  const Rank last = rankOf(position_);
  const Rank stored = table_.store().rowCount();
  // From rank 97 of 100 with a count of 10, this finds 3 and writes 98, 99 and 100. The test keeps
  // a position at or past the last row from giving a huge difference.
  const size_t found = std::min<size_t>(count, last < stored ? stored - last : 0);
  char* entries = entries_.reset(found);
  for (size_t i = 0; i < found; ++i) storage::writeBig32(entries + i * storage::kRankSize, last + 1 + i);
  reachedEnd_ = found < count;
  return true;
}

/// The rows of one order mostly lie together, and are then read at one go.
void Rows::Walk::readRows() {
  const storage::RowFile& file = table_.store().rows();
  const size_t length = file.rowLength();
  const size_t count = entries_.size();
  rows_.resize(count * length);
  for (size_t from = 0, to = 0; from < count; from = to) {
    const Rank first = rankOf(entries_[from]);
    // Ranks 7, 8, 9, 4 make two reads, three rows from 7 and one from 4. Pending rows have no
    // bytes in the file; their slots stay unread, so that slot and entry keep the same index.
    for (to = from + 1; to < count && rankOf(entries_[to]) == first + (to - from);) ++to;
    if (first < kAfterStored) file.read(first, {&rows_[from * length], (to - from) * length});
  }
}

/// Moves `entry` on to the next one of the selection, if there is one.
bool Rows::Walk::step(std::string& entry) {
  const storage::TableStore& store = table_.store();
  if (selection_.range.tag == RowRange::kStoredOrder) {
    const Rank rank = table_.pending.nextRow(store, rankOf(entry), rankDirection_);
    if (rank != 0) storage::writeBig32(entry.data(), rank);
    return rank != 0;
  }
  const std::string_view found = nextInTag(entry);
  if (found.empty() || !isInRange(found)) return false;
  const Rank rank = rankOf(found);
  if (rank == 0 || (rank > store.rowCount() && !table_.pending.contains(rank))) {
    table_.fail(TableError::Kind::DamagedIndex, "it lists a record that the table lacks");
  }
  entry = found;
  return true;
}

std::string_view Rows::Walk::neighbour(std::string_view entry, Direction direction) {
  return table_.pending.nextEntry(table_.store(), selection_.range.tag, entry, direction);
}

// Take a descending tag stored as A1, A4, B2, B3 and walked forwards: B2, B3, A1, A4. After B3 no
// B is left, so the search goes down from before all B entries to A4, which gives the key, then up
// from before all A entries to A1.
std::string_view Rows::Walk::nextInTag(std::string_view entry) {
  std::string_view found = neighbour(entry, rankDirection_);
  if (keyDirection_ == rankDirection_ || (!found.empty() && keyOf(found) == keyOf(entry))) return found;

  // A descending tag's tree is stored ascending, and only the order of its keys is turned round.
  const Rank edge = rankDirection_ == Direction::Up ? storage::kBeforeAll : storage::kAfterAll;
  found = neighbour(storage::entryOf(keyOf(entry), edge), keyDirection_);
  return found.empty() ? found : neighbour(storage::entryOf(keyOf(found), edge), rankDirection_);
}

// Tests the far bound alone, as the walk set out from the near one. Ranks decide where the keys
// are equal.
bool Rows::Walk::isInRange(std::string_view entry) const {
  const std::string_view end = selection_.isBackwards ? selection_.range.after : selection_.range.before;
  if (keyOf(entry) != keyOf(end)) return precedes(keyOf(entry), keyOf(end), keyDirection_);
  return precedes(rankOf(entry), rankOf(end), rankDirection_);
}

}  // namespace rvde
