/*
 * Carries steps out on the tables of one folder and turns each table fault into either the end of
 * the program or a report. A step passes from take() through attempt() to change() or migrate(),
 * and a TableError thrown on the way lands in handle(). The armed flag outlives the step that set
 * it, so the order of steps decides how a later fault is treated. takeAtStart() stands apart and
 * uses none of this state.
 */
#include "store/upgrade/upgrade_run.h"

#include <stdexcept>

#include "platform/os/paths.h"
#include "session/data_directory.h"
#include "session/session.h"
#include "store/schema_upgrade.h"
#include "store/upgrade/table_changes.h"

namespace rvde::upgrade {
namespace {

namespace fs = std::filesystem;

}  // namespace

void UpgradeRun::take(const Step& step) {
  const fs::path file = inAnyCase(folder_ / step.table.parent_path()) / step.table.filename();
  attempt([&] {
    if (step.ifMissing == IfMissing::PassOver && !Table::exists(file)) return;
    if (step.migrate) return migrate(step, file);
    change(step, file);
  });
}

void UpgradeRun::attempt(const std::function<void()>& work) {
  // Counted before the work, so steps that are passed over or fail have numbers too.
  ++stepNumber_;
  try {
    work();
  } catch (const TableError& fault) {
    handle(fault);
  }
}

Table UpgradeRun::openAlone(const fs::path& file) const {
  session_.data().close(file.stem().string());
  return Table::open(file, {.exclusive = true, .clock = &session_.clock()});
}

void UpgradeRun::report(const std::string& fault) {
  if (!reported_.insert(fault).second) return;
  session_.prompts().log(fault);
  const std::string_view again = triesAgain_ ? "\r\rThis update will be tried again at the next start." : "";
  session_.prompts().tell("Table Update", fault + std::string(again), Icon::Warning);
}

void UpgradeRun::change(const Step& step, const fs::path& file) {
  // The shared table is a temporary that is gone when the look returns, before the exclusive
  // opening below.
  if (step.opening == Opening::LookFirst &&
      !statement([&] { return anyIsDue(step.changes, Table::open(file)); })) {
    return;
  }
  // Armed before the opening, so a failure to get the table exclusively is already treated as
  // fatal.
  if (step.arming != Arming::LeavesAsItIs) arm();
  Table table = statement([&] { return openAlone(file); });
  statement([&] { makeChanges(step.changes, table, session_.prompts()); });
  if (step.arming == Arming::ArmsThenDisarms) disarm();
}

void UpgradeRun::migrate(const Step& step, const fs::path& file) {
  Table table = statement([&] { return Table::open(file, {.buffered = true, .clock = &session_.clock()}); });
  statement([&] {
    for (Row& row : table.rows()) step.migrate(row);
  });
  const CommitResult result = statement([&] { return table.commit(OnFailure::Stop); });
  // Commit returns its failures instead of throwing them; the first is thrown here so that it is
  // handled like any other fault.
  if (!result) throw result.failures.front().error;
}

void takeAtStart(const Session& session, const fs::path& file, const Step& step) {
  if (!anyIsDue(step.changes, Table::open(file))) return;
  session.data().close(file.filename().string());
  Table table = Table::open(file, {.exclusive = true, .clock = &session.clock()});
  makeChanges(step.changes, table, session.prompts());
}

void UpgradeRun::handle(const TableError& fault) {
  if (armed_) {
    session_.prompts().log(fault.what());
    if (fail_) fail_(session_, fault, line_);
    failTableModification(session_, fault, stepNumber_);
  }
  // Only a table that really is not there leaves the run complete. A Missing fault about a file
  // that exists still counts as a step left out.
  if (fault.kind() != TableError::Kind::Missing || Table::exists(fault.file())) complete_ = false;
  report(fault.what());
}

}  // namespace rvde::upgrade
