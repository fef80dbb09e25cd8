#pragma once

// An update is a program, ztdeupdt.exe, left in the data directory's Setup/ztdeupdt.zip. Its version stands
// in ztdeupdt.txt beside it, and the maker's signature of both in ztdeupdt.sig.

#include <string>
#include <string_view>

namespace rvde {

class Session;

/// What the maker signs: the version record, a zero byte, which no record holds, and the program.
std::string updateSignedText(std::string_view versionRecord, std::string_view program);

/// Warns that all other users must leave first.
bool userWantsUpdate(const Session& session);

/// Compares the versions, and starts a newer update that the maker signed, once the data is safely backed up.
/// The caller then ends this program.
void runProgramUpdate(Session& session);

}  // namespace rvde
