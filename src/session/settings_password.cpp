/*
 * Writes the bytes that `encryptdata` gives as two hexadecimal digits each, and turns such digits
 * back into the password.
 */
#include "session/settings_password.h"

#include <fmt/core.h>

#include <charconv>

#include "session/credentials.h"

namespace rvde {

std::string passwordAsSetting(const Settings& settings, std::string_view password) {
  std::string digits;
  // Unsigned, so that a byte above 127 does not print as a negative number.
  for (const unsigned char byte : encryptdata(settings, password)) digits += fmt::format("{:02X}", byte);
  return digits;
}

std::string passwordOfSetting(const Settings& settings, std::string_view digits) {
  std::string stored;
  for (; digits.size() >= 2; digits.remove_prefix(2)) {
    unsigned char byte = 0;
    // Both digits must be used up: "4G" stops after the 4 and is refused.
    if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) return "";
    stored += static_cast<char>(byte);
  }
  return digits.empty() ? decryptdata(settings, stored) : "";
}

}  // namespace rvde
