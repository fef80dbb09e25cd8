/*
 * Opens the call-out picker, the bay dialog and the gap examples and checks what they leave behind
 * when a row is taken or the dialog is left. The fixture's open methods start a dialog in the
 * user's hands; its answer lands in code or in the order's current line, which chosenBay reads
 * once the dialog has ended. Order and bay last for the whole test, so a second opening meets what
 * the first one left.
 */
#include <gmock/gmock.h>

#include "geometry/ui/bay_dialog.h"
#include "geometry/ui/call_out_picker.h"
#include "geometry/ui/gap_examples.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/current_line.h"
#include "session/order_state.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::Each;
using testing::ElementsAre;

class GeometryDialogs : public testing::Test {
 protected:
  void openCallOuts() {
    // A mark unlike a real answer: the empty code expected after a cancel is then known to have
    // been written by the dialog.
    code = "unanswered";
    user.start([this] { code = comcallout(order); });
  }

  void openBays(const char* group = "QARNBAY") {
    // chosenBay expects exactly one message title, so those of an earlier opening must go first.
    // The 99 set next shows that the dialog writes gproject even where its answer is 0.
    desk.prompts.messages.clear();
    order.currentLine().gproject = 99;
    user.start([this, group] { combayworks(order, bay, group); });
  }

  std::vector<Decimal> chosenBay() {
    EXPECT_TRUE(user.hasEnded());
    EXPECT_THAT(desk.prompts.titles(), ElementsAre("Bay Design Pending"));
    const CurrentLine& line = order.currentLine();
    return {line.gproject,  line.gbayjamb,   line.gbaydegree, line.ghorflank,
            line.gverflank, line.ghorcenter, line.gvercenter};
  }

  Workstation desk;
  // This member and the bay below it are made by desk, which must therefore be declared before
  // them.
  OpenOrder& order = desk.newOrder();
  Row bay = desk.addLine(order, {"3BAY", 96, 48});
  std::string code;
  User user;
};

TEST_F(GeometryDialogs, ACallOutIsPickedOrLeft) {
  openCallOuts();
  EXPECT_EQ(user.text("Call-outs"), "5050");
  user.shot("call_outs");
  // The picker opens on 5050, and one row up is 5040.
  user.press(Key::Up);
  user.press(Key::Enter);
  EXPECT_EQ(code, "5040");

  openCallOuts();
  user.press(Key::Escape);
  EXPECT_EQ(code, "");

  openCallOuts();
  user.click("Call-outs", forms::Click::Right);
  EXPECT_EQ(code, "");

  // With this flag set the picker comes back with an empty code although no key is pressed.
  order.state().gsomearebatched = true;
  openCallOuts();
  EXPECT_EQ(code, "");
}

// The list stands at the dialog's top left, and the dialog is the list and one point more each way.
TEST_F(GeometryDialogs, TheCallOutDialogIsItsListAndOnePointMore) {
  openCallOuts();
  const User::Area dialog = user.frontFormArea();
  const User::Area list = user.areaOf("Call-outs");
  EXPECT_LE(list.left - dialog.left, 2);
  EXPECT_LE(list.top - dialog.top, 2);
  EXPECT_LE(dialog.right - list.right, 2);
  EXPECT_LE(dialog.bottom - list.bottom, 2);
  user.press(Key::Escape);
}

TEST_F(GeometryDialogs, ABayOpensOnItsOwnLayout) {
  bay.set(fbayjamb, 7.5);
  bay.set(fproject, 20);
  bay.set(fbaydegree, 45);
  openBays();
  // The row read here is one with a jamb of 9 1/4. F4 takes the row on which the dialog opened,
  // the one that matches the bay's own jamb of 7.5, projection of 20 and angle of 45.
  EXPECT_THAT(user.rows("").at(3),
              ElementsAre("9 1/4", "20", "45", "67%", "19 1/2   x   45 1/2", "59 1/2   x   45 1/2"));
  user.shot("bay_configuration");
  user.press(Key::F4);
  EXPECT_THAT(chosenBay(), ElementsAre(20, 7.5, 45, 22, 45.5, 47.5, 45.5));

  // Both ways out set all seven values to 0, over the layout taken before and over the 99 of
  // openBays.
  for (const forms::KeyStroke cancel : {forms::KeyStroke(Key::Escape), forms::shift(Key::F12)}) {
    openBays();
    user.press(cancel);
    EXPECT_THAT(chosenBay(), Each(0));
  }
}

TEST_F(GeometryDialogs, ANewBayCannotBeLeftWithoutALayout) {
  openBays();
  EXPECT_FALSE(user.canUse("Cancel"));
  // This bay has no layout of its own, so Cancel is closed, and leaving by the keys still yields a
  // complete layout.
  user.press(Key::F12);
  user.press(Key::Escape);
  EXPECT_THAT(chosenBay(), ElementsAre(12, 7.5, 45, 18, 45.5, 47.5, 45.5));

  openBays("NONE");
  user.press(Key::F4);
  EXPECT_THAT(chosenBay(), Each(0));
}

// The list's angle and centre share are two-digit texts, so a share under ten percent keeps its leading
// blank.
TEST_F(GeometryDialogs, TheAngleAndCentreShareAreListedAsTwoDigits) {
  Row narrow = desk.changeReference(rvbayworks::table).append();
  narrow.set(rvbayworks::fprodcode, "NARROWBAY");
  narrow.set(rvbayworks::fbayjamb, "4");
  narrow.set(rvbayworks::fproject, "12");
  narrow.set(rvbayworks::fdegree, "5");
  narrow.set(rvbayworks::fhorflank, 10);
  narrow.set(rvbayworks::fverflank, "20");
  narrow.set(rvbayworks::fhorcenter, "30");
  narrow.set(rvbayworks::fvercenter, "20");
  narrow.set(rvbayworks::fpercent, "0.05");
  openBays("NARROWBAY");
  EXPECT_THAT(user.rows("").at(0), ElementsAre("4", "12", " 5", " 5%", "10   x   20", "30   x   20"));
  user.press(Key::F4);
  EXPECT_THAT(chosenBay(), ElementsAre(12, 4, 5, 10, 20, 30, 20));
}

TEST_F(GeometryDialogs, OnlyAPlainEscapeClosesTheGapExamples) {
  user.start([this] { gapalert(desk.session); });
  user.press(forms::ctrl(Key::Escape));
  EXPECT_EQ(user.frontForm(), "Horizontal & Vertical ADDMULL Gap Examples");
  user.shot("gap_examples");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

}  // namespace
}  // namespace rvde
