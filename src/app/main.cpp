#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "app/program.h"
#include "app/start_up/command_line.h"
#include "app/start_up/windowless_runs.h"
#include "platform/base/clock.h"
#include "platform/forms/application.h"
#include "platform/os/machine.h"
#include "platform/os/programs.h"
#include "platform/os/single_instance.h"
#include "platform/os/version_record.h"
#include "session/program_version.h"

namespace rvde {
namespace {

/// The program file's version record. The schema upgrade reads the version from the installed file, so a
/// database is brought to the version of the program that the installation holds.
[[gnu::used, gnu::retain, gnu::section(RVDE_VERSION_RECORD_SECTION)]] constexpr auto kVersionRecord =
    versionRecordOf<gprogramversion.size()>(gprogramversion);

/// `claim` is empty for a copy that may run beside others.
bool runInMainWindow(const StartParameters& parameters, std::optional<SingleInstance>& claim) {
  forms::Application application(kMainWindowTitle);
  std::optional<forms::ReadWatch> laterCopies;
  if (claim && claim->descriptor() >= 0) {
    laterCopies.emplace(claim->descriptor(), [&] {
      if (claim->takeRequests()) application.bringForward();
    });
  }
  SystemClock clock;
  SystemPrograms programs;
  return application.run(
      [&] { runRvde(application, clock, programs, std::filesystem::current_path(), parameters); });
}

int run(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[0] == kDeliverScreensMode)
    return runScreenDelivery(std::filesystem::current_path(), words[1], std::cout);
  if (words.size() == 1 && words[0] == kContactAuditMode)
    return runContactAudit(std::filesystem::current_path(), std::cout);
  const StartParameters parameters = readStartParameters(words, isatty(STDIN_FILENO) ? nullptr : &std::cin);
  std::optional<SingleInstance> claim;
  if (mustBeOnlyCopy(parameters, runningProgram())) {
    claim = SingleInstance::claim(runningProgram().stem().native());
    if (!claim) return EXIT_SUCCESS;
  }
  return runInMainWindow(parameters, claim) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace rvde

int main(int count, char** arguments) {
  try {
    return rvde::run({arguments + 1, arguments + count});
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
}
