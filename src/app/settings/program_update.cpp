#include "app/settings/program_update.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "session/data_directory.h"
#include "session/program_version.h"
#include "session/session.h"
#include "store/backup.h"

namespace rvde {
namespace {

std::string versionOf(const std::filesystem::path& update) {
  const std::filesystem::path record = update.parent_path() / "ztdeupdt.txt";
  const auto text = fileExists(update) && fileExists(record) ? words(readFile(record)) : words("");
  return text.empty() ? "0.0.0" : text.front();
}

void install(Session& session, const std::filesystem::path& update) {
  if (!backup(session)) return;
  session.data().closeAll();
  if (const StartResult started = session.programs().start({.program = update}); !started)
    session.prompts().tell("Update Utility", started.problem, Icon::Warning);
}

}  // namespace

bool userWantsUpdate(const Session& session) {
  return session.prompts().confirm(
      "Update Check",
      "All other users must exit the Order Entry System before beginning this update.\r\r"
      "This setup option will check for an update to the Order Entry\r"
      "System. If one exists, it will be downloaded, your data will be\r"
      "backed up, and then the update will be installed.\r\r"
      "Do you want to continue?\r\r",
      Answer::No);
}

void runProgramUpdate(Session& session) {
  if (!deupdate()) return;
  Prompts& prompts = session.prompts();
  const std::filesystem::path update = inAnyCase(session.gdatadir() / "Setup/ztdeupdt.zip/ztdeupdt.exe");
  const std::string version = versionOf(update);
  prompts.tell("Version Comparison",
               fmt::format("Update Version: {}  /  Your Version: {}", version, gprogramversion));
  if (!compareprogramversions(version, ">", gprogramversion)) {
    prompts.tell("Run Setup",
                 "Your version is either current or more current than the downloaded version.\r\r"
                 "The Update Routine will now exit. You may continue to use the currently installed program "
                 "version\r\r");
  } else if (!fileExists(update)) {
    prompts.tell("Update Utility",
                 "Could not locate a valid Setup Program. Please try to run\r"
                 "the Update Utility again. If the problem persists, then contact\r"
                 "the Quellmont Window Company for assistance.\r\r"
                 "The Update Utility will now exit. You may continue to use the\r"
                 "currently installed program version\r\r");
  } else {
    install(session, update);
  }
}

}  // namespace rvde
