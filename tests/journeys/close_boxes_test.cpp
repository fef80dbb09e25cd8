/*
 * Opens seven windows one after another and compares whether a close box is drawn with what the
 * table expects. A row holds the call that opens the window and the keys that leave it; user.start
 * runs the first, and leave must end it before the next row starts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "deferred_screens/ui/screen_dialogs.h"
#include "documents/mail_transport.h"
#include "documents/ui/print_dialog.h"
#include "edt/ui/edt_dialogs.h"
#include "geometry/ui/bay_dialog.h"
#include "plant/ui/batch_cancelling.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

struct CloseBoxes : testing::Test {
  CloseBoxes() {
    desk.prompts.screen = &user.prompts();
    // No mail program starts, so the mail hand-off falls back on its instructions.
    desk.programs.problem = "xdg-email was not found";
  }

  // Runs while desk and order still exist, so a window that failed to close is ended before the
  // objects it uses.
  ~CloseBoxes() override { user.stop(); }

  User user;
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row bay = desk.addLine(order, {"3BAY", 96, 48});
};

TEST_F(CloseBoxes, WindowsLeftByTheirButtonsAloneDrawNone) {
  struct Window {
    const char* name;
    std::function<void()> open;
    bool hasCloseBox;
    std::function<void()> leave;
  };
  const auto escape = [this] { user.press(Key::Escape); };
  // A message takes its keys through pressInMessage, a form through press.
  const auto escapeMessage = [this] { user.pressInMessage(Key::Escape); };
  // The plain message is the one row that expects a close box, which shows that seesCloseBox can
  // tell the two apart.
  const Window windows[] = {
      {"print destination", [this] { comprtrptsetup02(order); }, false, escape},
      {"EDT discount", [this] { chooseEdtDiscount(order); }, false, escape},
      {"mail instructions", [this] { openoutlook(desk.session, "Work Order", "/tmp/W1000.pdf"); }, false,
       escapeMessage},
      {"date prompt", [this] { comgetdate1(desk.session, "New Required Date"); }, false, escape},
      // Esc accepts a bay that has no angle yet, and the note that follows is a plain message.
      {"bay configuration", [this] { combayworks(order, bay, "QARNBAY"); }, false,
       [this] {
         user.press(Key::Escape);
         // Checked here because the loop looks at the first window, before this message appears.
         EXPECT_TRUE(user.seesCloseBox()) << "Bay Design Pending";
         user.pressInMessage(Key::Enter);
       }},
      {"edit batches", [this] { comeditbatch(desk.session, order.number()); }, false,
       [this] { user.press(Key::F5); }},
      {"plain message", [this] { desk.session.prompts().tell("Search", "Cannot find Work Order 7."); }, true,
       escapeMessage},
  };
  for (const Window& window : windows) {
    user.start(window.open);
    // A failed EXPECT_EQ lets the loop go on, and the name tells which window it was.
    EXPECT_EQ(user.seesCloseBox(), window.hasCloseBox) << window.name;
    window.leave();
    EXPECT_TRUE(user.hasEnded()) << window.name << ": " << user.frontForm();
  }
}

}  // namespace
}  // namespace rvde
