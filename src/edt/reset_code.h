#pragma once

// The code with which a plant lets a dealer send a transmitted work order again. Dealer and plant build it
// alike from the dealer code, the order number and the day, with the weights that they share.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "session/settings.h"

namespace rvde {

class Session;

/// 36 whole numbers of 1 to 999, separated by blanks or commas: the weights of "A" to "Z", then "0" to "9".
// Mends: weights built into the program would let whoever holds a copy of it make any dealer's reset code
// and so send any sent order again; the weights are the installation's own setting, given alike to the
// plant and its dealers, and until it is filled no code is made or taken.
inline constexpr TextSetting gedtresetweights{"gedtresetweights", ""};

using ResetWeights = std::array<int, 36>;

/// Nothing when the setting does not hold 36 numbers of 1 to 999.
std::optional<ResetWeights> resetWeights(const Session& session);
std::optional<ResetWeights> readResetWeights(std::string_view setting);

/// Three sums of the weights of the capitals and digits of the trimmed dealer code, the trimmed order number
/// and the day's YYYYMMDD, joined by "-": "412-96-180".
std::string generateedtresetcode(const ResetWeights& weights, std::string_view dealerCode,
                                 std::string_view orderNumber, Date day);

/// Whether the typed code is the one for the dealer, order and day. Without valid weights none is.
bool isEdtResetCode(const Session& session, std::string_view typed, std::string_view dealerCode,
                    std::string_view orderNumber, Date day);

}  // namespace rvde
