#include "costing/ui/inventory_menu.h"

#include "costing/inventory_sweeps.h"
#include "costing/ui/on_hand_adjustment_form.h"
#include "costing/ui/parts_master_form.h"
#include "platform/base/prompts.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/file_utilities.h"
#include "session/session.h"

namespace rvde {

void backUpParts(const Session& session) {
  auto progress =
      session.prompts().startProgress("Backing up Parts File, BOM File and Inventory Transaction File...");
  bool backedUp = false;
  try {
    makeFolder(session.gdatadir() / "Backup");
    const Table parts = session.open(kxitm::table);
    const Table bills = session.open(kxbom::table);
    const Table transactions = session.open(kxwtxn::table);
    backedUp = combackupkxitmkxwtxn(session, parts, bills, &transactions);
  } catch (const std::exception& fault) {
    session.prompts().log(fault.what());
  }
  progress.reset();
  // The icon tells a backup that failed from one that did not before the box closes by itself.
  session.prompts().show(
      {.title = "Part Master File Backup",
       .text = backedUp
                   ? "Part Master File and Bill Of Materials File succesfully backed up!"
                   : "Could not successfully back up the Part Master File or the Bill or Materials File.\r\r"
                     "Try again, and if the problem persists, then report this issue for resolution.",
       .icon = backedUp ? Icon::Information : Icon::Warning,
       .preset = Answer::Ok,
       .timeout = 5});
}

/// A sweep has the tables to itself, and says when it is done.
void runSweep(Session& session, std::string_view action) {
  const SweepOutcome outcome = runInventorySweep(session, action);
  if (outcome == SweepOutcome::NotAlone) return;
  const bool stored = outcome == SweepOutcome::Stored;
  session.prompts().tell("On Demand Costing/Inventory Update",
                         stored ? "The update has completed." : "Some of the update could not be stored.",
                         stored ? Icon::Information : Icon::Warning);
}

void inventoryMenu(Session& session) {
  using namespace forms;
  struct Sweep {
    std::string_view caption;
    std::string_view action;
  };
  static constexpr Sweep kSweeps[] = {
      {"Full Sweep", "KXWTXN_FULL_SWEEP"},
      {"Sweep and Reset Committed", "SWEEP_AND_RESET_COMMITTED_VALUES"},
      {"On Demand Update", "ON_DEMAND_UPDATE_VALIDATE"},
      {"Reset Committed Only", "RESET_COMMITTED_VALUES_ONLY"},
      {"Recalculate Material Costs", "RECALC_FMAT_COST"},
  };
  Form menu(session.caption("Inventory"));
  Button master{"Parts Master"};
  Button adjust{"On Hand Adjustment"};
  Button backUp{"Back Up Parts"};
  Button leave{"[F12]   Exit"};
  std::vector<std::unique_ptr<Button>> sweeps;
  std::vector<Element> sweepButtons;
  for (const Sweep& sweep : kSweeps) {
    Button& button = *sweeps.emplace_back(std::make_unique<Button>(std::string(sweep.caption)));
    button.onRun([&session, action = sweep.action] { runSweep(session, action); });
    sweepButtons.emplace_back(button);
  }
  menu.layOut(
      Column{Across{Group{"Parts", Column{master, adjust, backUp}}, Group{"Sweeps", Column(sweepButtons)}},
             Buttons{leave}});
  master.accessKey('P').onRun([&] { partsMaster(session); });
  adjust.accessKey('O').onRun([&] { adjustOnHand(session); });
  backUp.accessKey('B').onRun([&] { backUpParts(session); });
  leave.key(Key::F12).cancels().onRun([&] { menu.close(); });
  menu.closeOnEscape();
  menu.run();
}

}  // namespace rvde
