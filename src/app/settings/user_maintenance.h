#pragma once

namespace rvde {

class Session;

/// Runs "Maintain User's": the users of the logged-in account, with their passwords, authorities and mail
/// settings. Nothing is stored before Accept.
void comeditusers(Session& session);

}  // namespace rvde
