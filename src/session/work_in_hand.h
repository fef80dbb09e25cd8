#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/order_kind.h"

namespace rvde {

class Table;

/// What the screens hand to one another between orders. A rule asks its OpenOrder instead.
struct WorkInHand {
  /// What the home screen last opened the lookup for.
  std::optional<OrderKind> gdoctype;

  /// The lookup shows received EDT orders.
  bool gviewedt = false;
  std::string gactiveworkordernumber;

  /// "GET" and a number asks the lookup to open that work order at once.
  std::string gconvertedworkordernumber;

  /// Dealers are being maintained from the settings, not picked for an order.
  bool gsysedit = false;

  /// Bulk operations set it so that no line counts as batched.
  bool gbypassbatchwarning = false;

  /// The list of Code 999 or Code 9 orders that is open, if one is. Scheduling an order takes it off.
  Table* tmpcur = nullptr;

  /// The plant assignment screen is open.
  bool assigningPlants = false;

  /// The work orders handed to printing, deferred screens and purchasing.
  std::vector<std::string> gorderarray;

  /// The destination chosen in the print dialog, and whether what is printed is an acknowledgement.
  int lprintdest = 0;
  bool gacknowledgement = false;
};

}  // namespace rvde
