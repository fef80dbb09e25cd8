#pragma once

// The rows of a printed order: one for each line, sub-unit, accessory and charge.

#include <optional>
#include <vector>

#include "documents/document_amounts.h"
#include "platform/tables/row.h"

namespace rvde {

enum class PrintRowKind {
  /// A line or a sub-unit.
  Window,
  Accessory,

  /// The screen or the parts of a patio door.
  DoorPart,

  /// Deferred-screen delivery, slide-and-lock and delivery.
  Charge,
  Markup,

  /// Gives a document that has nothing but non-taxable charges its header.
  HeaderOnly,
};

struct PrintRow {
  UnitPrice price() const;
  Decimal amount() const;
  void setPrice(const UnitPrice& price);

  PrintRowKind kind;

  /// How many rows were written before it.
  int sequence;

  /// Those of `prtorder`, with room for any amount, item number and quantity.
  Row fields;
};

/// The price of one, as the fields of a printed row hold it.
UnitPrice printedPrice(const Row& fields);

class PrintRows {
 public:
  PrintRows(Row header, Row dealer);

  /// A new row with the header's fields as its kind has them. `item` is the line or the accessory, whose
  /// plant codes and item number it takes. The answer is good until the next row is added.
  PrintRow& add(PrintRowKind kind, const std::optional<Row>& item = std::nullopt);

  /// By item number and serial number. Rows that agree in both stay as they were written.
  void sort();

  const std::vector<PrintRow>& all() const { return rows_; }

 private:
  Row header_;
  Row dealer_;

  /// What every row has in common.
  Row common_;
  std::vector<PrintRow> rows_;
};

}  // namespace rvde
