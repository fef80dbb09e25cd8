#pragma once

#include <string_view>

namespace rvde {

class OpenOrder;
class Session;

/// Runs the form that sets a work order's EDT discount, and stores it.
void chooseEdtDiscount(const OpenOrder& order);

/// Asks for the code that lets a transmitted order be sent again. True when it was right.
[[nodiscard]] bool resetedt(const OpenOrder& order);

/// At the plant: makes the reset code that a dealer reads out for one of its orders on one day.
void comgetedtresetcode(const Session& session, std::string_view dealerNumber);

}  // namespace rvde
