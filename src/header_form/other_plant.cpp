/*
 * Finds the other plant's folder from this plant's code, reads the version installed there, and
 * starts the program of that version on the given order. Each step needs the one before it, and
 * the first that fails ends the attempt. An unknown plant code ends it silently, a missing file is
 * shown to the user, and a failed start is only logged.
 */
#include "header_form/other_plant.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/os/programs.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde::header_form {
namespace {

/// The other plant's installation lies beside this one: "ZIRUZ" beside "KTR", and back.
std::optional<std::filesystem::path> otherPlantFolder(const Session& session) {
  const std::string plant = session.database().gplantcode;
  // Code "VLM" leads to \ZIRUZ and "CRV" to \KTR.
  if (plant != "VLM" && plant != "CRV") return std::nullopt;
  return session.installation().paths().resolve(plant == "VLM" ? "\\ZIRUZ" : "\\KTR");
}

/// The version file's first line becomes part of the program's name, so only digits may stand there.
std::string installedVersion(const std::filesystem::path& versionFile) {
  // A missing file, a blank first line and one with other characters all give empty text, which
  // the caller reports alike. "1204" followed by a line break leads to rvde1204.exe, while "12.4"
  // is refused.
  if (!fileExists(versionFile)) return "";
  const std::string text = readFile(versionFile);
  const std::string version = trim(text.substr(0, text.find_first_of("\r\n")));
  return version.find_first_not_of("0123456789") == std::string::npos ? version : "";
}

void cannotStart(const Session& session, const std::filesystem::path& file) {
  session.prompts().tell("Transfer", "Cannot start the other plant's program: " + textOfPath(file),
                         Icon::Stop);
}

}  // namespace

void openAtOtherPlant(const Session& session, std::string_view otherNumber) {
  const std::optional<std::filesystem::path> folder = otherPlantFolder(session);
  if (!folder) return;
  const std::filesystem::path versionFile =
      session.installation().paths().resolve("Versions\\rvde.txt", *folder);
  const std::string version = installedVersion(versionFile);
  if (version.empty()) return cannotStart(session, versionFile);
  const std::filesystem::path program = *folder / ("rvde" + version + ".exe");
  if (!fileExists(program)) return cannotStart(session, program);
  const Login& login = session.login();
  // The arguments go by position, so the empty fourth one must stay to keep the dealer number
  // fifth.
  const StartResult started = session.programs().start(
      {.program = program,
       .arguments = {trim(otherNumber), "PLANT", login.gusername, "", trim(login.gdealerno)},
       .workingFolder = *folder,
       .input = login.gpassword + "\n"});
  if (!started) session.prompts().log("The other plant's program did not start: " + started.problem);
}

}  // namespace rvde::header_form
