#pragma once

#include <string_view>

namespace rvde {

class Session;

/// The plant's inventory upkeep, for its SUPER users: the on-hand adjustment and the backup of the parts.
void inventoryMenu(Session& session);

/// Copies the parts, bills of material and material transactions into the data directory's Backup folder,
/// and says how it went (`BackupKxitmKxwtxn`); under the full and on-demand sweeps it says nothing.
void backUpParts(const Session& session, std::string_view action);

}  // namespace rvde
