#pragma once

// What a client says to its peer and hears back, for the program's log.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rvde {

/// Takes one line of the dialogue at a time, secrets already masked. May be empty.
using NetLog = std::function<void(std::string_view line)>;

/// The line with every secret, in the clear and in base64, and every argument of a login command
/// (PASS, AUTH, an Authorization header) replaced by asterisks.
std::string maskedLine(std::string_view line, std::span<const std::string> secrets);

std::string base64(std::string_view bytes);

}  // namespace rvde
