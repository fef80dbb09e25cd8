#pragma once

namespace rvde {

class Session;

/// Runs the dialog that copies, creates or merges a database.
void commovecreatedatabase(Session& session);

/// Shows the help on the primary and the local database.
void comhelpscreen(Session& session);

}  // namespace rvde
