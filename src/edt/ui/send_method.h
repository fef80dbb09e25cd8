#pragma once

namespace rvde {

class Session;

/// Runs the dialog that sets how EDT files are sent.
void comsetedtdefault(Session& session);

}  // namespace rvde
