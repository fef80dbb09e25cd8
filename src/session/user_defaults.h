#pragma once

// The memo `fdefaults` of a login row: an [EDITDEFAULTS] section of key=value lines.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

class Session;

/// What a memo says. Each is empty where it says nothing.
struct UserDefaults {
  /// 1, 16 or 10.
  std::optional<int> numericentrymode;

  /// Empty too for a line without a value.
  std::optional<Decimal> seemslikealot;
  std::optional<bool> autodrop;
  std::optional<bool> printpictures;
  std::optional<bool> printsubunits;
  std::optional<bool> printtotalonly;
  std::optional<bool> printavenfrc;
  std::optional<bool> netaddoninmarkup;

  /// The key "3dcontrols": 0 to 2, or `kUnknownStyle` for any other number.
  std::optional<int> controlstyle;
  static constexpr int kUnknownStyle = -1;

  /// Each 1 or 2.
  std::optional<int> gridcallout;
  std::optional<int> defaultmeasuretype;
  std::optional<bool> quotesonly;

  friend bool operator==(const UserDefaults&, const UserDefaults&) = default;
};

UserDefaults readUserDefaults(std::string_view memo);

/// The memo as the settings dialog writes it: a line for each value, and one for `seemslikealot` in any case.
std::string userDefaultsMemo(const UserDefaults& defaults);

/// Makes them the run's preferences. What they do not say stays as it is.
void userdefaults(const Session& session, const UserDefaults& defaults);

}  // namespace rvde
