#pragma once

// The hidden maintenance entries: double-clicks in the right place ask for a Key Code.

#include <functional>
#include <string>
#include <string_view>

#include "session/settings.h"

namespace rvde {

class Session;

inline constexpr TextSetting gmaintenancepasscode{"gmaintenancepasscode"};

/// Whether `typed`, trimmed and in lower case, begins with the pass code. An empty setting admits nobody.
bool isMaintenancePassCode(const Settings& settings, std::string_view typed);

/// Whether `typed`, trimmed, is the whole pass code in any letter case: the order's own hidden entries want
/// no more and no less. An empty setting admits nobody.
bool isWholeMaintenancePassCode(const Settings& settings, std::string_view typed);

/// Counts the double-clicks of one screen, whose entries all share the count.
class KeyCodeGate {
 public:
  /// When an entry asks on a plant database. Elsewhere all ask at the third double-click.
  enum class AtPlant { EveryDoubleClick, ThirdDoubleClick };

  /// `askForCode` shows the Key Code prompt and answers what was typed.
  KeyCodeGate(const Session& session, std::function<std::string()> askForCode);

  /// Counts one double-click, and asks when it is time. True when the pass code was given.
  bool doubleClicked(AtPlant atPlant = AtPlant::EveryDoubleClick);

 private:
  const Session& session_;
  std::function<std::string()> askForCode_;
  int gdclickcount_ = 0;
};

}  // namespace rvde
