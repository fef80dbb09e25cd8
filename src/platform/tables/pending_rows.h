#pragma once

#include <map>
#include <set>

#include "platform/tables/row_state.h"
#include "platform/tables/storage/table_store.h"

namespace rvde {

/// The rows of one opener that have changes to commit, and the tags as that opener sees them: the stored
/// trees, with these rows where their pending keys put them.
class PendingRows {
 public:
  bool empty() const { return rows_.empty(); }
  bool contains(storage::Rank rank) const { return rows_.contains(rank); }
  int appendedCount() const;

  /// Stored rows by number, then new ones as they were appended.
  std::vector<Row> all() const;
  const std::shared_ptr<Row::State>& at(storage::Rank rank) const { return rows_.at(rank).row; }

  /// Changes whenever a row comes, goes or may have moved in a tag.
  std::uint64_t version() const { return version_; }

  /// Takes the row in, or notes that its keys have changed.
  void note(Row::State& row);
  void drop(Row::State& row);

  /// The nearest row on that side of `rank` in stored order; 0 when there is none.
  storage::Rank nextRow(const storage::TableStore& store, storage::Rank rank,
                        storage::Direction direction) const;

  /// The nearest entry on that side of `entry`; empty when there is none. For use inside `store.read`.
  std::string_view nextEntry(storage::TableStore& store, size_t tag, std::string_view entry,
                             storage::Direction direction);

 private:
  struct Pending {
    std::shared_ptr<Row::State> row;

    /// One a tag, as it stands in `entries_`.
    std::vector<std::string> entries;
  };

  /// A tag of one row a key, in which a pending row can hide a stored one or uncover it.
  struct FirstRows {
    std::uint64_t version = 0;

    /// Nothing while the stored tree is right as it is.
    std::optional<storage::EntryList> entries;
  };

  void withdrawEntries(Pending& pending);
  void placeMovedRows(std::span<const storage::TagKeys> tags);
  std::string_view nextPendingEntry(size_t tag, std::string_view entry, storage::Direction direction) const;
  const FirstRows& firstRowsOf(const storage::TableStore& store, size_t tag);

  std::map<storage::Rank, Pending> rows_;
  std::set<storage::Rank> moved_;
  std::vector<std::set<std::string, std::less<>>> entries_;
  std::map<size_t, FirstRows> firstRows_;
  std::uint64_t version_ = 0;
};

}  // namespace rvde
