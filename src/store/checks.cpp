#include "store/checks.h"

#include <functional>
#include <optional>

#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/order_layouts.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr TextSetting kRepairTool{"grepairtool"};

/// Whether the table fails to open, or to read whole: a tag that lists other rows than the table holds makes
/// the program find the wrong order, or none.
// Settles: the maintenance is to repair a table whose index has lost a page, which still opens cleanly and
// is found only when every row, memo and tag is read; so the check reads the table whole, not only opens it.
bool isDamaged(const fs::path& table) {
  try {
    Table::open(table).verify();
    return false;
  } catch (const TableError& fault) {
    using enum TableError::Kind;
    return fault.kind() == NotATable || fault.kind() == BadMemo || fault.kind() == DamagedIndex;
  }
}

StartResult runRepairTool(const Session& session, const fs::path& table) {
  const Installation& installation = session.installation();
  const fs::path tool = installation.paths().resolve(session.settings()[kRepairTool]);
  if (tool.empty()) return {"No repair tool is named in the settings (grepairtool in rvde.ini)."};
  // After the table: repair without asking, the records at risk, the log file, and the level of silence.
  return session.programs().run({.program = tool,
                                 .arguments = {textOfPath(table), "true", "5", "dbfreplog.txt", "1"},
                                 .workingFolder = installation.gkesdir});
}

void useit(const Session& session, const fs::path& table, Manner manner) {
  if (!isDamaged(table)) return;
  const std::string name = textOfPath(table.filename());
  const std::string question = "The table " + name +
                               " appears to be damaged. Would you like to try and repair this table?\r\r"
                               "Click on \"Yes\" to attempt to repair, or \"No\" to skip.";
  if (manner == Manner::Visible && !session.prompts().confirm(name, question)) return;
  // Mends: a repair tool that could not be started would pass without a word, and the user who asked for the
  // repair would take the damaged table for mended and go on working on it.
  if (const StartResult repair = runRepairTool(session, table); !repair) {
    session.prompts().tell(name, "The table " + name + " could not be repaired.\r\r" + repair.problem,
                           Icon::Warning);
  }
}

struct OrderFiles {
  const TableDefinition& headers;
  const TableDefinition& lines;
  const TableDefinition& units;
  const TableDefinition& accessories;
};

/// What a scan shows in front of its count, as it starts and after each row that it removes.
struct ScanTexts {
  std::string atStart;
  std::string afterRemoval = atStart;
};

/// A scan over some rows of one table, each removed when `isToRemove` says so.
struct Scan {
  Table& table;
  Rows rows;
  std::function<bool(const Row&)> isToRemove;
  ScanTexts texts;
};

int removeAll(const Session& session, const Scan& scan, Manner manner) {
  int removed = 0;
  const auto report = [&](const std::string& text) {
    if (manner == Manner::Visible) session.prompts().notice(text + std::to_string(removed));
  };
  report(scan.texts.atStart);
  for (Row& row : scan.rows) {
    // Mends: a row that another workstation holds locked is one of an order still being entered there (a
    // new header is stored and locked before its dealer is chosen); marking it deleted would either stop the
    // check at that row with the lock's error, leaving every later orphan, or hide the order from the user
    // who is entering it.
    if (!scan.isToRemove(row) || !scan.table.lock(row)) continue;
    row.remove();
    scan.table.unlock(row);
    ++removed;
    report(scan.texts.afterRemoval);
  }
  return removed;
}

void removeOrphans(const Session& session, const OrderFiles& files, Manner manner, OrphanCounts& counts) {
  Table headers = session.open(files.headers);
  Table lines = session.open(files.lines);
  Table units = session.open(files.units);
  Table accessories = session.open(files.accessories);

  const auto isEmpty = [&](const Row& header) {
    return isBlank(header[fdealerno]) || !(lines.find(kxwot::FWKORDERNO, header[fwkorderno]) ||
                                           accessories.find(kxwac::FWKORDERNO, header[fwkorderno]));
  };
  const auto isOrphan = [&](const Row& row) { return !headers.find(kxwom::FWKORDERNO, row[fwkorderno]); };
  const auto isUnitOrphan = [&](const Row& unit) { return !lines.find(kxwot::FSERIALNO, unit[fserialno2]); };

  counts.emptyHeaders += removeAll(
      session,
      {headers,
       headers.rows(kxwom::FWKORDERNO),
       isEmpty,
       {"Scanning for empty Quotes & Orders - Found: ", "Scanning for empty Quotes & Orders - Found "}},
      manner);
  counts.orphans += removeAll(
      session, {accessories, accessories.rows(), isOrphan, {"Scanning Orphans - WAC - Found: "}}, manner);
  counts.orphans +=
      removeAll(session, {units, units.rows(), isUnitOrphan, {"Scanning Orphans - WOW - Found: "}}, manner);
  counts.orphans +=
      removeAll(session, {lines, lines.rows(), isOrphan, {"Scanning Orphans - WOT - Found: "}}, manner);
}

}  // namespace

void checkforcorruption(Session& session, Manner manner) {
  const Installation& installation = session.installation();
  useit(session, installation.guserkes, manner);
  useit(session, inAnyCase(installation.gkesdir / "comedtlog.dbf"), manner);
  for (const fs::path& folder : {session.gdatadir(), session.gdatadir() / "EDT" / "HOLD"}) {
    for (const fs::path& table : filesIn(folder, "*.dbf")) useit(session, table, manner);
  }
  session.data().closeAll();
}

OrphanCounts checkfororphans(Session& session, Manner manner) {
  const OnLeaving clearProgress([&] { session.prompts().clearNotice(); });
  OrphanCounts counts;
  removeOrphans(session, {kxwom::table, kxwot::table, kxwow::table, kxwac::table}, manner, counts);
  removeOrphans(session, {kxqtm::table, kxqtt::table, kxqtw::table, kxqac::table}, manner, counts);
  return counts;
}

}  // namespace rvde
