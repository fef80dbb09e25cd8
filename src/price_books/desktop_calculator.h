#pragma once

// The desktop's own calculator, beside the program's screens.

namespace rvde {

class Session;

/// Brings the calculator forward, or starts it: `gdesktopcalculator` names the program and its arguments.
/// A program that does not start is reported.
void showdesktopcalculator(const Session& session);

}  // namespace rvde
