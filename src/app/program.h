#pragma once

#include <filesystem>

#include "session/start_parameters.h"

namespace rvde {

class Clock;
class Programs;

namespace forms {
class Application;
}

inline constexpr const char* kMainWindowTitle = " The Quellmont Window Company Kestrel";

/// The whole program with its real screens, on the installation in `programFolder`. Call it from
/// `Application::run`. However it ends, it closes every table and commits nothing on its way out.
void runRvde(forms::Application& application, Clock& clock, Programs& programs,
             const std::filesystem::path& programFolder, const StartParameters& parameters = {});

}  // namespace rvde
