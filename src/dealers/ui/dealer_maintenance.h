#pragma once

namespace rvde {

class Session;

/// Runs the dealer search, which maintains the dealers while `gsysedit` is set.
void combrowdlr2(Session& session);

/// Runs the dialog "Window Option Defaults".
void comwindowdefaultoptions(Session& session);

}  // namespace rvde
