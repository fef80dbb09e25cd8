#pragma once

// Cancelling batched items of a work order that are no longer wanted: a unit is marked cancelled, and so is
// the first batch row of its line. Invoiced units are never cancelled, nor is their invoice taken back.
// Changes wait in the buffers of the tables it works on until `done`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"

namespace rvde {

class OrderTables;
class Session;

class BatchCancelling {
 public:
  /// Works on the batch and production tables of `caller` where it has them open, and on its line and
  /// screen-piece tables; opens the others itself. Without a caller it opens all three of its own.
  BatchCancelling(const Session& session, std::string_view orderNumber, const OrderTables* caller = nullptr);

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

  /// When the order has units shown: commits the batch, production, screen-piece (when the caller has it
  /// open) and line tables together, then, when every unit shown is cancelled, takes the order off all its
  /// route lists. Otherwise it commits only the tables that it opened itself. False when the commit failed,
  /// which leaves the lists alone.
  [[nodiscard]] bool done();

 private:
  std::optional<Row> firstBatchRowOf(const Row& unit) const;

  /// The caller's opening of the table when it has one, else one of this object's own.
  Table& openUnlessOpen(const TableDefinition& definition, std::optional<Table>& own);

  /// What "Done" stores: every table for an order with units shown, else only those opened here.
  std::vector<Table*> tablesToCommit(bool orderShown) const;

  /// The units shown that belong to the order of the whole-order commands.
  Rows unitsOfOrder() const;

  const Session& session_;
  const OrderTables* const caller_;
  const std::string shownOrder_;
  std::string orderNumber_;
  std::optional<Table> ownBatches_;
  std::optional<Table> ownUnits_;
  std::optional<Table> ownLines_;
  Table& batches_;
  Table& units_;
  Table& lines_;
};

}  // namespace rvde
