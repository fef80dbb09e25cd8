#pragma once

// The hidden maintenance entries: double-clicks in the right place ask for a Key Code.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/password_hash.h"
#include "session/settings.h"

namespace rvde {

class Session;

/// A hash of the Key Code, which every user of a workstation can read, after the number of its characters
/// ("9:" and the hash). A value that is no hash is the code itself, as older installations kept it: it is
/// hashed and written back at the start.
inline constexpr TextSetting gmaintenancepasscode{"gmaintenancepasscode"};

/// How a pass code is stored: the number of its characters, a colon, and a one-way hash of it. The number
/// lets a typed code that goes on past the pass code be checked by its beginning.
std::string hashPassCode(std::string_view code, HashCost cost = HashCost::Interactive);

/// Whether a stored pass code (as `hashPassCode` gives it, or a hash alone) is one of exactly `code`.
bool passCodeMatches(std::string_view stored, std::string_view code);

/// Whether `typed`, trimmed and in lower case, begins with the Key Code. An empty setting admits nobody.
bool isMaintenancePassCode(const Session& session, std::string_view typed);

/// Whether `typed`, trimmed and in lower case, is the whole Key Code, with nothing after it.
bool isWholeMaintenancePassCode(const Session& session, std::string_view typed);

/// Whether `typed`, trimmed, is the whole maintenance key code "gMaintenanceKeyCode" of the key/value
/// settings table, in any letter case. That table is shared with the plant's other programs, which read the
/// code as it stands there. Without the table, the row or a code, nobody is admitted.
bool isMaintenanceKeyCode(const Session& session, std::string_view typed);

/// A hash of the code that unlocks the prices of an acknowledged order in the pricing calculator, kept as
/// the Key Code is.
inline constexpr TextSetting gpriceunlockpasscode{"gpriceunlockpasscode"};

/// Whether `typed`, trimmed, is the whole price-unlock code, letter case and all. An empty setting admits
/// nobody.
bool isPriceUnlockPassCode(const Session& session, std::string_view typed);

/// Hashes the Key Code and the price-unlock code where rvde.ini keeps them in clear, and writes them back.
/// Where the file cannot be written, the code still opens, and its next use tries again.
void hashClearPassCodes(const Session& session);

/// The double-clicks that the hidden entries of the home screen and its dialogs count together, so that
/// those made in one dialog count in the next. The home screen starts it afresh.
struct DoubleClicks {
  int gdclickcount = 0;
};

/// Sets the shared count to 0, as the home screen does when it starts.
void startCountingDoubleClicks(const Session& session);

/// Counts double-clicks towards the Key Code prompt.
class KeyCodeGate {
 public:
  /// When an entry asks on a plant database. Elsewhere all ask at the third double-click.
  enum class AtPlant { EveryDoubleClick, ThirdDoubleClick };

  /// Whose count it adds to: the one that the home screen and its dialogs share, or one of the gate's own,
  /// which a form (the login form, the settings dialog) keeps while it is open.
  enum class Count { Shared, OwnCount };

  /// `askForCode` shows the Key Code prompt and answers what was typed.
  KeyCodeGate(const Session& session, std::function<std::string()> askForCode, Count count = Count::Shared);

  /// Counts one double-click, and asks when it is time. True when the Key Code was given.
  bool doubleClicked(AtPlant atPlant = AtPlant::EveryDoubleClick);

  /// Counts one double-click, and asks when it is time. What was typed, or nothing when it was not asked.
  std::optional<std::string> askWhenDue(AtPlant atPlant = AtPlant::EveryDoubleClick);

 private:
  const Session& session_;
  std::function<std::string()> askForCode_;
  int ownCount_ = 0;
  int* gdclickcount_;
};

}  // namespace rvde
