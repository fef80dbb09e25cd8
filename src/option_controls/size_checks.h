#pragma once

// The size checks as the line form runs them: each checks the line in hand, and shows what it changed.

namespace rvde {

class LineWorkspace;

void updatesinglewindowsize(LineWorkspace& form);
void updateunitsizes(LineWorkspace& form);
void updatetbarsizes(LineWorkspace& form);

/// The one of those three that suits the line.
void checkLineSize(LineWorkspace& form);

/// Lets the two units of a T-bar line change places.
void swapdualcombounits(LineWorkspace& form);

}  // namespace rvde
