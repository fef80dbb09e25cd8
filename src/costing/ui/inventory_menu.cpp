#include "costing/ui/inventory_menu.h"

#include "costing/ui/on_hand_adjustment_form.h"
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

void inventoryMenu(Session& session) {
  using namespace forms;
  Form menu(session.caption("Inventory"));
  Button adjust{"On Hand Adjustment"};
  Button backUp{"Back Up Parts"};
  Button leave{"[F12]   Exit"};
  menu.layOut(Column{Column{adjust, backUp}, Buttons{leave}});
  adjust.accessKey('O').onRun([&] { adjustOnHand(session); });
  backUp.accessKey('B').onRun([&] { backUpParts(session); });
  leave.key(Key::F12).cancels().onRun([&] { menu.close(); });
  menu.closeOnEscape();
  menu.run();
}

}  // namespace rvde
