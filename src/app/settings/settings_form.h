#pragma once

namespace rvde {

class Session;

/// Settings take effect at the next start, so storing them ends the program.
enum class AfterSettings { GoOn, EndProgram };

/// Runs "Data Entry Settings": the user's own defaults, and the way to every other settings dialog.
[[nodiscard]] AfterSettings comdesetup(Session& session);

}  // namespace rvde
