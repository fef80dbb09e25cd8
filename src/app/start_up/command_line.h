#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>

#include "session/start_parameters.h"

namespace rvde {

/// Reads up to five words: document number, account, user, password and dealer number.
///
/// Other users can read a command line, so a caller that names a document should leave the password empty and
/// write it as one line to `secretInput`. Pass none for a terminal, where nobody would be typing it.
StartParameters readStartParameters(std::span<const std::string> words, std::istream* secretInput);

/// Whether a second copy is refused. It is not when started to show a document, or under a longer name such
/// as "rvde15", by which one plant starts the other's program.
bool mustBeOnlyCopy(const StartParameters& parameters, const std::filesystem::path& program);

}  // namespace rvde
