#pragma once

namespace rvde {

class Session;

/// Runs "Primary Database Location & Maintenance". Accepting a location ends the program, and so does the
/// maintenance, even when its question is cancelled.
void compdbpath(Session& session);

}  // namespace rvde
