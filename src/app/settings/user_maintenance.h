#pragma once

namespace rvde {

class Session;

/// Whether the user may maintain the account's users: SUPER, ADMIN at a plant, and ADMIN elsewhere where the
/// account's restrictions allow it. A user who only quotes may not. The [F4] User's button asks this.
bool mayMaintainUsers(Session& session);

/// Runs "Maintain User's": the users of the logged-in account, with their passwords, authorities and mail
/// settings. Nothing is stored before Accept.
void comeditusers(Session& session);

}  // namespace rvde
