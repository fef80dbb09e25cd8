#pragma once

namespace rvde {

class Session;

/// Runs the list of acknowledgements that are still to be sent.
void processpendingconfirmations(Session& session);

/// Runs the sending of order confirmations.
void comsendconfirmations(Session& session);

}  // namespace rvde
