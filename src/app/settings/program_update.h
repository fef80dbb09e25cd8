#pragma once

// An update is a program, ztdeupdt.exe, left in the data directory's Setup/ztdeupdt.zip. Its version stands
// in ztdeupdt.txt beside it, and the maker's signature of both in ztdeupdt.sig. The three are copied into a
// folder of the workstation's user alone, and only that copy is checked and started.

#include <string>
#include <string_view>

namespace rvde {

class Session;

/// What the maker signs: the version record, a zero byte, which no record holds, and the program.
std::string updateSignedText(std::string_view versionRecord, std::string_view program);

/// Warns that all other users must leave first.
bool userWantsUpdate(const Session& session);

/// Compares the versions, and starts a newer update that the maker signed, once the data is safely backed up.
/// The caller then ends this program. The copy that was started is left for it.
void runProgramUpdate(Session& session);

}  // namespace rvde
