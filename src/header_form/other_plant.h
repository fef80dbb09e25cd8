#pragma once

#include <string_view>

namespace rvde {
class Session;
}

namespace rvde::header_form {

/// Starts the other plant's copy of the program on an order transferred there, logged in as this user: its
/// version file names the program, and the password goes to it on standard input only. A plant code of
/// neither plant starts nothing; a version file or program that is not there is reported.
void openAtOtherPlant(const Session& session, std::string_view otherNumber);

}  // namespace rvde::header_form
