#include <stdexcept>

#include "harness/figure.h"
#include "platform/forms/control.h"
#include "support/sample_installation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

void waitFor(const std::function<bool()>& shown) {
  if (!eventually(shown)) throw std::runtime_error("The screen did not appear");
}

/// The Login button is the first thing in the accent colour.
void waitForLogin(const XDisplay& display) {
  waitFor([&] { return display.shows(forms::kAccentColour); });
}

const bench::Figure kStart("app.start_ms", 300, [] {
  const SampleInstallation files;
  std::vector<double> times;
  for (int run = 0; run < 7; ++run) {
    const XDisplay display;
    std::optional<ChildProcess> program;
    times.push_back(bench::millisecondsOf([&] {
      const ChildProcess program = display.startRvde(files.folder());
      waitForLogin(display);
    }));
  }
  return bench::Timings(times).median();
});

}  // namespace
}  // namespace rvde
