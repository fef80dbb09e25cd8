#pragma once

// The maker's web portal keeps a copy of the dealer list. A plant's save of an account sends it there: the
// portal is asked whether it knows the dealer, and the dealer is created when it answers 404 and updated
// after any other answer, or none. Nothing of this is shown to the user, and the save never waits on it
// beyond its time-outs.

#include <string>

#include "session/settings.h"

namespace rvde {

class Row;
class Session;

// [Portal] The service's address up to and with the "?" of its query, its user, the password protected as
// the other passwords of the settings are, and the certificates to trust (empty for the system's own).
inline constexpr TextSetting gportaladdress{"gportaladdress", ""};
inline constexpr TextSetting gportaluser{"gportaluser", ""};
inline constexpr TextSetting gportalpassword{"gportalpassword", ""};
inline constexpr TextSetting gportalcafile{"gportalcafile", ""};

/// The dealer as the portal takes it: 33 members to create it, the first 25 of them to update it. Texts go
/// at the field's full width, numbers padded as the portal has always had them.
std::string dealerDocument(const Row& dealer, bool toCreate);

/// A query value, every byte but letters, digits and "-._~" percent-encoded.
std::string percentEncoded(std::string_view text);

/// Sends the dealer, as it stands in `dealer`, to the portal. Failures are only logged.
void sws_post_dealer_updates(const Session& session, const Row& dealer);

}  // namespace rvde
