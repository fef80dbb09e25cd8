#pragma once

// What the user is told about a typed model number before it is looked up.

#include <string>
#include <string_view>

namespace rvde {

class Session;

enum class FamilyNotice {
  /// The family has nothing to tell.
  None,
  Given,
  /// The family is no longer sold, and the entry must be refused.
  Withdrawn,
};

/// Warns of a family's screens, surcharges and lead times. It is for a text that some model begins with.
FamilyNotice tellOfFamily(const Session& session, const std::string& number, bool isNewLine);

/// The garden window is only made to special order. Asks whether to go on with that model.
bool acceptsSpecialOrderGarden(const Session& session);
inline constexpr std::string_view kSpecialOrderGarden = "GRDN";

/// The number itself; or for a discontinued series, after a notice, the related 3000 series model.
std::string successorOf(const Session& session, const std::string& number);

}  // namespace rvde
