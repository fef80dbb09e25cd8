#pragma once

namespace rvde {

class Session;

/// Runs the dialog "Window Option Defaults".
void comwindowdefaultoptions(Session& session);

}  // namespace rvde
