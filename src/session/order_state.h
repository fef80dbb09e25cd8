#pragma once

#include <string>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace rvde {

/// How the order was reached.
enum class InputAction { View, New };

/// Where the open order stands. The header form sets what the order itself decides, as it opens.
struct OrderState {
  InputAction ginputaction = InputAction::View;
  bool geditmode = false;

  /// The pricing lock. It starts as the header's `fackreq`.
  bool gackreq = false;

  /// A line of this plant work order is batched, so changes to price or configuration are refused.
  bool gsomearebatched = false;

  /// Prices and markups stay as quoted, through to the invoice.
  bool goutsidesalesorder = false;

  /// A received order, which must be saved from the line form before it is posted.
  bool gnotaudited = false;

  /// There are unsaved changes: to the header or lines, and to the item numbers.
  bool gdirtydata = false;
  bool gdirtyindex = false;

  /// When the order was opened. A later save by someone else sets `gexittoupdatechanges`, and the form
  /// leaves.
  DateTime gopenstartdatetime;
  bool gexittoupdatechanges = false;

  /// The uninvoiced amount at opening and at the save. The dealer's balance moves by their difference.
  Decimal gstartbal;
  Decimal gstopbal;

  /// The ship-to address is on the dealer's list of those without a delivery fee.
  bool gqualifiedexemptaddress = false;

  /// After a transfer between the plants, the header or the lines can no longer be changed.
  bool ginterplantlockheader = false;
  bool ginterplantlockdetail = false;

  /// The product lines that the dealer may not order.
  std::string gprodrestr;

  /// The dealer's patio doors are priced from the stock tables.
  bool gapplystockpricing = false;

  /// The size checks let any size through.
  bool goverrideminimumrestrictions = false;

  int gtotalwindows = 0;

  /// U-value, solar heat gain and visible transmittance of the whole order, weighted by area.
  Decimal guvalweightedave;
  Decimal gshgweightedave;
  Decimal gvlweightedave;
};

}  // namespace rvde
