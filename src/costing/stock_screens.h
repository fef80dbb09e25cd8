#pragma once

#include <string>
#include <string_view>

#include "platform/base/decimal.h"
#include "platform/tables/row.h"

namespace rvde {

class Session;

/// A patio door's screen. The sizes are those of the door's frame, in decimal inches.
struct DoorScreen {
  std::string_view model;
  Decimal width;
  Decimal height;
  std::string_view screenCode;
  std::string_view colour;
};

/// Whether the screen vendor keeps it in stock. The screen code and the colour are taken as passed: a
/// colour of one letter finds any colour that begins with it, and no colour finds every colour.
bool comscreenisstock(const Session& session, const DoorScreen& screen);

/// A unit's screen as the stock-screen table lists it: the whole model, and the unit's count of windows,
/// for only a unit of none can take a stock screen.
struct StockScreenQuestion {
  std::string_view model;
  Decimal width;
  Decimal height;
  std::string_view colour;
  int windows = 0;
  std::string_view screenCode;
};

/// The part under which the stock screen is costed, or empty when the screen is made to size.
std::string screenisstock(const Session& session, const StockScreenQuestion& screen);

/// Whether the screen of a line or sub-unit is a stock one; a row of any other table has none.
bool screenisstock(const Session& session, const Row& unit);

}  // namespace rvde
