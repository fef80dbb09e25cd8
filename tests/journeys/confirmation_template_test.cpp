/*
 * Edits a dealer's delivery template through the form, on a pending order row and on the master
 * table. The first test follows a save that is refused, then completed, and its copy into the
 * dealer's master row; the others open the form on a buffered table and check that Save & Exit and
 * Cancel & Exit act on the whole table.
 */
#include "documents/ui/confirmation_template.h"

#include <gtest/gtest.h>

#include "orders/acknowledgement_channels.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/acknowledgement_tables.h"
#include "schema/send_templates.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(ConfirmationTemplateJourney, TheListsAreCheckedAgainstTheChannelsBeforeSaving) {
  Workstation desk(sample::Kind::Plant);
  User user;
  desk.prompts.screen = &user.prompts();
  Table& pending = acknowledgementTable(desk.session, pendconf::table);
  Row row = pending.append();
  row.set(pendconf::fdealerno, "DEMO2");
  row.set(pendconf::fwkorderno, "200300");
  // 101 leaves Fax unticked; ticking it below turns the value into 111.
  row.set(pendconf::fconaction, 101);
  row.set(pendconf::fto, "buyer@demo2.example");
  row.set(pendconf::ftxtnumber, "5550100197@texts.example");

  // Starts as true so that the false expected at the end must come from the call.
  bool updateAll = true;
  user.start(
      [&] { updateAll = dealerconfirmationtemplate(desk.session, pending, row, TemplateTable::Pendconf); });
  user.shot("confirmation_template");
  EXPECT_FALSE(user.canUse("Fax # ( One fax number per line )"));
  user.check("Fax");
  // Refused, as Fax is ticked with no number yet; the form stays open for the number to be filled
  // in.
  user.click("Save & Exit");
  EXPECT_EQ(
      user.answer("Dealer Confirmation Template"),
      "You must enter at least one email address, one fax number and one text number when selecting \"All\" "
      "as the confirmation delivery method.");
  user.fill("Fax # ( One fax number per line )", "555-010-0199");
  user.check("Update the Dealer Master Confirmation Template");
  user.click("Save & Exit");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(updateAll);
  EXPECT_EQ(row[pendconf::fconaction], 111);
  // Ticking the update box has carried the choice and the fax number over to the dealer's own
  // template.
  const Row master =
      acknowledgementTable(desk.session, contemp::table).find(contemp::FDEALERNO, "DEMO2").value();
  EXPECT_EQ(master[contemp::fconaction], 111);
  EXPECT_EQ(trim(master[contemp::ffaxnumber]), "555-010-0199");
}

/// A master template opened from the dealer search sits in a buffered table together with whatever else the
/// search left pending there; the form's buttons store or drop all of it.
struct MasterTemplateJourney : testing::Test {
  MasterTemplateJourney() {
    desk.prompts.screen = &user.prompts();
    templates.setBuffered(true);
    other.set(contemp::fdealerno, "DEMO3");
    row.set(contemp::fdealerno, "DEMO2");
    row.set(contemp::fconaction, 1);
    row.set(contemp::fto, "buyer@demo2.example");
    user.start([&] { dealerconfirmationtemplate(desk.session, templates, row, TemplateTable::Contemp); });
  }

  Workstation desk{sample::Kind::Plant};
  User user;
  Table& templates = acknowledgementTable(desk.session, contemp::table);
  // Both rows are appended while the members are built, ahead of the constructor's body that fills
  // them.
  Row other = templates.append();
  Row row = templates.append();
};

TEST_F(MasterTemplateJourney, StaysOnTopOfTheOtherWindows) {
  EXPECT_TRUE(user.form().isOnTop());
  // The fixture does not stop the user, so a test has to leave the form itself.
  user.click("Cancel & Exit");
}

TEST_F(MasterTemplateJourney, SaveAndExitCommitsEveryPendingChangeOfTheTable) {
  user.click("Save & Exit");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(templates.hasPendingChanges()) << "the other dealer's appended template is stored as well";
  // Having nothing pending would also follow from a discard; the stored row shows that the change
  // was kept.
  EXPECT_TRUE(templates.stored(other).has_value());
}

TEST_F(MasterTemplateJourney, CancelAndExitDiscardsEveryPendingChangeOfTheTable) {
  user.click("Cancel & Exit");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(templates.hasPendingChanges()) << "the other dealer's appended template is dropped as well";
}

}  // namespace
}  // namespace rvde
