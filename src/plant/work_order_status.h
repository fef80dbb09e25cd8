#pragma once

// Where a plant's work order stands in production: one text with a row for every unit of every line, its
// options, bin and five-letter status, then the accessory lines and the deferred screens; and the order's
// prices worked out again. It reads the caller's tables with their pending changes, and changes nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/decimal.h"
#include "platform/tables/rows.h"

namespace rvde {

class OpenOrder;

struct StatusSources {
  /// Whether the screen vendor stocks a deferred screen piece.
  std::function<bool(const Row& screen)> isStockScreen;
};

/// The rows of the status page, parted by carriage returns.
std::string workOrderStatusText(const OpenOrder& order, const StatusSources& sources);

/// A line as the pricing page shows it.
struct PricedLine {
  int item = 0;
  std::string model;
  std::string colour;
  int quantity = 0;
  std::string width;
  std::string height;
  Decimal discount;
  Decimal retail;
  Decimal upcharge;
  Decimal addOn;
  Decimal net;
  Decimal extended;
};

std::vector<PricedLine> pricedLines(const OpenOrder& order);

/// The extended lines rounded once, and the accessories rounded once.
Decimal statusOrderTotal(const OpenOrder& order, const std::vector<PricedLine>& lines);

/// "MAR 2", as the status view shows a required date: the month's three letters, the day in two.
std::string statusRequiredText(Date required);

/// The order of a number that may be a screen order's: "1000-DS" is 1000.
std::string statusOrderNumber(std::string_view number);

}  // namespace rvde
