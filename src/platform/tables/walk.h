#pragma once

#include <unordered_set>

#include "platform/tables/table_state.h"

namespace rvde {

/// The entries of a tag, or the rows in stored order, that lie between two bounds.
struct RowRange {
  static constexpr size_t kStoredOrder = -1;

  size_t tag = kStoredOrder;

  /// Entries in the tag's own order, neither of them included. Stored order has an empty key.
  std::string after;
  std::string before;
};

struct Rows::Selection {
  std::shared_ptr<Table::State> table;
  int structure;
  RowRange range;
  std::vector<Filter> filters;
  bool isBackwards = false;
  bool includesDeleted = false;
};

/// One pass over a selection. It holds no place in any tree, only the entry it came to last, and so is not
/// upset by writes. Rows on the disk are read some way ahead, and read again if the table changes meanwhile.
struct Rows::Walk {
  /// `expected` is how many rows the caller is likely to want.
  Walk(const Selection& selection, size_t expected);

  std::optional<Row> next();

  /// Takes back the state of a row that the walk handed out, for the next row to be made of, where nobody
  /// else holds it and it is as stored.
  void recycle(std::shared_ptr<Row::State> done);

  /// The numbers of all its rows without making a Row of each, as a long list on the screen needs them.
  /// Nothing where rows must be looked at one by one: in memory, under a filter or with changes pending.
  std::optional<std::vector<RowNumber>> storedNumbers();

  /// Keeps the selection alive for a walk that outlives its Rows.
  std::shared_ptr<const Selection> owner;

 private:
  std::shared_ptr<Row::State> nextState();
  bool admits(const Row& row) const;
  void allowForChanges();
  void readAhead();
  void readEntries(size_t count);
  bool readNextNumbers(size_t count);
  void readRows();
  void dropDeleted(std::vector<RowNumber>& numbers) const;
  bool step(std::string& entry);
  std::string_view nextInTag(std::string_view entry);
  std::string_view neighbour(std::string_view entry, storage::Direction direction);
  bool isInRange(std::string_view entry) const;

  const Selection& selection_;
  Table::State& table_;
  storage::Direction keyDirection_;
  storage::Direction rankDirection_;
  std::string position_;

  // A long walk makes each row of the state of one that its caller let go.
  std::shared_ptr<Row::State> spare_;

  // What has been read ahead.
  storage::EntryList entries_;
  std::string rows_;
  size_t taken_ = 0;
  size_t wanted_;
  bool reachedEnd_ = false;
  std::uint64_t version_;

  // A row whose key was changed in hand, or that got its number at a commit, must not come round again.
  RowNumber inHand_ = 0;
  std::unordered_set<RowNumber> passed_;
  std::vector<std::shared_ptr<Row::State>> passedNewRows_;
  storage::Rank storedCount_ = 0;
  int renumberings_;
};

}  // namespace rvde
