#include "app/start_up/support_files.h"

#include <map>

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFtpLibrary = "fce32.dll";

/// A copy counts only when it carries the date of its source.
bool copied(const Session& session, const fs::path& file, const fs::path& folder) {
  try {
    copyFile(file, folder / file.filename());
    return fileDate(folder / file.filename()) == fileDate(file);
  } catch (const FileError& fault) {
    session.prompts().log(fault.what());
    return false;
  }
}

bool moved(const Session& session, const fs::path& file, const fs::path& folder) {
  if (!copied(session, file, folder)) return false;
  deletefile(file);
  return true;
}

/// Exclusive use of the table that `file` would replace a part of, when there is such a table. A workstation
/// that had it open would go on writing to the replaced file, and lose all it wrote.
std::optional<Table> claimTableOf(const Session& session, const fs::path& file, const fs::path& folder) {
  const fs::path table = folder / file.stem();
  if (!Table::exists(table)) return std::nullopt;
  try {
    return Table::open(table, {.exclusive = true, .clock = &session.clock()});
  } catch (const TableError& fault) {
    // A damaged table is just what an update may have come to replace.
    if (fault.kind() == TableError::Kind::InUse) throw;
    return std::nullopt;
  }
}

/// The files of one table go together: `files` all have one stem.
bool movedTogether(const Session& session, const std::vector<fs::path>& files, const fs::path& folder) {
  try {
    const std::optional<Table> claim = claimTableOf(session, files.front(), folder);
    bool movedAll = true;
    for (const fs::path& file : files) movedAll = moved(session, file, folder) && movedAll;
    return movedAll;
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    return false;
  }
}

void moveSupportFiles(const Session& session, const fs::path& source, const fs::path& target,
                      std::string_view notForTarget = {}) {
  if (!folderExists(source)) return;
  session.prompts().notice("Updating System Files...");
  std::map<std::string, std::vector<fs::path>> filesByStem;
  for (const fs::path& file : filesIn(source)) {
    if (sameTextAnyCase(textOfPath(file.filename()), notForTarget)) continue;
    filesByStem[lower(textOfPath(file.stem()))].push_back(file);
  }
  bool movedAll = true;
  for (const auto& [stem, files] : filesByStem) movedAll = movedTogether(session, files, target) && movedAll;
  session.prompts().clearNotice();
  if (movedAll) return;
  // The missing "not" stays: this is the wording that dealers quote when they call.
  session.prompts().tell(
      "System File Update",
      "One or more system files could be updated. Please contact the Quellmont Window Company for resolution",
      Icon::None);
}

}  // namespace

void updatesystemsupportfiles(Session& session) {
  if (session.database().isPlantOrSecondFirm()) return;
  const Installation& installation = session.installation();
  const fs::path delivered = installation.gkesdir / "SysSupp";
  session.data().closeAll();

  if (fileExists(delivered / kFtpLibrary)) moved(session, delivered / kFtpLibrary, installation.gkesdir);
  moveSupportFiles(session, delivered, installation.gsyslocaldir, kFtpLibrary);
  if (session.gdatadir() != installation.gsyslocaldir) {
    moveSupportFiles(session, installation.dataRoot / "SysSupp", session.gdatadir());
  }
}

void copyupdatedsystemfilestoclient(const Session& session) {
  const Installation& installation = session.installation();
  if (installation.dataRoot == installation.gkesdir) return;
  // A missing file has no date, which counts as the earliest.
  if (fileDate(installation.dataRoot / kFtpLibrary) > fileDate(installation.gkesdir / kFtpLibrary)) {
    copied(session, installation.dataRoot / kFtpLibrary, installation.gkesdir);
  }
}

}  // namespace rvde
