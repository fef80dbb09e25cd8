#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {

using FieldValues = std::vector<std::pair<FieldName, Value>>;
using Texts = std::vector<std::string>;

void setFields(Row row, const FieldValues& values);

/// An order at 60 percent off, without Preserve film, and price books whose few numbers are easy to work
/// with.
///
/// Every model has the widths 24, 36, 48 and 72 and the heights 36, 48, 60 and 80, and each cell lists at
/// 400.00 in white, 440.00 in adobe and 500.00 in black capstock. pricing_desk.cpp has the adders and the
/// scripts.
class PricingDesk : public Workstation {
 public:
  explicit PricingDesk(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote);

  /// With 270 low-E, which the books price as they stand.
  Row line(const SampleWindow& window = {}, const FieldValues& values = {});
  Row unit(Row& line, const SampleWindow& window, const FieldValues& values = {});

  /// Prices the line and answers what it stored.
  Decimal price(const Row& line, const PricingOptions& options = {});

  /// The lines of the stored breakdown. `adderRows` leaves out those that every window has: the book price
  /// and the increase of May 2021.
  static Texts rows(const Row& line);
  static Texts adderRows(const Row& line);

  Row model(std::string_view number);
  void setScript(std::string_view vendor, std::string_view part, std::string_view text);

  OpenOrder& order;
};

/// A line with some options, the rows that they add and the list price that it comes to.
struct PriceCase {
  const char* name;
  SampleWindow window;
  FieldValues values;
  Texts adderRows;
  Decimal price;
};

void expectPrices(PricingDesk& desk, const std::vector<PriceCase>& cases);

}  // namespace rvde
