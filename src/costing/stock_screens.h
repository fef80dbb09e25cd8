#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/decimal.h"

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

/// Whether the screen vendor keeps it in stock. A colour of one letter finds every colour that begins so.
bool comscreenisstock(const Session& session, const DoorScreen& screen);

/// The part number under which the vendor's stock screen is kept (its alternate code), or nothing when the
/// screen is not stocked. It may be blank.
std::optional<std::string> stockScreenPart(const Session& session, const DoorScreen& screen);

}  // namespace rvde
