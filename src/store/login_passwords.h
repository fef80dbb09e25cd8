#pragma once

#include <filesystem>

namespace rvde {

class Session;

/// Gives the logins of the data folder `folder` room for a password's hash, and hashes every password still
/// kept as older versions kept it. A row whose authority cannot be read is left as it is. A table or a row
/// that another workstation holds waits for the next start; meanwhile its users log in as before, and a
/// login then hashes the password.
void hashloginpasswords(const Session& session, const std::filesystem::path& folder);

}  // namespace rvde
