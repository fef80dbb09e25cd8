/*
 * Keeps an opener's changed rows by rank and merges them with the stored rows and index trees, one
 * step at a time. Noting a row only marks it as moved; its keys are worked out when a step through
 * a tag needs them. A tag with one row a key is instead gathered anew when its order may have
 * changed, and that list is kept until the version changes.
 */
#include "platform/tables/pending_rows.h"

#include <algorithm>

namespace rvde {

using storage::Direction;
using storage::Rank;

int PendingRows::appendedCount() const {
  // Appended rows rank above `kAfterStored`, changed stored rows below it.
  return static_cast<int>(std::distance(rows_.upper_bound(storage::kAfterStored), rows_.end()));
}

std::vector<Row> PendingRows::all() const {
  std::vector<Row> rows;
  for (const auto& [rank, pending] : rows_) rows.emplace_back(pending.row);
  return rows;
}

void PendingRows::note(Row::State& row) {
  // A queued row whose keys stayed the same keeps its entries, so the version need not change.
  if (row.isQueued && !row.keysChanged) return;
  const Rank rank = storage::rankOfRow(row.number);
  if (!row.isQueued) rows_[rank].row = row.shared_from_this();
  row.isQueued = true;
  row.keysChanged = false;
  moved_.insert(rank);
  ++version_;
}

void PendingRows::drop(Row::State& row) {
  if (!row.isQueued) return;
  const Rank rank = storage::rankOfRow(row.number);
  row.isQueued = false;
  withdrawEntries(rows_.at(rank));
  // A rank left in `moved_` without its row would make `rows_.at` throw in placeMovedRows.
  moved_.erase(rank);
  rows_.erase(rank);
  ++version_;
}

void PendingRows::withdrawEntries(Pending& pending) {
  for (size_t tag = 0; tag < pending.entries.size(); ++tag) entries_[tag].erase(pending.entries[tag]);
  pending.entries.clear();
}

/// Keys are made only when a seek needs them, since a new row has one field set after another.
void PendingRows::placeMovedRows(std::span<const storage::TagKeys> tags) {
  entries_.resize(tags.size());
  for (const Rank rank : moved_) {
    Pending& pending = rows_.at(rank);
    withdrawEntries(pending);
    for (size_t tag = 0; tag < tags.size(); ++tag) {
      // An empty entry still takes its place in the list, so that positions match the tags, but it
      // stays out of the set, where an empty result means there is no entry.
      const std::string& entry = pending.entries.emplace_back(tags[tag].entryFor(pending.row->bytes, rank));
      if (!entry.empty()) entries_[tag].insert(entry);
    }
  }
  moved_.clear();
}

Rank PendingRows::nextRow(const storage::TableStore& store, Rank rank, Direction direction) const {
  if (direction == Direction::Up) {
    if (rank < store.rowCount()) return rank + 1;
    // Starting no lower than `kAfterStored` passes over changed stored rows, which were already
    // met by number.
    const auto after = rows_.upper_bound(std::max(rank, storage::kAfterStored));
    return after == rows_.end() ? 0 : after->first;
  }
  const auto at = rows_.lower_bound(rank);
  if (at != rows_.begin() && std::prev(at)->first > storage::kAfterStored) return std::prev(at)->first;
  // With 10 stored rows, stepping down from the first appended row gives 10, and from row 1 gives
  // 0.
  return rank == 0 ? 0 : std::min(rank - 1, store.rowCount());
}

std::string_view PendingRows::nextEntry(storage::TableStore& store, size_t tag, std::string_view entry,
                                        Direction direction) {
  storage::IndexTree& tree = store.tree(tag);
  if (empty()) return tree.next(entry, direction);
  placeMovedRows(store.tags());
  if (store.tags()[tag].description().oneRowAKey) {
    const auto& entries = firstRowsOf(store, tag).entries;
    return entries ? entries->next(entry, direction) : tree.next(entry, direction);
  }

  // The tree's entries of pending rows are out of date, but there is no need to look past a pending entry.
  const std::string_view pending = nextPendingEntry(tag, entry, direction);
  const auto comesFirst = [&](std::string_view stored) {
    return !stored.empty() &&
           (pending.empty() || (direction == Direction::Up ? stored < pending : stored > pending));
  };
  std::string_view stored = tree.next(entry, direction);
  // A pending row's stored entry is skipped, because its place is the one its current bytes give
  // it.
  while (comesFirst(stored) && rows_.contains(storage::rankOf(stored))) {
    stored = tree.next(std::string(stored), direction);
  }
  return comesFirst(stored) ? stored : pending;
}

std::string_view PendingRows::nextPendingEntry(size_t tag, std::string_view entry,
                                               Direction direction) const {
  const auto& entries = entries_[tag];
  if (direction == Direction::Up) {
    const auto after = entries.upper_bound(entry);
    return after == entries.end() ? std::string_view() : *after;
  }
  const auto at = entries.lower_bound(entry);
  return at == entries.begin() ? std::string_view() : *std::prev(at);
}

const PendingRows::FirstRows& PendingRows::firstRowsOf(const storage::TableStore& store, size_t tag) {
  FirstRows& known = firstRows_[tag];
  const std::uint64_t version = version_ + store.version();
  if (known.version == version) return known;

  const storage::TagKeys& keys = store.tags()[tag];
  // An appended row, or a changed key in this tag, can alter which row comes first for a key.
  // Other edits leave the stored tree right.
  const bool someRowMoved = std::ranges::any_of(rows_, [&](const auto& ranked) {
    const auto& [rank, pending] = ranked;
    return rank > storage::kAfterStored ||
           pending.entries[tag] != keys.entryFor(pending.row->unchangedBytes, rank);
  });
  if (!someRowMoved) return known = {version};

  storage::EntryGatherer entries({&keys, 1});
  // Pending rows are left out here and added below with their current bytes, so no rank is
  // gathered twice.
  store.rows().forEach(1, store.rowCount(), [&](std::string_view row, Rank rank) {
    if (!rows_.contains(rank)) entries.add(row, rank);
  });
  for (const auto& [rank, pending] : rows_) entries.add(pending.row->bytes, rank);
  return known = {version, std::move(entries.finish().front())};
}

}  // namespace rvde
