#pragma once

// Which of a line's figures a user sees, and which of them can be typed over in edit mode.

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

enum class FigureAccess { Hidden, Shown, Editable };

struct PricingAccess {
  FigureAccess listPrice = FigureAccess::Hidden;
  FigureAccess listAddOn = FigureAccess::Hidden;
  FigureAccess discount = FigureAccess::Hidden;
  FigureAccess netAddOn = FigureAccess::Hidden;

  /// The material cost and the gross profit are shown with it.
  FigureAccess supplementalCost = FigureAccess::Hidden;

  /// The net add-on stands beside the net price, which leaves it out.
  bool separateNetAddOn = false;
  bool zeroPriceReason = false;
  bool costReports = false;
};

/// By the user's authority, the account's restrictions, the database and the kinds of order and line.
PricingAccess pricingAccess(const OpenOrder& order, const Row& line);

}  // namespace rvde
