#pragma once

namespace rvde {

class Session;

/// Runs the home screen for the user who has logged in, and returns when the program is to end.
void runHomeScreen(Session& session);

}  // namespace rvde
