/*
 * Runs the colour-widening step on the data folder's screen pieces and on those of the held
 * orders, each table on its own.
 */
#include "store/screen_colour_width.h"

#include <vector>

#include "platform/os/paths.h"
#include "schema/kxwds.h"
#include "session/installation.h"
#include "session/session.h"
#include "store/upgrade/step_lists.h"
#include "store/upgrade/upgrade_run.h"

namespace rvde {

void makeRoomForScreenColours(const Session& session, const std::filesystem::path& folder) {
  const std::filesystem::path& hold = session.installation().gedtholddir;
  std::vector<std::filesystem::path> tables{inAnyCase(folder / kxwds::table.name)};
  // With an empty folder the path would be the bare file name, looked up in the current directory.
  if (!hold.empty()) tables.push_back(inAnyCase(hold / hrwds::table.name));
  for (const std::filesystem::path& file : tables) {
    if (!Table::exists(file)) continue;
    // Caught inside the loop, so a fault in the first table still lets the second have its turn.
    try {
      upgrade::takeAtStart(session, file, upgrade::screenColourWidthStep());
    } catch (const TableError& fault) {
      session.prompts().log(fault.what());
    }
  }
}

}  // namespace rvde
