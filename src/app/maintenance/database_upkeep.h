#pragma once

// "Database Backup & Maintenance". It needs every other workstation out of the program.

namespace rvde {

class Session;

/// Backs the database up and, only if that backup is whole, checks it and runs `cleanDatabase`.
void maintainDatabase(Session& session);

/// Deletes headers and dealers without a dealer number, and orphans; then packs and re-indexes. It stops,
/// with a message, at a master or hold table that it cannot have to itself.
void cleanDatabase(Session& session);

}  // namespace rvde
