#pragma once

namespace rvde {

class Session;

/// Puts the installation in order before anything is read from it: clears out old files, makes the local
/// folders, and sees that `userkes` is there and has all its fields.
///
/// A folder without configktr is no installation. The user is told so and the program ends, with nothing in
/// that folder made or deleted.
void tidyInstallation(Session& session);

}  // namespace rvde
