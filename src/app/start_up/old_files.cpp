/*
 * Clears the program, temporary and EDT folders of leftovers at each start.
 * `checkanddeleteoldfiles` takes today's date once and derives the age limits from it, while the
 * helpers delete by name pattern, by age or whole folders. Temporary files go whatever their age;
 * transfers and archives go only once they are older than their limit.
 */
#include "app/start_up/old_files.h"

#include "platform/base/text.h"
#include "platform/os/files.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr int kDaysTransfersAreKept = 30;
constexpr int kDaysArchivesAreKept = 10;

// The limit day itself is kept: on the 31st, with 30 days, the limit is the 1st, and a file
// written on the 1st stays. One that yields no date counts as not old.
bool isOlderThan(const fs::path& file, Date limit) {
  const std::optional<DateTime> written = fileDate(file);
  return written && written->date() < limit;
}

void deleteFiles(const fs::path& folder, std::string_view pattern = "*") {
  for (const fs::path& file : filesIn(folder, pattern)) deletefile(file);
}

void deleteFilesOlderThan(const fs::path& folder, Date limit) {
  for (const fs::path& file : filesIn(folder)) {
    if (isOlderThan(file, limit)) deletefile(file);
  }
}

void emptyTemporaryFolder(const fs::path& folder) {
  // Passing an error code keeps the standard calls from throwing, so a folder that is in use does
  // not stop the start.
  std::error_code staysBehind;
  for (const fs::path& inner : foldersIn(folder)) fs::remove_all(inner, staysBehind);
  deleteFiles(folder);
}

void removeOldTransferFolders(const fs::path& edtFolder, Date limit) {
  std::error_code staysBehind;
  for (const fs::path& folder : foldersIn(edtFolder)) {
    // Mends: a folder that is a link leads to files outside the EDT folder, which emptying it would delete
    // wherever they lie; so a link is passed over, and what it leads to is left.
    if (fs::is_symlink(folder, staysBehind)) continue;
    // Any name containing the word is passed over, such as "archive2", since archives are aged
    // file by file.
    if (containsAnyCase(textOfPath(folder.filename()), "Archive") || !isOlderThan(folder, limit)) continue;
    deleteFiles(folder);
    // Removes only an empty folder, so one that still holds something stays.
    fs::remove(folder, staysBehind);
  }
}

}  // namespace

void checkanddeleteoldfiles(const Session& session) {
  const Installation& installation = session.installation();
  const Date today = session.clock().today();
  session.prompts().notice("Deleting temporary files...");
  deleteFiles(installation.gkesdir, "*.tmp");
  emptyTemporaryFolder(installation.gtempdir);
  for (const char* pattern : {"_*.dbf", "_*.cdx", "_*.fpt"}) deleteFiles(installation.gkesdir, pattern);
  deleteFilesOlderThan(installation.gsyslocaldir / "EDT", today - kDaysTransfersAreKept);
  deleteFilesOlderThan(installation.gsyslocaldir / "EDT" / "Archive", today - kDaysTransfersAreKept);
  removeOldTransferFolders(installation.gedtdir, today - kDaysTransfersAreKept);
  deleteFilesOlderThan(installation.gedtdir / "Archive", today - kDaysArchivesAreKept);
  session.prompts().clearNotice();
}

}  // namespace rvde
