#include "app/settings/program_update.h"

#include <optional>
#include <utility>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/crypto/signature.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "platform/os/version_record.h"
#include "session/data_directory.h"
#include "session/program_version.h"
#include "session/session.h"
#include "session/settings.h"
#include "store/backup.h"

namespace rvde {
namespace {

/// The maker's key, with which every update program is signed.
constexpr TextSetting kUpdatePublicKey{"gupdatepublickey"};

/// The update as it was found in the shared folder, copied into a folder of this user's alone. What is
/// checked and started is the copy, which nobody with a share on the data folder can change meanwhile.
class PrivateUpdate {
 public:
  /// Copies the program, with its signature where there is one. Nothing when there is no program.
  static std::optional<PrivateUpdate> copyOf(const Session& session, const std::filesystem::path& update);

  PrivateUpdate(PrivateUpdate&& other) noexcept : folder_(std::exchange(other.folder_, {})) {}
  PrivateUpdate(const PrivateUpdate&) = delete;
  PrivateUpdate& operator=(const PrivateUpdate&) = delete;
  /// A copy that was not started is of no further use.
  ~PrivateUpdate() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path program() const { return folder_ / "ztdeupdt.exe"; }
  std::filesystem::path signature() const { return folder_ / "ztdeupdt.sig"; }

  /// It is left for the update, which runs from there.
  void keep() { folder_.clear(); }

 private:
  explicit PrivateUpdate(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path folder_;
};

std::optional<PrivateUpdate> PrivateUpdate::copyOf(const Session& session,
                                                   const std::filesystem::path& update) {
  if (!fileExists(update)) return std::nullopt;
  try {
    PrivateUpdate copy(makeTemporaryFolder("rvde-update-"));
    // Each file is read once, and its bytes are what is checked and what runs.
    writePrivateFile(copy.program(), readFile(update), true);
    const std::filesystem::path signature = inAnyCase(update.parent_path() / "ztdeupdt.sig");
    if (fileExists(signature)) writePrivateFile(copy.signature(), readFile(signature));
    return copy;
  } catch (const FileError& fault) {
    session.prompts().log(fault.what());
    return std::nullopt;
  }
}

/// Whether the signature beside the program is the maker's, over the program with the version that it
/// records.
bool isSignedUpdate(const Session& session, const PrivateUpdate& update) {
  const std::string key = session.settings()[kUpdatePublicKey];
  if (key.empty() || !fileExists(update.signature())) return false;
  try {
    return isSignedBy(readFile(update.program()), readFile(update.signature()), key);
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

/// The file version that the update program records, as the running program's is read from its own file.
std::string versionOf(const std::optional<PrivateUpdate>& update) {
  const std::string version = update ? fileVersionOf(update->program()) : "";
  return version.empty() ? "0.0.0" : version;
}

void install(Session& session, PrivateUpdate& update) {
  // Mends: an update started over a backup that stopped part-way would leave no whole copy of the data to go
  // back to if the installation failed; the backup has told what it could not copy, and nothing is started.
  if (!backup(session)) return;
  session.data().closeAll();
  // Mends: an update that could not be started would end the program as though it were installing, and
  // nobody would know that it never began; so the failure is told.
  if (const StartResult started = session.programs().start({.program = update.program()}); !started) {
    session.prompts().tell("Update Utility", started.problem, Icon::Warning);
    return;
  }
  update.keep();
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
  const std::filesystem::path shared = inAnyCase(session.gdatadir() / "Setup/ztdeupdt.zip/ztdeupdt.exe");
  std::optional<PrivateUpdate> update = PrivateUpdate::copyOf(session, shared);
  const std::string version = versionOf(update);
  prompts.tell("Version Comparison",
               fmt::format("Update Version: {}  /  Your Version: {}", version, gprogramversion));
  if (!compareprogramversions(version, ">", gprogramversion)) {
    prompts.tell("Run Setup",
                 "Your version is either current or more current than the downloaded version.\r\r"
                 "The Update Routine will now exit. You may continue to use the currently installed program "
                 "version\r\r");
  } else if (!update || !isSignedUpdate(session, *update)) {
    // Mends: an update program that anyone with a share on the data folder could have put there would run
    // unchecked, with this user's rights; one that the maker did not sign is refused as no valid program.
    tellOfNoValidProgram(session);
  } else {
    install(session, *update);
  }
}

}  // namespace rvde
