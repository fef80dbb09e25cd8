#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

/// Some rows of a table, read as they are walked:
///
///     for (Row& line : lines.rowsWith(FWKORDERNO, number)) line.set(fdiscount, 40);
///
/// Each walk is independent of all others, and survives writes to the row in hand, to its key too. Rows with
/// equal keys come in stored order, and this opener's pending changes are seen.
class Rows {
 public:
  using Filter = std::function<bool(const Row&)>;

  [[nodiscard]] Rows backwards() const;
  [[nodiscard]] Rows where(Filter filter) const;
  [[nodiscard]] Rows includingDeleted() const;

  std::optional<Row> first() const;
  std::optional<Row> last() const { return backwards().first(); }
  bool empty() const { return !first(); }
  int count() const;
  std::vector<Row> toVector() const;

  /// Only where the rows lie, for `Table::row`.
  std::vector<RowNumber> numbers() const;

  struct Walk;
  class Iterator {
   public:
    explicit Iterator(std::shared_ptr<Walk> walk);
    Row& operator*() { return *row_; }
    Iterator& operator++();
    bool operator==(std::default_sentinel_t) const { return !row_; }

   private:
    std::shared_ptr<Walk> walk_;
    std::optional<Row> row_;
  };
  Iterator begin() const;
  std::default_sentinel_t end() const { return {}; }

  struct Selection;
  explicit Rows(std::shared_ptr<const Selection> selection) : selection_(std::move(selection)) {}

 private:
  std::shared_ptr<const Selection> selection_;
};

}  // namespace rvde
