// The boxes of the header whose rules follow a change: left as they were, they do nothing.

#include <gmock/gmock.h>

#include "header_form/header_form.h"
#include "orders/new_order.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/login.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

// Keeps the form on a plant's desk and reads the rules off the header in hand. Tests first pass
// through a box unchanged, where that matters, and then type into it.
class HeaderFields : public testing::Test {
 protected:
  HeaderFields() : desk(sample::Kind::Plant) { desk.prompts.screen = &user.prompts(); }
  // Members are destroyed in reverse order, desk before user. The form may still be running on
  // both, so it is stopped before either goes.
  ~HeaderFields() override { user.stop(); }

  /// Opens a stored order of one priced window, in edit mode.
  void edit(OrderKind kind, std::string_view dealer, const std::function<void(const OpenOrder&)>& change) {
    OpenOrder& made = desk.newOrder(kind, dealer);
    comnewwom(made, *made.dealer());
    made.header().set(ftaxcode, "2717");
    desk.addLine(made).set(fretail, 400);
    // Runs after the dealer's defaults and the line are in place, so a test can overwrite them and
    // can already use the line's serial number.
    change(made);
    desk.save(made);
    order = &desk.openOrder(kind, made.number());
    user.start([this] { rvdlrprof(*order); });
    while (user.message()) user.answer(user.message()->title);
    // The notices of the opening are answered before F5 and those of the edit after it, so a test
    // begins with its boxes open and no message in the way.
    user.press(Key::F5);
    while (user.message()) user.answer(user.message()->title);
  }

  /// Into the box and out again, changing nothing.
  void passThrough(std::string_view box) {
    user.click(box);
    user.press(Key::Tab);
  }

  User user;
  Workstation desk;
  OpenOrder* order = nullptr;
};

TEST_F(HeaderFields, AHeldOrderWithABatchedLineKeepsItsPriorityUntilItIsChanged) {
  desk.logIn("PLANT", "SUPER");
  edit(OrderKind::WorkOrder, "DEMO", [&](const OpenOrder& made) {
    made.header().set(fpriority, 99);
    // A row in kxbat under the serial number of the order's line is what makes that line count as
    // batched.
    desk.session.open(kxbat::table).append().set(kxbat::fserialno, (*made.lines().first())[fserialno]);
  });
  passThrough("Priority");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(order->header()[fpriority], 99);

  // The refused 999 does not bring back the 99 that stood there: the priority becomes 2.
  user.fill("Priority", "999");
  EXPECT_THAT(user.answer(" Sorry!"), testing::StartsWith("This Work Order has one or more items that have"));
  EXPECT_EQ(order->header()[fpriority], 2);
}

/// The refusal of a hold closes with one empty line.
TEST_F(HeaderFields, TheRefusedHoldEndsWithOneEmptyLine) {
  desk.logIn("PLANT", "SUPER");
  edit(OrderKind::WorkOrder, "DEMO", [&](const OpenOrder& made) {
    desk.session.open(kxbat::table).append().set(kxbat::fserialno, (*made.lines().first())[fserialno]);
  });
  user.fill("Priority", "99");
  EXPECT_EQ(user.answer(" Sorry!"),
            "This Work Order has one or more items that have\rbeen batched.\r\rAll batched items must be "
            "unbatched before you can\rplace this Work Order on hold.\r");
  EXPECT_EQ(order->header()[fpriority], 2);
}

/// The credit alert that follows saving a plant's quote on leaving closes with one empty line.
TEST_F(HeaderFields, TheCreditAlertOnLeavingEndsWithOneEmptyLine) {
  Table receivables = desk.session.open(qmt_ar_bal::table);
  Row account = receivables.append();
  // 5000 open against a limit of 1 puts the account over its limit, whatever this quote adds.
  account.set(qmt_ar_bal::flq, "EXEMPT");
  account.set(qmt_ar_bal::fopenbal, 5000);
  account.set(qmt_ar_bal::fcredlimit, 1);
  edit(OrderKind::Quote, "EXEMPT", [](const OpenOrder&) {});
  user.press(Key::F9);
  user.fill("Job Name", "MILL HOUSE");
  user.press(Key::F12);
  user.answer(" Save Changes", Answer::Yes);
  while (user.message() && user.message()->title != "Over Credit Limit") user.answer(user.message()->title);
  const std::string alert = user.answer("Over Credit Limit");
  EXPECT_THAT(alert, testing::StartsWith("ALERT! EXEMPT is currently $"));
  EXPECT_THAT(
      alert, testing::EndsWith(" over their Credit Limit.\r\rContact the Accounting Department for advice on "
                               "processing this Order.\r"));
}

/// The screens' required date follows the box at each change, before it is left; a picked date goes into the
/// header at once. Deferred screens keep none.
TEST_F(HeaderFields, TheScreensRequiredDateFollowsTheRequiredDateAsItIsTypedOrPicked) {
  desk.logIn("PLANT", "SUPER");
  edit(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(fspecscrn, "B"); });
  // type leaves the caret in the box, unlike fill, so the date that reaches fsccompl here comes
  // from the change itself.
  user.type("Reqrd Date", "05/01/2024");
  EXPECT_EQ(order->header()[fsccompl], Date(2024, 5, 1));
  user.type("Reqrd Date", "05/0");
  EXPECT_EQ(order->header()[fsccompl], Date()) << "a half-typed date is none";
  user.pickDate("Reqrd Date", Date(2024, 6, 3));
  EXPECT_EQ(order->header()[fcompldate], Date(2024, 6, 3));
  EXPECT_EQ(order->header()[fsccompl], Date(2024, 6, 3));

  // Set in the header directly, past the list. The next change of the required date then blanks
  // the screens' date instead of copying the new one.
  order->header().set(fspecscrn, "D");
  user.type("Reqrd Date", "07/04/2024");
  EXPECT_EQ(order->header()[fsccompl], Date()) << "deferred screens keep a date of their own";
  user.press(Key::Tab);
}

TEST_F(HeaderFields, AnExemptDealersRateIsRefusedOnlyWhenItIsTyped) {
  // The rate is stored with the order and has not gone through the box, so passing through must
  // leave the 1.5 alone; a typed 2 is refused and becomes 0.
  edit(OrderKind::WorkOrder, "EXEMPT", [](const OpenOrder& made) { made.header().set(ftaxrate2, 1.5); });
  passThrough("City Tax");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(order->header()[ftaxrate2], 1.5);

  user.fill("City Tax", "2");
  EXPECT_THAT(user.answer("Tax Rates"), testing::StartsWith("This dealer is Tax Exempt."));
  EXPECT_EQ(order->header()[ftaxrate2], 0);
}

TEST_F(HeaderFields, ASecondFirmsDiscountAboveItsLimitIsCappedOnlyWhenItIsTyped) {
  // The second firm's dealer is a copy of DEMO under another number, so the limit found below
  // comes with the number and not with other data of the dealer.
  Row rarev = desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO")->copy();
  rarev.set(kxdlr::fdealerno, "RAREV");
  desk.session.table(kxdlr::table).append(rarev);
  edit(OrderKind::Quote, "RAREV", [](const OpenOrder& made) { made.header().set(fqarn5dis, 68); });
  user.press(Key::F9);
  passThrough("5000");
  EXPECT_FALSE(user.message());
  EXPECT_EQ(order->header()[fqarn5dis], 68);

  // The stored 68 is above the limit of 67 as well, yet it stood as long as the box was just
  // passed through. The typed 68.5 is cut to 67, not put back to 68.
  user.fill("5000", "68.5");
  EXPECT_EQ(user.answer("Invalid Discount"), "The discount cannot be greater than 67.00.");
  EXPECT_EQ(order->header()[fqarn5dis], 67);
}

TEST_F(HeaderFields, TheServiceListShowsItsCodesFirst) {
  edit(OrderKind::WorkOrder, "DEMO", [](const OpenOrder& made) { made.header().set(fservorder, "N"); });
  EXPECT_EQ(user.text("Service"), "N");
  // Picked by its description, but shown in the box and stored in the header by its code S.
  user.pick("Service", "Standard Service Order");
  EXPECT_EQ(order->header()[fservorder], "S");
  EXPECT_EQ(user.text("Service"), "S");
}

}  // namespace
}  // namespace rvde
