#pragma once

// Simulated divided lites stand proud of the glass, where an auto lock would strike them.

#include <string>

namespace rvde {

class OpenOrder;
class Row;
class Session;

enum class DividedLites {
  /// The row has none, or had some of an unknown code, which are gone now.
  None,
  Kept,
  KeptWithNewLocks,
};

/// Removes divided lites of an unknown grid code, and turns the auto locks beside known ones into cam locks.
DividedLites mendDividedLites(const Session& session, Row& unit);

/// Clears the pattern, the placement and the bar counts. The grid's type, code and colour stay.
void clearGridLayout(Row& unit);

/// `items` lists the lines whose locks were changed. The log names the workstation's user.
void logLockChange(const OpenOrder& order, const std::string& items);
void tellOfLockChange(const OpenOrder& order, const std::string& items);

}  // namespace rvde
