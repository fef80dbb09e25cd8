#include "store/schema_upgrade.h"

#include "platform/base/format.h"
#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/session.h"
#include "store/empty_copy.h"
#include "store/upgrade/step_lists.h"
#include "store/upgrade/upgrade_run.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using upgrade::UpgradeRun;

constexpr std::string_view kVersionFile = "ztde.txt";

/// Earlier versions installed this beside the program.
constexpr std::string_view kLeftoverCompressionModule = "compress.dll";

struct EdtCopy {
  const TableDefinition& copy;
  const TableDefinition& model;
  bool tellsOfDeleteError;
};

constexpr EdtCopy kEdtCopies[] = {
    {edtwom::table, kxwom::table, false},
    {edtwot::table, kxwot::table, true},
    {edtwow::table, kxwow::table, true},
    {edtwac::table, kxwac::table, false},
};

void rebuildEdtTables(const Session& session, UpgradeRun& run) {
  for (const EdtCopy& edt : kEdtCopies) {
    const fs::path file = run.folder() / edt.copy.name;
    session.data().close(edt.copy.name);
    try {
      eraseTableFiles(file);
    } catch (const TableError& fault) {
      session.prompts().log(fault.what());
      if (edt.tellsOfDeleteError) session.prompts().waitWithNotice("DELETE ERROR", 0);
    }
    if (Table::exists(file)) continue;
    run.attempt([&] { createEmptyCopy(run.folder() / edt.model.name, file, CopyTags::No); });
  }
}

void upgradeLocalConfiguration(const Session& session, UpgradeRun& run) {
  run.attempt([&] {
    std::optional<Table> configuration;
    try {
      configuration = run.openAlone(session.installation().guserkes);
    } catch (const TableError& fault) {
      // Without the table there is no knowing that it has the field: its fault is told as it is, and adding
      // the field then fails under the failure routine, which ends the program.
      run.report(fault.what());
      run.arm();
      throw;
    }
    if (configuration->layout().has(userkes::fcurver)) return;
    run.arm();
    configuration->addFields(std::vector<Field>{userkes::fcurver});
  });
}

/// Empty when there is none, or when it cannot be read: an upgrade too many does no harm.
std::string versionFileText(const fs::path& folder) try {
  return fileExists(folder / kVersionFile) ? readFile(folder / kVersionFile) : "";
} catch (const FileError&) {
  return "";
}

bool isUpToDate(const fs::path& folder, std::string_view version) {
  const std::vector<std::string> lines = memoLines(versionFileText(folder));
  return !lines.empty() && compareprogramversions(trim(lines.front()), ">=", version);
}

void recordVersion(const Session& session, UpgradeRun& run, std::string_view version) {
  run.attempt([&] {
    Table configuration = Table::open(session.installation().guserkes, {.clock = &session.clock()});
    std::optional<Row> row = configuration.rows().first();
    // Mends: a stored 1.5.150 begins with 1.5.15, so a 1.5.15 upgrading here would keep 1.5.150, and the
    // workstation would name a version that never upgraded it.
    if (row && !sameText((*row)[userkes::fcurver], version)) row->set(userkes::fcurver, version);
  });
  try {
    const std::string line = fmt::format("{}\r\n", version);
    writeFile(run.folder() / kVersionFile, versionFileText(run.folder()).replace(0, line.size(), line));
  } catch (const FileError& fault) {
    run.report(fault.what());
  }
}

}  // namespace

void updatetables(Session& session, UpgradeScope scope, const fs::path& location) {
  if (session.database().isPlantOrSecondFirm()) return;
  session.prompts().notice("Please wait while updating tables where required....");
  const OnLeaving clearNotice([&] { session.prompts().clearNotice(); });

  UpgradeRun run(session, !location.empty() && folderExists(location) ? location : session.gdatadir());
  // A step that could not open its table before anything was changed makes no change, and the run goes on
  // to record its version.
  run.recordsPastLeftOutSteps();
  run.take(upgrade::settingsStep());
  deletefile(session.installation().gkesdir / kLeftoverCompressionModule);
  const std::string version = programversion(session.installation().gkesdir);
  upgradeLocalConfiguration(session, run);

  if (scope == UpgradeScope::EdtCopiesOnly) return rebuildEdtTables(session, run);
  if (isUpToDate(run.folder(), version)) return;

  for (const upgrade::Step& step : upgrade::tableSteps(version)) run.take(step);
  run.disarm();
  recordVersion(session, run, version);
}

void failTableModification(const Session& session, const TableError& fault, int step) {
  // Word for word as dealers have always seen it, slips and all.
  session.prompts().tell("Table Modification",
                         fmt::format("Critical changes to existing tables are needed to\r"
                                     "run this version. Exclusive use of all existing tables\r"
                                     "is required in order to effect these changes.\r\r"
                                     "The program was unable to open the tables exclusively.\r"
                                     "Please ensure the Order Entry program is not running\r"
                                     "on your system or any others systems if your are using\r"
                                     "the program in a network environment. Then attempt to\r"
                                     "this program version again.\r\r"
                                     "( {} {} {} )",
                                     static_cast<int>(fault.kind()), fault.what(), step));
  session.data().closeAll();
  session.endProgram();
}

}  // namespace rvde
