#pragma once

// The settings file holds a password protected, in hexadecimal digits. `rvde-sample protect` gives them.

#include <string>
#include <string_view>

namespace rvde {

class Settings;

std::string passwordAsSetting(const Settings& settings, std::string_view password);

/// Empty unless the whole text is pairs of hexadecimal digits.
std::string passwordOfSetting(const Settings& settings, std::string_view digits);

}  // namespace rvde
