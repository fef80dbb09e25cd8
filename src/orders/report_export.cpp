/*
 * Writes a sheet as a comma-delimited file in the report folder, tells the user how it went and
 * answers the path.
 */
#include "orders/report_export.h"

#include <string>

#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/sheets/sheet.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

std::filesystem::path exportReport(Session& session, const Sheet& sheet, std::string_view stem,
                                   std::string_view name, MissingFolder missing) {
  // The clock's digits in the name keep exports made at different times apart.
  const std::filesystem::path file =
      session.installation().greportdir /
      pathOfText(std::string(stem) + "_" + session.clock().now().digits() + ".csv");
  try {
    // Unless the caller asks for it, a missing folder is not created.
    if (missing == MissingFolder::Made) makeFolder(file.parent_path());
    writeSheet(sheet, SheetFormat::CommaDelimited, file);
  } catch (const FileError& error) {
    // The cause goes to the log only. When no file exists afterwards, the user gets a plain
    // message and the caller an empty path.
    session.prompts().log(error.what());
  }
  const bool written = fileExists(file);
  session.prompts().tell("",
                         written ? "The " + std::string(name) + " has been sent to " + textOfPath(file)
                                 : "Could not create the " + std::string(name) + ".",
                         Icon::None);
  return written ? file : std::filesystem::path();
}

}  // namespace rvde
