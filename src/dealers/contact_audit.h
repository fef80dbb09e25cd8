#pragma once

// Customer service's report of both plants' confirmation contacts: for each dealer's send template, whom
// its confirmations go to by e-mail, fax and text message, written as a CSV file beside the plant's data.

#include <filesystem>
#include <optional>

#include "session/settings.h"

namespace rvde {

class Session;

/// The report folder as other machines reach it on the plant's server, which the closing message names.
inline constexpr TextSetting gcontactreportpath{"gcontactreportpath", ""};

/// Writes the report of Velmora's templates and then Corvane's, and says where it lies. Nothing, and a
/// message that names what is missing, when a plant's templates or the report folder cannot be reached. It
/// first closes every table that the session holds open, so no one may hold one of them across it.
std::optional<std::filesystem::path> contempaudit(Session& session);

}  // namespace rvde
