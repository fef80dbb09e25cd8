#include "app/start_up/support_files.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"
#include "store/table_files.h"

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

/// A folder's text as the program writes it, ending in its separator: C:\KTR\.
std::string folderText(const fs::path& folder) {
  return textOfPath(folder / "");
}

/// The server's program folder is the data directory's text before its first "Data": it ends in a separator
/// when the cut falls at a folder's start (C:\KT\ of C:\KT\DATA\), and inside a name where it falls
/// there (C:\K of C:\KDATA\).
std::string serverFolderText(const fs::path& server, const fs::path& dataDirectory) {
  return liesIn(dataDirectory, server) ? folderText(server) : textOfPath(server);
}

bool moved(const Session& session, const fs::path& file, const fs::path& folder) {
  if (!copied(session, file, folder)) return false;
  deletefile(file);
  return true;
}

/// The files of one table go together: `files` all have one stem.
bool movedTogether(const Session& session, const FileSet& files, const fs::path& folder) {
  try {
    // Mends: a workstation that had the table open would go on writing to the replaced file, and lose all it
    // wrote; the files wait in SysSupp for a start at which nobody has it open.
    const std::optional<Table> claim =
        claimTable(folder / files.front().stem(), {.exclusive = true, .clock = &session.clock()});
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
  FileSet files = filesIn(source);
  std::erase_if(files, [&](const fs::path& file) {
    return sameTextAnyCase(textOfPath(file.filename()), notForTarget);
  });
  bool movedAll = true;
  for (const FileSet& set : setsByStem(files)) movedAll = movedTogether(session, set, target) && movedAll;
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
  // The library belongs in the program folder alone: one that could not go there waits in SysSupp.
  moveSupportFiles(session, delivered, installation.gsyslocaldir, kFtpLibrary);
  // The local DATA\ differs unless its text begins with the data directory in use, both ending in a
  // backslash: C:\KTR\DATA\ does not begin with C:\KTR\DA\.
  if (!beginsWithAnyCase(folderText(installation.gsyslocaldir), folderText(session.gdatadir()))) {
    moveSupportFiles(session, installation.dataRoot / "SysSupp", session.gdatadir());
  }
}

void copyupdatedsystemfilestoclient(const Session& session) {
  const Installation& installation = session.installation();
  const fs::path server = inAnyCase(installation.paths().beforeFirstData(session.gdatadir()));
  // The data lives under this installation when the program folder's text begins with the server's:
  // C:\KTR\ begins with C:\K, the server folder of C:\KDATA\, but not with C:\KT\, that of C:\KT\DATA\.
  const std::string serverText = serverFolderText(server, session.gdatadir());
  if (beginsWithAnyCase(folderText(installation.gkesdir), serverText)) return;
  if (isNewerFile(server / kFtpLibrary, installation.gkesdir / kFtpLibrary)) {
    copied(session, server / kFtpLibrary, installation.gkesdir);
  }
}

}  // namespace rvde
