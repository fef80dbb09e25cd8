#pragma once

namespace rvde {

class Session;

/// Shows the drawing of the gaps between ADDMULL windows, until Esc.
void gapalert(Session& session);

}  // namespace rvde
