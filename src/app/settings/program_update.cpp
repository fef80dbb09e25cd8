#include "app/settings/program_update.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/crypto/signature.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "session/data_directory.h"
#include "session/program_version.h"
#include "session/session.h"
#include "session/settings.h"
#include "store/backup.h"

namespace rvde {
namespace {

/// The maker's key, with which every update program is signed.
constexpr TextSetting kUpdatePublicKey{"gupdatepublickey"};

std::filesystem::path versionRecordOf(const std::filesystem::path& update) {
  return update.parent_path() / "ztdeupdt.txt";
}

/// Whether the signature beside the program is the maker's, over the version record and the program. Nothing
/// that anyone with a share on the data folder could have put there runs without it.
bool isSignedUpdate(const Session& session, const std::filesystem::path& update) {
  const std::string key = session.settings()[kUpdatePublicKey];
  const std::filesystem::path signature = update.parent_path() / "ztdeupdt.sig";
  if (key.empty() || !fileExists(signature) || !fileExists(versionRecordOf(update))) return false;
  try {
    const std::string record = readFile(versionRecordOf(update));
    if (contains(record, std::string_view("\0", 1))) return false;
    return isSignedBy(updateSignedText(record, readFile(update)), readFile(signature), key);
  } catch (const FileError& fault) {
    session.prompts().log(fault.what());
    return false;
  }
}

void tellOfNoValidProgram(const Session& session) {
  session.prompts().tell("Update Utility",
                         "Could not locate a valid Setup Program. Please try to run\r"
                         "the Update Utility again. If the problem persists, then contact\r"
                         "the Quellmont Window Company for assistance.\r\r"
                         "The Update Utility will now exit. You may continue to use the\r"
                         "currently installed program version\r\r");
}

std::string versionOf(const std::filesystem::path& update) {
  const std::filesystem::path record = versionRecordOf(update);
  const auto text = fileExists(update) && fileExists(record) ? words(readFile(record)) : words("");
  return text.empty() ? "0.0.0" : text.front();
}

void install(Session& session, const std::filesystem::path& update) {
  if (!backup(session)) return;
  // The backup takes minutes, time enough for anyone with a share on the folder to put another program
  // in place of the one that was checked: it is checked again just before it starts.
  if (!isSignedUpdate(session, update)) return tellOfNoValidProgram(session);
  session.data().closeAll();
  if (const StartResult started = session.programs().start({.program = update}); !started)
    session.prompts().tell("Update Utility", started.problem, Icon::Warning);
}

}  // namespace

std::string updateSignedText(std::string_view versionRecord, std::string_view program) {
  return std::string(versionRecord) + '\0' + std::string(program);
}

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
  } else if (!fileExists(update) || !isSignedUpdate(session, update)) {
    tellOfNoValidProgram(session);
  } else {
    install(session, update);
  }
}

}  // namespace rvde
