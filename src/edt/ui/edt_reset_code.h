#pragma once

#include <string_view>

namespace rvde {

class Session;

/// Shows the EDT reset code of a dealer's work order and date, which it can copy. Writes nothing.
void comgetedtresetcode(Session& session, std::string_view dealerNumber);

}  // namespace rvde
