#pragma once

// An update is a program, ztdeupdt.exe, left in the data directory's Setup/ztdeupdt.zip. Its file records its
// version, and the maker's signature of the file stands in ztdeupdt.sig beside it. The two are copied into a
// folder of the workstation's user alone, and only that copy is checked and started.

namespace rvde {

class Session;

/// Warns that all other users must leave first.
bool userWantsUpdate(const Session& session);

/// Compares the versions, and starts a newer update that the maker signed, once the data is safely backed up.
/// The caller then ends this program. The copy that was started is left for it.
void runProgramUpdate(Session& session);

}  // namespace rvde
