#pragma once

namespace rvde {

class Session;

/// Takes the delivery charge for deferred screens off the one dealer who pays none.
void updatedeferredscreendeliverycharges(Session& session);

}  // namespace rvde
