#include "store/backup.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/session.h"
#include "store/table_files.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

const std::string kBackingUp = "Backing up current data...";

std::string nameOf(const fs::path& file) {
  return textOfPath(file.filename());
}

bool isLeftOut(const fs::path& file) {
  return nameOf(file).starts_with('.') || isStrayCopy(nameOf(file));
}

/// Copies one set, or adds its names to `failed`.
void backUpSet(const Session& session, const FileSet& files, const fs::path& folder,
               std::vector<std::string>& failed) {
  try {
    copyTogether(files, makeFolder(folder));
  } catch (const std::runtime_error& fault) {
    session.prompts().log(fault.what());
    for (const fs::path& file : files) failed.push_back(nameOf(file));
  }
}

/// Answers the files that could not be copied.
std::vector<std::string> backUpFiles(const Session& session, Manner manner, Progress* window) {
  std::unique_ptr<Progress> ownWindow;
  if (window == nullptr) {
    ownWindow = session.prompts().startProgress(session.caption("Database Backup"),
                                                {1, kBackingUp, "File progress..."});
    window = ownWindow.get();
    window->show(kBackingUp, 0, 1);
  }
  session.clock().pause(1);

  const Installation& installation = session.installation();
  const FileSet listed = filesIn(session.gdatadir());
  std::vector<std::string> failed;
  // A data directory always holds tables: finding none, it could not be read.
  if (listed.empty()) failed.push_back(textOfPath(session.gdatadir()));
  int done = 0;
  for (const FileSet& set : setsByStem(listed)) {
    FileSet taken = set;
    std::erase_if(taken, isLeftOut);
    backUpSet(session, taken, installation.gbackupdir, failed);
    if (manner == Manner::Silent) continue;
    for (const fs::path& file : set) {
      window->show(kBackingUp + "  ( " + nameOf(file) + " )", ++done, static_cast<int>(listed.size()));
    }
  }
  if (fileExists(installation.guserkes)) {
    backUpSet(session, {installation.guserkes}, installation.gbackupdir / "configktr", failed);
  }
  return failed;
}

}  // namespace

bool backup(Session& session, Manner manner, Progress* window) {
  session.data().closeAll();
  const std::vector<std::string> failed = backUpFiles(session, manner, window);
  // Mends: a file that could not be copied would still be reported as "Backup completed!". So a file left
  // out is named, even in a quiet run, and the answer is false; the maintenance goes on all the same.
  if (!failed.empty()) {
    session.prompts().tell("Backup Incomplete",
                           "These files could not be copied to " +
                               textOfPath(session.installation().gbackupdir) + ":\r\r" + join(failed, "\r"),
                           Icon::Stop);
    return false;
  }
  if (manner == Manner::Visible) {
    session.prompts().tell("Backup Complete",
                           "Backup completed!\r\r"
                           "This is only a temporary backup to protect your data in the\r"
                           "event a maintenance routine was unable to complete. It is NOT\r"
                           "a substitute for your normal backup procedures.\r");
  }
  return true;
}

}  // namespace rvde
