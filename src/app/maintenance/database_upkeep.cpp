#include "app/maintenance/database_upkeep.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "schema/kxdlr.h"
#include "schema/order_layouts.h"
#include "session/data_directory.h"
#include "session/session.h"
#include "store/backup.h"
#include "store/checks.h"
#include "store/schema_upgrade.h"
#include "store/table_files.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr OpenOptions kExclusive{.exclusive = true};

/// Runs `clean`, and tells the user when it fails.
bool cleans(const Session& session, std::string_view what, const std::function<void()>& clean) {
  try {
    clean();
    return true;
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    session.prompts().tell(
        "Data Maintenance",
        fmt::format("Could not clean the {}. Please ensure that there are no other users on the system, then "
                    "retry.",
                    what),
        Icon::None);
    return false;
  }
}

bool cleanMasterFile(const Session& session, const TableDefinition& definition, std::string_view name) {
  return cleans(session, fmt::format("{} Master File", name), [&] {
    Table master = session.open(definition, kExclusive);
    for (Row& row : master.rows()) {
      if (isBlank(row[kxdlr::fdealerno])) row.remove();
    }
  });
}

void packAndReindex(const Session& session, const fs::path& file) {
  const std::string name = textOfPath(file.filename());
  // Mends: skipped for a "(" anywhere in its path, no table of a database kept under "Program Files (x86)"
  // would be re-indexed or packed, while the maintenance ends as if it had been; the name alone decides.
  if (isStrayCopy(name)) return;
  try {
    Table table = Table::open(file, kExclusive);
    session.prompts().notice("Re-indexing " + name);
    if (occursInAnyCase(textOfPath(file.stem()), "KXWOM KXWOW KXWAC KXQTM KXQTW KXQAC")) table.pack();
    table.reindex();
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    session.prompts().waitWithNotice("Could not reindex " + name + " ... Press any key to continue", 0);
  }
}

bool packHoldTables(const Session& session) {
  return cleans(session, "EDT Holding Files", [&] {
    // The four tables of a held order; its screen pieces are left as they are.
    for (const TableDefinition* definition : {&hrwom::table, &hrwot::table, &hrwow::table, &hrwac::table}) {
      const fs::path file = session.gdatadir() / "EDT" / "HOLD" / definition->name;
      if (!Table::exists(file)) continue;
      Table table = Table::open(file, kExclusive);
      table.pack();
      table.reindex();
    }
  });
}

}  // namespace

void maintainDatabase(Session& session) {
  session.data().closeAll();
  // A file that could not be copied is passed over: the user has been told which, and the maintenance goes
  // on.
  static_cast<void>(backup(session));
  checkforcorruption(session);
  cleanDatabase(session);
}

void cleanDatabase(Session& session) {
  session.data().closeAll();
  if (!cleanMasterFile(session, kxwom::table, "Work Order") ||
      !cleanMasterFile(session, kxqtm::table, "Quote") || !cleanMasterFile(session, kxdlr::table, "Dealer")) {
    return;
  }
  checkfororphans(session);
  session.data().closeAll();
  for (const fs::path& file : filesIn(session.gdatadir(), "*.dbf")) packAndReindex(session, file);
  session.prompts().clearNotice();
  if (!packHoldTables(session)) return;
  updatetables(session, UpgradeScope::EdtCopiesOnly, session.gdatadir());
  session.prompts().clearNotice();
}

}  // namespace rvde
