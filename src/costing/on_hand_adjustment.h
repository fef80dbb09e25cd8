#pragma once

// Adding a work-order line's material to the parts' on-hand pieces, or taking it off them, by hand. Each
// change is logged in `rvitxn` in the same commit as the part, so that a change is never stored without its
// log row, nor logged without being stored.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "platform/tables/table.h"

namespace rvde {

class Session;

/// One material transaction of the line, as the adjustment lists it.
struct AdjustmentRow {
  bool ticked = false;
  std::string part;
  std::string description;
  Decimal usage;  // of one unit of the line, in the usage unit
  std::string unit;
  int units = 1;
  Decimal netAdjustment;
};

/// The seek key of a line's transactions: the order number before the first point, padded to ten, and the
/// item number after it, as "200123.5" gives "200123    5". Without a point the text is the order number.
std::string adjustmentKey(std::string_view orderItem);

class OnHandAdjustment {
 public:
  /// Opens the parts, transactions, batches, lines and log of the data directory that the installation's
  /// `configktr` names, and closes them with itself.
  explicit OnHandAdjustment(const Session& session);

  /// Finds the line by "order.item" (blanks are ignored) or, when that is blank, by its batch, and lists its
  /// transactions. A batch needs a date, a number and a bin. Answers whether it searched.
  bool searchByLine(std::string_view orderItem);
  bool searchByBatch(Date date, int batch, int bin);

  std::vector<AdjustmentRow>& rows() { return rows_; }
  const std::string& caption() const { return caption_; }

  enum class Direction { Add, Remove };
  struct Outcome {
    int updated = 0;
    int failed = 0;
  };

  /// Adjusts each ticked part by its row's usage in pieces, and logs it. A part that is not in the master
  /// counts nowhere.
  Outcome adjust(Direction direction);

  /// The log, oldest first.
  const Table& log() const { return log_; }

 private:
  void list(const std::string& reference, const std::string& model, const std::string& batchText);
  bool adjustOne(AdjustmentRow& row, Direction direction, Outcome& outcome);

  const Session& session_;
  Table transactions_;
  Table parts_;
  Table batches_;
  Table lines_;
  Table log_;
  std::vector<AdjustmentRow> rows_;
  std::string caption_;
};

std::string adjustmentOutcomeText(OnHandAdjustment::Direction direction, OnHandAdjustment::Outcome outcome);

}  // namespace rvde
