#pragma once

// A program update is delivered by dropping files into a folder SysSupp.

namespace rvde {

class Session;

/// Moves the files of the installation's SysSupp into the local database, and those of the data root's into
/// the database in use. A file that cannot be moved waits there for the next start, and the user is told.
void updatesystemsupportfiles(Session& session);

/// Takes the FTP library from the data server's program folder when that one is newer.
void copyupdatedsystemfilestoclient(const Session& session);

/// The update check after a login on a dealer or sales database. Updates arrive in SysSupp, so there is
/// nothing to ask.
inline void comupdatecheck() {}

}  // namespace rvde
