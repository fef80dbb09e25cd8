#pragma once

namespace rvde {

class Session;

/// Runs the dialog "Picture and Logo Selections".
void homescreenlogo(Session& session);

}  // namespace rvde
