#pragma once

// Cancelling batched items of a work order that are no longer wanted: a unit is marked cancelled, and so is
// the first batch row of its line. Invoiced units are never cancelled, nor is their invoice taken back.
// Changes wait in this object's buffers until `done`.

#include <string>
#include <string_view>

#include "platform/tables/table.h"

namespace rvde {

class Session;

class BatchCancelling {
 public:
  BatchCancelling(const Session& session, std::string_view orderNumber);

  /// The order that the whole-order commands act on. It starts as the order shown, and the screen's box
  /// may name another; the units shown stay those of the order it was opened with.
  const std::string& orderNumber() const { return orderNumber_; }
  void setOrderNumber(std::string_view number);

  /// The units shown: the opened order's, one a bin, in order-number order.
  Rows units() const;

  /// Whether the batch table has rows of an order; the screen's box looks numbers up with it.
  bool hasBatchRows(std::string_view orderNumber) const;

  /// Ticks the unit and marks it cancelled. An invoiced one is told of, and stays unticked. False when it was
  /// refused.
  bool cancel(Row& unit);

  /// Takes its cancellation back. A unit with a real invoice number is refused and keeps its tick.
  bool uncancel(Row& unit);

  /// Every unit shown of the order that is not cancelled; and every one with "CANX" in its status or
  /// invoice. Nothing when the order is not the one shown.
  void cancelAll();
  void uncancelAll();

  /// Commits both tables together; then, when the order has units shown and every one is cancelled, takes
  /// the order off all its route lists. False when the commit failed, which leaves the lists alone.
  [[nodiscard]] bool done();

 private:
  std::optional<Row> firstBatchRowOf(const Row& unit) const;

  /// The units shown that belong to the order of the whole-order commands.
  Rows unitsOfOrder() const;

  const Session& session_;
  const std::string shownOrder_;
  std::string orderNumber_;
  Table batches_;
  Table units_;
};

}  // namespace rvde
