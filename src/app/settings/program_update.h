#pragma once

// An update is a program, ztdeupdt.exe, left in the data directory's Setup/ztdeupdt.zip. Its version stands
// in ztdeupdt.txt beside it.

namespace rvde {

class Session;

/// Warns that all other users must leave first.
bool userWantsUpdate(const Session& session);

/// Compares the versions, and starts a newer update once the data is safely backed up. The caller then ends
/// this program.
void runProgramUpdate(Session& session);

}  // namespace rvde
