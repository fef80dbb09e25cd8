/*
 * Starts the real program on a display of its own, timing how long the login screen takes to show
 * and reading how much memory the process holds once the home screen is up.
 */
#include <stdexcept>

#include "harness/figure.h"
#include "support/sample_installation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

void waitFor(const std::function<bool()>& shown) {
  if (!eventually(shown)) throw std::runtime_error("The screen did not appear");
}

const bench::Figure kStart("app.start_ms", 300, [] {
  const SampleInstallation files;
  std::vector<double> times;
  for (int run = 0; run < bench::runs(7); ++run) {
    const XDisplay display;
    // Declared outside the timed lambda, so the process outlives the measurement, and after the
    // display, so it is destroyed before the display it draws on.
    std::unique_ptr<ChildProcess> program;
    times.push_back(bench::millisecondsOf([&] {
      program = display.startRvde(files.folder());
      waitFor([&] { return display.showsLogin(); });
    }));
  }
  return bench::Timings(times).median();
});

const bench::Figure kMemory("app.memory_mb", 100, [] {
  const SampleInstallation files;
  const XDisplay display;
  const auto program = display.startRvde(files.folder());
  waitFor([&] { return display.showsLogin(); });
  display.press({"a", "d", "m", "i", "n", "F4"});
  waitFor([&] { return display.showsHomeScreen(); });
  return program->residentMegabytes();
});

}  // namespace
}  // namespace rvde
