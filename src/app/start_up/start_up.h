#pragma once

#include <filesystem>
#include <optional>

#include "app/start_up/database_choice.h"

namespace rvde {

class Session;

/// The screens that a run leads through.
class StartUpScreens {
 public:
  virtual ~StartUpScreens() = default;

  /// Asks which of the two databases to use. Nothing when the user closes the dialog.
  virtual std::optional<WhichDatabase> databaseselection() = 0;

  /// Shows the login, which leaves its result in `gvalidlogin`.
  virtual void logIn() = 0;

  /// Shows the home screen, and returns when the user leaves it.
  virtual void runHomeScreen() = 0;
};

/// All that comes before the login, in its fixed order: the installation in `programFolder`, the choice of
/// database, its settings and upgrade, the support files and the dealer fixes. It may end the program.
void startUp(Session& session, const std::filesystem::path& programFolder, StartUpScreens& screens);

/// One whole run: `startUp`, the login and, after a valid one, the home screen.
void runProgram(Session& session, const std::filesystem::path& programFolder, StartUpScreens& screens);

}  // namespace rvde
