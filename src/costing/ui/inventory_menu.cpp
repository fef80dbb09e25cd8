/*
 * Offers the parts master and the on-hand adjustment from a small menu, and separately backs up
 * the parts, bills and transactions. Both ways of backing up go through copyParts, which turns an
 * exception into a logged failure; the action's name decides whether the user sees progress and a
 * result.
 */
#include "costing/ui/inventory_menu.h"

#include "costing/ui/on_hand_adjustment_form.h"
#include "costing/ui/parts_master_form.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/files.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/file_utilities.h"
#include "session/session.h"

namespace rvde {

namespace {

// Blanks around the action and the case of its letters do not count, so " kxwtxn_full_sweep " is
// quiet too.
bool backsUpQuietly(std::string_view action) {
  return sameTextAnyCase(trim(action), "KXWTXN_FULL_SWEEP") ||
         sameTextAnyCase(trim(action), "ON_DEMAND_UPDATE_VALIDATE");
}

// The folder must be there before the copy is made, and the three tables close again on return. An
// exception from either step goes to the log and counts as a failed backup.
bool copyParts(const Session& session) {
  try {
    makeFolder(session.gdatadir() / "Backup");
    const Table parts = session.open(kxitm::table);
    const Table bills = session.open(kxbom::table);
    const Table transactions = session.open(kxwtxn::table);
    return combackupkxitmkxwtxn(session, parts, bills, &transactions);
  } catch (const std::exception& fault) {
    session.prompts().log(fault.what());
    return false;
  }
}

}  // namespace

void backUpParts(const Session& session, std::string_view action) {
  if (backsUpQuietly(action)) {
    // The result is dropped on purpose: a sweep has nobody to tell, and an exception has already
    // been logged.
    static_cast<void>(copyParts(session));
    return;
  }
  auto progress =
      session.prompts().startProgress("Backing up Parts File, BOM File and Inventory Transaction File...");
  const bool backedUp = copyParts(session);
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
  // Released only after the result has been shown, so the progress lasts until that box is gone.
  progress.reset();
}

void inventoryMenu(Session& session) {
  using namespace forms;
  Form menu(session.caption("Inventory"));
  Button master{"Parts Master"};
  Button adjust{"On Hand Adjustment"};
  Button leave{"[F12]   Exit"};
  menu.layOut(Column{Group{"Parts", Column{master, adjust}}, Buttons{leave}});
  master.accessKey('P').onRun([&] { partsMaster(session); });
  adjust.accessKey('O').onRun([&] { adjustOnHand(session); });
  leave.key(Key::F12).cancels().onRun([&] { menu.close(); });
  menu.closeOnEscape();
  menu.run();
}

}  // namespace rvde
