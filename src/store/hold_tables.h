#pragma once

namespace rvde {

class Session;

/// Makes the tables that hold sub-accounts' EDT orders, when they are missing.
void updateholdedt(Session& session);

}  // namespace rvde
