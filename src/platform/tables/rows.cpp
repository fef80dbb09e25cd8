/*
 * Describes a choice of rows and reads them through a `Walk` when asked. Each refinement changes
 * its own copy of the selection, so the Rows it was called on, and others that share that
 * selection, keep their meaning.
 */
#include "platform/tables/rows.h"

#include "platform/tables/walk.h"

namespace rvde {
namespace {

/// Enough for the lines of most orders.
constexpr size_t kRowsExpected = 32;

}  // namespace

// Flips the direction, so calling it twice restores the first order.
Rows Rows::backwards() const {
  auto selection = std::make_shared<Selection>(*selection_);
  selection->isBackwards = !selection->isBackwards;
  return Rows(std::move(selection));
}

Rows Rows::where(Filter filter) const {
  auto selection = std::make_shared<Selection>(*selection_);
  selection->filters.push_back(std::move(filter));
  return Rows(std::move(selection));
}

Rows Rows::includingDeleted() const {
  auto selection = std::make_shared<Selection>(*selection_);
  selection->includesDeleted = true;
  return Rows(std::move(selection));
}

std::optional<Row> Rows::first() const {
  return Walk(*selection_, 1).next();
}

int Rows::count() const {
  int count = 0;
  for (Walk walk(*selection_, kRowsExpected); walk.next();) ++count;
  return count;
}

std::vector<Row> Rows::toVector() const {
  std::vector<Row> rows;
  for (const Row& row : *this) rows.push_back(row);
  return rows;
}

std::vector<RowNumber> Rows::numbers() const {
  // The walk may be able to give the numbers directly; otherwise each row is read for its number.
  if (auto stored = Walk(*selection_, kRowsExpected).storedNumbers()) return std::move(*stored);
  std::vector<RowNumber> numbers;
  for (const Row& row : *this) numbers.push_back(row.number());
  return numbers;
}

Rows::Iterator Rows::begin() const {
  auto walk = std::make_shared<Walk>(*selection_, kRowsExpected);
  // The walk is built from a plain reference, so it also gets the shared pointer: an iterator may
  // outlive its Rows.
  walk->owner = selection_;
  return Iterator(std::move(walk));
}

Rows::Iterator::Iterator(std::shared_ptr<Walk> walk) : walk_(std::move(walk)), row_(walk_->next()) {}

Rows::Iterator& Rows::Iterator::operator++() {
  // The state is held here so that it survives the reset, and the iterator's own handle is gone
  // before `recycle` sees it. There must be a row in hand.
  std::shared_ptr<Row::State> done = row_->state().shared_from_this();
  row_.reset();
  walk_->recycle(std::move(done));
  row_ = walk_->next();
  return *this;
}

}  // namespace rvde
