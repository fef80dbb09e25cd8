#pragma once

namespace rvde {

class Session;

/// The plant's inventory upkeep, for its SUPER users: the on-hand adjustment and the backup of the parts.
void inventoryMenu(Session& session);

/// Copies the parts, bills of material and material transactions into the data directory's Backup folder,
/// and says how it went (`BackupKxitmKxwtxn`).
void backUpParts(const Session& session);

}  // namespace rvde
