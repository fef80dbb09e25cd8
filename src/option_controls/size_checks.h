#pragma once

// The size checks as the line form runs them: each checks the line in hand, and shows what it changed.

namespace rvde {

class LineWorkspace;

void updatesinglewindowsize(LineWorkspace& form);
void updatetbarsizes(LineWorkspace& form);

/// False when a unit was too wide or too high, and the line has been set to 0 by 0.
bool updateunitsizes(LineWorkspace& form);

/// The one of those three that suits the line.
void checkLineSize(LineWorkspace& form);

/// Shows the units' custom sizes in their boxes on the line's page.
void refreshallmullsizevalues(LineWorkspace& form);

void rebuildUnitPages(LineWorkspace& form);

/// Lets two units of the line change places, and builds the units' pages anew.
void swapdualcombounits(LineWorkspace& form);

}  // namespace rvde
