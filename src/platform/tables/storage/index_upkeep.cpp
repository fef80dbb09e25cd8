/*
 * Turns row writes into entry changes for each tag and applies them to the trees. Where a tag
 * lists one row a key, the lowest row number wins, and a key that loses its listed row is noted.
 * Once all changes are in, one pass over the later rows of such a tag looks for successors.
 */
#include "platform/tables/storage/index_upkeep.h"

#include <algorithm>
#include <map>

#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

/// The keys of one tag whose listed row has gone. Only a later row can take its place.
struct Vacancies {
  std::set<std::string, std::less<>> keys;
  Rank firstLost = kAfterAll;
};

/// In a tag of one row a key: lists the entry unless an earlier row has its key.
void offer(IndexTree& tree, std::string_view entry) {
  // Copied, because the erase below alters the tree that the view points into. If row 7 is listed,
  // row 4 replaces it and row 9 is turned away.
  const std::string listed(tree.next(entryOf(keyOf(entry), kBeforeAll), Direction::Up));
  if (!listed.empty() && keyOf(listed) == keyOf(entry)) {
    if (listed <= entry) return;
    tree.erase(listed);
  }
  tree.insert(entry);
}

void fill(Vacancies& vacancies, const TagKeys& tag, IndexTree& tree, const RowFile& rows, Rank rowCount) {
  // The scan starts after the lowest lost row: losing rows 12 and 5 starts it at 6.
  rows.forEach(vacancies.firstLost + 1, rowCount, [&](std::string_view row, Rank rank) {
    if (vacancies.keys.empty()) return;
    const std::string entry = tag.entryFor(row, rank);
    if (!entry.empty() && vacancies.keys.erase(std::string(keyOf(entry))) > 0) offer(tree, entry);
  });
}

}  // namespace

std::vector<EntryChange> entryChangesOf(std::span<const TagKeys> tags, std::span<const RowWrite> writes) {
  std::vector<EntryChange> changes;
  for (size_t tag = 0; tag < tags.size(); ++tag) {
    for (const RowWrite& row : writes) {
      EntryChange change{tag, row.isNew() ? "" : tags[tag].entryFor(row.before, row.number),
                         tags[tag].entryFor(row.after, row.number)};
      if (change.before != change.after) changes.push_back(std::move(change));
    }
  }
  return changes;
}

void applyEntryChanges(IndexFile& index, std::span<const EntryChange> changes, const RowFile& rows,
                       std::uint32_t rowCount) {
  std::map<size_t, Vacancies> vacanciesOfTag;
  for (const auto& [tag, before, after] : changes) {
    IndexTree& tree = index.tree(tag);
    // Under one row a key, a miss is normal, since another row may hold the key; in other tags it
    // means damage.
    const bool wasListed = !before.empty() && tree.erase(before);
    if (!index.tags()[tag].description().oneRowAKey) {
      if (!before.empty() && !wasListed) throw TableError(TableError::Kind::DamagedIndex, rows.table());
      if (!after.empty()) tree.insert(after);
      continue;
    }
    if (wasListed) {
      Vacancies& vacancies = vacanciesOfTag[tag];
      vacancies.keys.emplace(keyOf(before));
      vacancies.firstLost = std::min(vacancies.firstLost, rankOf(before));
    }
    if (!after.empty()) offer(tree, after);
  }
  for (auto& [tag, vacancies] : vacanciesOfTag)
    fill(vacancies, index.tags()[tag], index.tree(tag), rows, rowCount);
}

}  // namespace rvde::storage
