#include "store/schema_upgrade.h"

#include "platform/base/format.h"
#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

void updatetables(Session& session, UpgradeScope, const std::filesystem::path&) {
  notBuilt(session.prompts(), "upgrading the tables", Missing::BackgroundStep);
}

void failTableModification(const Session& session, const TableError& fault) {
  session.prompts().tell("Table Modification",
                         fmt::format("Critical changes to existing tables are needed to\r"
                                     "run this version. Exclusive use of all existing tables\r"
                                     "is required in order to effect these changes.\r\r"
                                     "The program was unable to open the tables exclusively.\r"
                                     "Please ensure the Order Entry program is not running\r"
                                     "on your system or any others systems if your are using\r"
                                     "the program in a network environment. Then attempt to\r"
                                     "this program version again.\r\r"
                                     "( {} {} 0 )",
                                     static_cast<int>(fault.kind()), fault.what()));
  session.endProgram();
}

}  // namespace rvde
