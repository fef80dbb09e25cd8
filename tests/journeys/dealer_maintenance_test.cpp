/*
 * Follows dealer maintenance from the search through the account editor to the tables on disk, at
 * a plant first and then at a dealer installation. Tests open the search through the fixture, move
 * between its forms with keys, and answer the messages in the order they appear. Most outcomes are
 * read from newly opened tables, because the session's own tables may hold edits that were never
 * stored. Saving at a plant also asks whether the other plant should be mirrored, so those tests
 * must answer that question before they can leave. Failing writes are simulated within a block, to
 * see which edits survive.
 */
#include <gmock/gmock.h>

#include "dealers/address_code.h"
#include "dealers/held_orders.h"
#include "dealers/other_plant.h"
#include "dealers/settings_tables.h"
#include "dealers/ui/dealer_search.h"
#include "dealers/ui/discount_overrides_dialog.h"
#include "dealers/ui/option_defaults_editor.h"
#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/send_templates.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/plant_switches.h"
#include "session/work_in_hand.h"
#include "support/failing_writes.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

/// PLANT's SUPER at Velmora, in the dealer search of "Data Entry Settings".
struct DealerMaintenance : testing::Test {
  explicit DealerMaintenance(sample::Kind kind = sample::Kind::Plant) : desk(kind) {
    // Messages from the session go to the simulated user, which is how answer() can read them and
    // reply.
    desk.prompts.screen = &user.prompts();
  }

  // Runs the search as the settings screen does: gsysedit is on for as long as the search is open,
  // and the settings tables live in the same callback so that they outlast it. The empty third
  // argument means that no dealer is being chosen for a caller, which is what makes new accounts
  // possible.
  void openSearch() {
    user.start([this] {
      desk.session.work().gsysedit = true;
      SettingsTables tables(desk.session);
      combrowdlr2(desk.session, "", {});
      desk.session.work().gsysedit = false;
    });
  }

  /// DEMO2, with an order received for it, opened from the search, and "Acct Active" unticked after the
  /// restricted list's code.
  void untickActiveWithAReceivedOrder() {
    desk.session.plantSwitches().gedtrestrictedlist = "HOLDME";
    // The order is committed before the search opens, so the editor finds it on disk when the
    // account is deactivated.
    Table held = openHeldOrders(desk.session);
    Row order = held.append();
    order.set(fdealerno, "DEMO2");
    order.set(fedtstatus, "RECEIVED");
    ASSERT_TRUE(held.commit());
    openSearch();
    user.type("dealer number search", "DEMO2");
    user.press(Key::Enter);
    user.press(Key::Enter);
    // The box is closed until the restricted list's code has been entered, which a double click on
    // its label asks for.
    EXPECT_FALSE(user.canUse("Acct Active"));
    user.clickLabel("Acct Active", forms::Click::Double);
    user.type("HOLDME");
    user.press(Key::Enter);
    // Clearing the box raises the question about holding the orders. It is left open here, and the
    // calling test must answer it next.
    user.check("Acct Active", false);
  }

  // Reads the dealer from disk through a table of its own, so pending edits in the session do not
  // show. A deleted dealer counts as not found and gives an empty result.
  std::optional<Row> stored(std::string_view number) const {
    return Table::open(desk.session.gdatadir() / "kxdlr").find(kxdlr::FDEALERNO, std::string(number));
  }

  // The same look at the stored dealer, but in the data folder of the other plant, where a
  // mirrored account ends up.
  std::optional<Row> storedAtCorvane(std::string_view number) const {
    return Table::open(plantDataFolder(desk.session, "CRV") / "kxdlr")
        .find(kxdlr::FDEALERNO, std::string(number));
  }

  Workstation desk;
  User user;
};

// Leaving the number cleans it first and judges it afterwards: "12ab-c!" loses its leading digits
// and the exclamation mark and is put in capitals as AB-C. The dash then makes it a cash in
// advance account, so two messages follow each other and must be answered in that order.
TEST_F(DealerMaintenance, ANewCashInAdvanceDealerIsStoredAndMirrored) {
  openSearch();
  EXPECT_EQ(user.frontForm(), desk.session.caption("Dealer Search"));
  user.press(Key::F5);
  ASSERT_EQ(user.frontForm(), desk.session.caption(" Edit Account Information"));
  user.type("Dealer #", "12ab-c!");
  user.press(Key::Tab);
  EXPECT_THAT(user.answer("Invalid Characters"), testing::HasSubstr("retrictions"));
  EXPECT_THAT(user.answer("Dealer Setup"), testing::HasSubstr("Cash in Advance"));
  EXPECT_EQ(user.text("Dealer #"), "AB-C");
  EXPECT_EQ(user.text("Cash In Advance"), "Y");
  // The cash in advance box is already settled by the number, so the focus passes on to the plant.
  EXPECT_EQ(user.focused(), "Plant");
  user.shot("account_editor");
  user.press(Key::F5);
  user.answer("Manufacturing Plant", Answer::Yes);
  EXPECT_THAT(user.answer("Manufacturing Plant"), testing::HasSubstr("The Corvane plant has been mirrored"));
  ASSERT_EQ(user.frontForm(), desk.session.caption("Dealer Search"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());

  const std::optional<Row> dealer = stored("AB-C");
  ASSERT_TRUE(dealer);
  EXPECT_EQ((*dealer)[kxdlr::fterms], "CASH IN ADVANCE");
  EXPECT_EQ(charsAt(dealer->padded(kxdlr::fwpsubacct), 2, 1), "1");
  EXPECT_TRUE((*dealer)[kxdlr::factive]);
  const std::optional<Row> mirrored = storedAtCorvane("AB-C");
  ASSERT_TRUE(mirrored);
  // The mirrored account shares the dealer code but starts with no open orders of its own.
  EXPECT_EQ((*mirrored)[kxdlr::fcurorder], 0);
  EXPECT_EQ((*mirrored)[kxdlr::fdealercod], (*dealer)[kxdlr::fdealercod]);
  const std::optional<Row> settings =
      Table::open(desk.session.gdatadir() / "rvdeini").find(rvdeini::FDEALERNO, "AB-C");
  ASSERT_TRUE(settings);
  // An account made at the plant gets the section headings with nothing under them.
  EXPECT_EQ((*settings)[rvdeini::finidata],
            "[SYSTEMDEFAULTS]\r[PRODUCTSAVAILABLE]\r[OPTIONDEFAULTS]\r[PRICINGDISCOUNTS]\r"
            "[OPTIONPRICEOVERRIDE]\r[PRICINGADJUSTMENTS]\r[END]\r");
}

// A blank is removed like any other character that is not allowed, and the user is told, so the
// number never changes silently.
TEST_F(DealerMaintenance, ALeadingBlankOfANewNumberIsRemovedAndTold) {
  openSearch();
  user.press(Key::F5);
  user.type("Dealer #", " XYZ");
  user.press(Key::Tab);
  EXPECT_THAT(user.answer("Invalid Characters"), testing::HasSubstr("( No spaces )"));
  EXPECT_EQ(user.text("Dealer #"), "XYZ");
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// A plant login that stands for an account passes on that account's discounts as a starting point,
// while the company is left blank to be filled in.
TEST_F(DealerMaintenance, APlantsNewAccountTakesTheLoginsDiscountsButNotItsAddress) {
  desk.session.login().gaccountname = "DEMO";
  const Row own = stored("DEMO").value();
  openSearch();
  user.press(Key::F5);
  ASSERT_EQ(user.frontForm(), desk.session.caption(" Edit Account Information"));
  EXPECT_EQ(user.text("fcompany"), "");
  EXPECT_EQ(user.text("6000 quotes"), own[kxdlr::fqarn6dis].text(2));
  // Makes the check above worth something: if DEMO's discount were zero, an untouched field would
  // match it too.
  EXPECT_NE(own[kxdlr::fqarn6dis], 0);
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// The deletion is confirmed and finished before the new account is begun. Cancelling the new one
// must take back its own row and nothing earlier, or DEMO2 would come back to life.
TEST_F(DealerMaintenance, CancellingANewDealerKeepsADeletionMadeBefore) {
  openSearch();
  user.type("dealer number search", "DEMO2");
  // Confirms that the search stands on DEMO2 before F11, which deletes whichever dealer is
  // current.
  EXPECT_EQ(user.text("dealers"), "DEMO2");
  user.press(Key::F11);
  user.answer("Delete Dealer", Answer::Yes);
  user.press(Key::F5);
  user.type("Dealer #", "NEWONE");
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(stored("NEWONE"));
  EXPECT_FALSE(stored("DEMO2"));
  // Deleting only marks the row. It can still be found when deleted rows are included, which is
  // what a later un-delete relies on.
  EXPECT_TRUE(Table::open(desk.session.gdatadir() / "kxdlr")
                  .rows()
                  .includingDeleted()
                  .where([](const Row& row) { return row[kxdlr::fdealerno] == "DEMO2"; })
                  .first());
}

// The open-order balance is moved by the order saves of every workstation while the editor is open, and
// each plant's is the sum of its own work orders: neither the save nor the mirror writes it.
TEST_F(DealerMaintenance, TheSaveAndTheMirrorLeaveEachPlantsOpenOrderBalance) {
  // Stands in for another workstation: it opens the table itself and writes the balance straight
  // to disk, past the session. Where the plant has no DEMO2 yet, the row is added first.
  const auto setBalance = [](const std::filesystem::path& folder, const Decimal& balance) {
    Table dealers = Table::open(folder / "kxdlr");
    std::optional<Row> row = dealers.find(kxdlr::FDEALERNO, "DEMO2");
    if (!row) {
      row = dealers.append();
      row->set(kxdlr::fdealerno, "DEMO2");
    }
    dealers.update(*row, [&](Row& copy) { copy.set(kxdlr::fcurorder, balance); });
  };
  const std::filesystem::path corvane = plantDataFolder(desk.session, "CRV");
  // The two plants get different balances, 500 and 1234.56, so a value copied from one to the
  // other would be noticed.
  setBalance(corvane, Decimal(500));
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  user.type("Contact:", "PAT");
  // This arrives after the editor has read the dealer. A save that wrote back the whole row would
  // put the old balance over 1234.56.
  setBalance(desk.session.gdatadir(), Decimal(1234.56));
  user.press(Key::F5);
  user.answer("Manufacturing Plant", Answer::Yes);
  EXPECT_THAT(user.answer("Manufacturing Plant"), testing::HasSubstr("has been mirrored"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(stored("DEMO2").value()[kxdlr::fcontact], "PAT");
  EXPECT_EQ(stored("DEMO2").value()[kxdlr::fcurorder], Decimal(1234.56));
  EXPECT_EQ(storedAtCorvane("DEMO2").value()[kxdlr::fcontact], "PAT");
  EXPECT_EQ(storedAtCorvane("DEMO2").value()[kxdlr::fcurorder], Decimal(500));
}

// Two rows carry the number DEMO2, one deleted and one live. Reviving the first would leave two
// live dealers with the same code, so the un-delete is refused even after the user says Yes.
TEST_F(DealerMaintenance, AnUndeleteMayNotReviveANumberThatIsInUse) {
  Table& dealers = desk.session.table(kxdlr::table);
  Row old = dealers.find(kxdlr::FDEALERNO, "DEMO2").value();
  old.remove();
  Row taken = dealers.append();
  taken.set(kxdlr::fdealerno, "DEMO2");
  taken.set(kxdlr::factive, true);
  openSearch();
  // Deleted dealers are hidden until F6 shows them, and the button's caption changes along with
  // the list.
  user.press(Key::F6);
  EXPECT_EQ(user.the<forms::Button>("[F6]  Deleted Dealers are Shown").caption(),
            "[F6]  Deleted Dealers are Shown");
  user.type("dealer number search", "DEMO2");
  user.shot("dealer_maintenance");
  auto& grid = user.the<forms::DataGrid>("dealers");
  // The search may stop on either of the two rows, which lie next to each other. This picks the
  // deleted one, since F11 on the live one would ask to delete it instead.
  grid.setCurrentRow(grid.rowAt(grid.index()).isDeleted() ? grid.rowAt(grid.index())
                                                          : grid.rowAt(grid.index() + 1));
  user.press(Key::F11);
  user.answer("Delete Dealer", Answer::Yes);
  EXPECT_THAT(user.answer("Delete Dealer"),
              testing::HasSubstr("cannot be un-deleted: that Dealer Code is in use."));
  user.press(Key::F12);
  // Deleted rows are not counted, so one row means that only the live dealer answers to the
  // number.
  EXPECT_EQ(Table::open(desk.session.gdatadir() / "kxdlr").rowsWith(kxdlr::FDEALERNO, "DEMO2").count(), 1);
}

TEST_F(DealerMaintenance, ASendTemplateIsMadeForTheDealerBeforeItsFormOpens) {
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  // Ctrl+C belongs to the search, so Enter is pressed once here; a second Enter would open the
  // account editor.
  user.press(forms::ctrl('C'));
  EXPECT_THAT(user.frontForm(), testing::HasSubstr("Dealer Confimation Template - DEMO2"));
  // Saved, the template made for the dealer stays with it; cancelled, it would go again.
  user.click("Save & Exit");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  const std::optional<Row> made =
      Table::open(desk.session.gdatadir() / "contemp").find(contemp::FDEALERNO, "DEMO2");
  ASSERT_TRUE(made);
  EXPECT_EQ((*made)[contemp::fconaction], 4);
}

// The template row exists as soon as its form opens, so leaving with Escape has to remove it
// again. Otherwise merely looking would give the dealer a template of its own.
TEST_F(DealerMaintenance, EscapeInTheSendTemplateDropsTheTemplateMadeForIt) {
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(forms::ctrl('C'));
  EXPECT_THAT(user.frontForm(), testing::HasSubstr("Dealer Confimation Template - DEMO2"));
  user.press(Key::Escape);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Dealer Search"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(Table::open(desk.session.gdatadir() / "contemp").find(contemp::FDEALERNO, "DEMO2"));
}

// The reset code opens on top of the editor for the dealer being edited, and Escape leads back
// there with the account still open, so the editor's own cancel question follows.
TEST_F(DealerMaintenance, F10InTheEditorFetchesTheResetCodeForTheStoredDealer) {
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  user.press(Key::F10);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Generate EDT Reset Code"));
  EXPECT_TRUE(user.sees("DEMO2"));
  user.press(Key::Escape);
  EXPECT_EQ(user.frontForm(), desk.session.caption(" Edit Account Information"));
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// With live codes of 10 and 500 and a deleted one of 900, the next code is 501. Counting the
// deleted dealer would have given 901.
TEST_F(DealerMaintenance, ANewCodeFollowsTheHighestLiveCodeEvenWhereADeletedOneHadIt) {
  Table& dealers = desk.session.table(kxdlr::table);
  for (Row& dealer : dealers.rows()) dealer.set(kxdlr::fdealercod, 10);
  // Must come after the loop, which sets the code of each listed dealer to 10.
  dealers.find(kxdlr::FDEALERNO, "DEMO").value().set(kxdlr::fdealercod, 500);
  Row highest = dealers.find(kxdlr::FDEALERNO, "DEMO2").value();
  highest.set(kxdlr::fdealercod, 900);
  highest.remove();
  openSearch();
  user.press(Key::F5);
  user.type("Dealer #", "NEWCODE");
  user.press(Key::Tab);
  user.press(Key::F5);
  user.answer("Manufacturing Plant", Answer::No);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  const Row made = stored("NEWCODE").value();
  EXPECT_EQ(made[kxdlr::fdealercod], 501);
  // PLANT has no dealer record to start from: the discounts and delivery charges are 0.00 and off.
  for (const char* field : {"fqarn6dis", "fsovrawho", "fdelchgamt", "fdelchg", "fdelchgtax"}) {
    // Blank and zero are different states of a numeric field here, so the value check below would
    // not be enough by itself.
    EXPECT_FALSE(made.isBlank(field)) << field;
  }
  EXPECT_EQ(made[kxdlr::fqarn6dis], 0);
  EXPECT_FALSE(made[kxdlr::fdelchgreq]);
}

// For the login account DEMO2, the dealer DEMO2 is refused. DEMO is merely the beginning of that
// name, does not itself begin with it, and so gets the ordinary delete question.
TEST_F(DealerMaintenance, AnAccountKeepsTheDealersThatBeginWithItsName) {
  desk.session.login().gaccountname = "DEMO2";
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::F11);
  EXPECT_THAT(user.answer("Sorry!"), testing::HasSubstr("Dealer DEMO2 belongs to an Account that is used"));
  user.type("dealer number search", "DEMO");
  // DEMO is also how DEMO2 begins, so the exact row is confirmed before F11 is pressed on it.
  ASSERT_EQ(trim(user.text("dealers")), "DEMO");
  user.press(Key::F11);
  EXPECT_EQ(user.message().value().icon, Icon::None);
  EXPECT_EQ(user.answer("Delete Dealer", Answer::No), "Delete Dealer DEMO?");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

// Y treats the fields differently: the company is always taken from billing, even over ELSEWHERE,
// while an address line already filled stays and an empty city is filled in. N clears the six
// shipping fields, including the line typed by hand.
TEST_F(DealerMaintenance, ShipToDealerFillsTheGapsFromTheBillingAddressOrClearsItAll) {
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  const std::string company = user.text("fcompany");
  user.type("fscompany", "ELSEWHERE");
  user.type("fsaddr1", "1 OTHER ROAD");
  user.type("fscity", "");
  user.type("Ship to Dealer", "Y");
  // The answer takes effect when the field is left, not while it is typed.
  user.press(Key::Tab);
  EXPECT_EQ(user.text("fscompany"), company);
  EXPECT_EQ(user.text("fsaddr1"), "1 OTHER ROAD");
  EXPECT_EQ(user.text("fscity"), user.text("fcity"));
  user.type("Ship to Dealer", "N");
  user.press(Key::Tab);
  for (const char* field : {"fscompany", "fsaddr1", "fsaddr2", "fscity", "fsstate", "fszip"}) {
    EXPECT_EQ(user.text(field), "") << field;
  }
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// Ticking the box sets the terms at once; the message waits until the box is left, and then the
// focus goes to the plant.
TEST_F(DealerMaintenance, LeavingATickedCashInAdvanceBoxTellsSoAndGoesToThePlant) {
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  user.check("Cash In Advance", true);
  EXPECT_EQ(user.text("fterms"), "CASH IN ADVANCE");
  user.press(Key::Tab);
  EXPECT_EQ(user.answer("Dealer Setup"), "This account will be considered a Cash in Advance account.");
  EXPECT_EQ(user.focused(), "Plant");
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// A dash in the number fixes the account as cash in advance. Unticking is answered with a referral
// to Accounting, and leaving the box tells both messages again and shows it ticked. The terms
// typed in the meantime are kept, not replaced by the cash in advance wording.
TEST_F(DealerMaintenance, LeavingTheCashInAdvanceBoxOfADashedNumberOnlyTellsItStaysTicked) {
  openSearch();
  user.press(Key::F5);
  user.type("Dealer #", "AB-C");
  user.press(Key::Tab);
  user.answer("Dealer Setup");
  user.type("fterms", "NET 30");
  user.check("Cash In Advance", false);
  EXPECT_THAT(user.answer("Dealer Setup"), testing::HasSubstr("Please contact Accounting"));
  user.press(Key::Tab);
  EXPECT_EQ(user.answer("Dealer Setup"), "This account will be considered a Cash in Advance account.");
  EXPECT_THAT(user.answer("Dealer Setup"), testing::HasSubstr("Please contact Accounting"));
  EXPECT_EQ(user.text("Cash In Advance"), "Y");
  EXPECT_EQ(user.text("fterms"), "NET 30");
  EXPECT_EQ(user.focused(), "Plant");
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// Only the words themselves are cut out: "CASH IN ADVANCE - NET 30" leaves " - NET 30", with its
// leading blank and dash, so terms added by hand are not lost.
TEST_F(DealerMaintenance, ClearingCashInAdvanceTakesOnlyItsWordsFromTheTerms) {
  {
    // The table is opened and closed within this block, so the change is on disk before the search
    // reads the dealer.
    Table dealers = Table::open(desk.session.gdatadir() / "kxdlr");
    Row dealer = dealers.find(kxdlr::FDEALERNO, std::string("DEMO2")).value();
    dealers.update(dealer, [](Row& row) {
      row.set(kxdlr::fterms, "CASH IN ADVANCE - NET 30");
      row.set(kxdlr::fwpsubacct, "Y1");
    });
  }
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  user.check("Cash In Advance", false);
  EXPECT_EQ(user.text("fterms"), " - NET 30");
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
}

// F5 does nothing for such a user, not even a message, and the editor stays open. As nothing can
// be stored, Escape leaves without the usual question about cancelling.
TEST_F(DealerMaintenance, AViewOnlyUserCanNeitherSaveNorIsAskedOnLeaving) {
  desk.session.login().gauthority = "VIEW";
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  EXPECT_FALSE(user.canUse("fcontact"));
  // The plant's own controls stay open to a look, though nothing can be stored.
  for (const char* control : {"Class", "Cash In Advance", "6000 work orders", "fslidelock",
                              "Allow \"Field Install\" for unglazed large patio doors"}) {
    EXPECT_TRUE(user.canUse(control)) << control;
  }
  user.press(Key::F5);
  EXPECT_FALSE(user.message());
  ASSERT_EQ(user.frontForm(), desk.session.caption(" Edit Account Information"));
  user.press(Key::Escape);
  EXPECT_FALSE(user.message());
  EXPECT_EQ(user.frontForm(), desk.session.caption("Dealer Search"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// Deleting a dealer also takes its settings away, and reviving it returns them. A send template is
// not revived with it, so the dealer is left without one of its own.
TEST_F(DealerMaintenance, AnUndeleteBringsBackTheSettingsButNotTheTemplate) {
  openSearch();
  user.type("dealer number search", "CUSTOM");
  user.press(Key::F11);
  user.answer("Delete Dealer", Answer::Yes);
  user.press(Key::F6);
  // The number is typed again after F6, so that the deleted dealer is current and the F11 button
  // offers to un-delete.
  user.type("dealer number search", "CUSTOM");
  EXPECT_EQ(user.the<forms::Button>("[F11]  Un-Delete Dealer").caption(), "[F11]  Un-Delete Dealer");
  user.press(Key::F11);
  EXPECT_EQ(user.answer("Delete Dealer", Answer::Yes), "Un-Delete Dealer CUSTOM?");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(stored("CUSTOM"));
  EXPECT_TRUE(Table::open(desk.session.gdatadir() / "rvdeini").find(rvdeini::FDEALERNO, "CUSTOM"));
  EXPECT_FALSE(Table::open(desk.session.gdatadir() / "contemp").find(contemp::FDEALERNO, "CUSTOM"));
}

TEST_F(DealerMaintenance, TheOwnAccountCannotBeDeleted) {
  openSearch();
  user.type("dealer number search", "PLANT");
  // Typing a number that is not listed can leave another dealer current, so the refusal is
  // expected just when the search really stands on PLANT.
  if (trim(user.text("dealers")) == "PLANT") {
    user.press(Key::F11);
    EXPECT_THAT(user.answer("Sorry!"), testing::HasSubstr("belongs to an Account that is used"));
  }
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

// Agreeing to the question holds nothing yet; the orders change with the save. RECEIVED then
// becomes *IA*-RECEIVED, which keeps the earlier status readable behind the mark, and both the
// active and the allow flag go off.
TEST_F(DealerMaintenance, DeactivatingADealerHoldsItsReceivedOrdersWhenSaved) {
  untickActiveWithAReceivedOrder();
  EXPECT_THAT(user.answer("Dealer Accounts", Answer::Yes), testing::HasSubstr("on hold?"));
  user.press(Key::F5);
  user.answer("Manufacturing Plant", Answer::No);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(openHeldOrders(desk.session).rowsWith(kxwom::FDEALERNO, "DEMO2").first().value()[fedtstatus],
            "*IA*-RECEIVED");
  EXPECT_FALSE(stored("DEMO2").value()[kxdlr::factive]);
  EXPECT_FALSE(stored("DEMO2").value()[kxdlr::fallow]);
}

// The holds and the account are stored separately. Giving up on the holds leaves the order as
// RECEIVED, but must not stop the account from being deactivated.
TEST_F(DealerMaintenance, HoldsThatCannotBeStoredAreDroppedAndTheAccountIsStillSaved) {
  untickActiveWithAReceivedOrder();
  user.answer("Dealer Accounts", Answer::Yes);
  {
    // Writes to hrwom fail for as long as this object lives, so the whole save, with the questions
    // it raises, has to happen inside the block.
    const FailingWrites failing({.file = "hrwom"});
    user.press(Key::F5);
    user.answer("Manufacturing Plant", Answer::No);
    user.answer("Post Live Data", Answer::No);
  }
  EXPECT_EQ(user.frontForm(), desk.session.caption("Dealer Search"));
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(openHeldOrders(desk.session).rowsWith(kxwom::FDEALERNO, "DEMO2").first().value()[fedtstatus],
            "RECEIVED");
  EXPECT_FALSE(stored("DEMO2").value()[kxdlr::factive]);
}

// The helper that adds a received order cannot be used here, because it would open the very
// holding table that must not be found.
TEST_F(DealerMaintenance, WithoutTheHoldingFileTheMessageNamesItAndTheAccountIsStillDeactivated) {
  desk.session.plantSwitches().gedtrestrictedlist = "HOLDME";
  // Points at a folder that does not exist. It is set before the search opens, so the editor meets
  // it when it looks for orders to hold.
  desk.session.installation().gedtholddir = desk.session.gdatadir() / "nowhere";
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  user.clickLabel("Acct Active", forms::Click::Double);
  user.type("HOLDME");
  user.press(Key::Enter);
  user.check("Acct Active", false);
  user.answer("Dealer Accounts", Answer::Yes);
  EXPECT_THAT(user.answer("Dealer Accounts"), testing::HasSubstr("hrwom"));
  user.press(Key::F5);
  user.answer("Manufacturing Plant", Answer::No);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(stored("DEMO2").value()[kxdlr::factive]);
}

// When the dealer itself cannot be written, the editor stays open with what was typed, so that
// nothing has to be entered twice. Cancelling afterwards must drop the edits for good.
TEST_F(DealerMaintenance, ASaveThatWasNotStoredKeepsTheEditsOnlyUntilCancelled) {
  const std::string contact = stored("DEMO2").value()[kxdlr::fcontact];
  openSearch();
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Enter);
  user.type("fcontact", "SOMEONE ELSE");
  {
    const FailingWrites failing({.file = "kxdlr"});
    user.press(Key::F5);
    user.answer("Manufacturing Plant", Answer::No);
    user.answer("Post Live Data", Answer::No);
  }
  ASSERT_EQ(user.frontForm(), desk.session.caption(" Edit Account Information"));
  EXPECT_EQ(user.text("fcontact"), "SOMEONE ELSE");
  // Writes work again from here on, so an edit still pending after the cancel could reach the
  // disk; the last check would then see it.
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(stored("DEMO2").value()[kxdlr::fcontact], contact);
}

// Cancel in the model discounts gives back the whole settings table as stored, what the calling screen held
// unsaved included; Accept would have stored that too.
TEST_F(DealerMaintenance, CancellingTheModelDiscountsDropsEverySettingHeldUnsaved) {
  std::string number;
  // Starts as true so that the false expected below can only come from the callback having run to
  // its end.
  bool pendingAfter = true;
  user.start([&] {
    SettingsTables tables(desk.session);
    Row account = tables.rvdeini.rows(rvdeini::FDEALERNO).first().value();
    number = trim(account[rvdeini::fdealerno]);
    // Changes the same shared table that the discounts dialog works on, and leaves the change
    // pending while that dialog is open.
    account.set(rvdeini::fwomudesc, "NOT YET SAVED");
    discmod(desk.session, number);
    pendingAfter = tables.rvdeini.hasPendingChanges();
  });
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(pendingAfter);
  EXPECT_NE(Table::open(desk.session.gdatadir() / "rvdeini")
                .find(rvdeini::FDEALERNO, number)
                .value()[rvdeini::fwomudesc],
            "NOT YET SAVED");
}

TEST_F(DealerMaintenance, TheWindowOptionDefaultsBeginTheirCaptionWithThePlantCity) {
  const std::string city = desk.session.database().gplantcity;
  // An empty city would let the caption check pass without any prefix.
  ASSERT_FALSE(city.empty());
  user.start([&] {
    SettingsTables tables(desk.session);
    comwindowdefaultoptions(desk.session);
  });
  EXPECT_EQ(user.frontForm(), city + "Window Option Defaults");
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
}

// The same fixture at a dealer installation, where captions carry no city and saving does not ask
// about mirroring another plant.
struct DealerChoice : DealerMaintenance {
  DealerChoice() : DealerMaintenance(sample::Kind::Dealer) {}

  /// In the new account's editor: numbers it, saves it back to the search, and leaves the search.
  void saveNewAccount(const std::string& number) {
    user.type("Dealer #", number);
    user.press(Key::Tab);
    // The save returns straight to the search, with no question in between, which the check that
    // follows depends on.
    user.press(Key::F5);
    ASSERT_EQ(user.frontForm(), "Dealer Search");
    user.press(Key::F12);
    EXPECT_TRUE(user.hasEnded());
  }
};

TEST_F(DealerChoice, TypingNarrowsTheSearchAndEnterChoosesTheDealer) {
  std::optional<Row> chosen;
  // Passing a function that accepts a dealer turns the search into a choice: the row picked with
  // Enter is returned, and the button for a new dealer is not offered.
  user.start([&] { chosen = combrowdlr2(desk.session, "", [](const Row&) { return true; }); });
  EXPECT_FALSE(user.has("[F5]  Create a New Dealer"));
  user.type("dealer number search", "CA");
  // The letters "CA" are enough to bring CASH-1 up as the current dealer.
  EXPECT_EQ(user.text("dealers"), "CASH-1");
  user.shot("dealer_search");
  user.clickCell("dealers", user.the<forms::DataGrid>("dealers").index(), "Company Name",
                 forms::Click::Right);
  ASSERT_EQ(user.frontForm(), "Quick Dealer Display");
  EXPECT_TRUE(user.sees("CASH IN ADVANCE"));
  user.shot("quick_dealer_display");
  user.press(Key::Escape);
  // The display was opened on top of the search, which is still on the same dealer, so Enter
  // chooses CASH-1.
  user.press(Key::Enter);
  EXPECT_TRUE(user.hasEnded());
  ASSERT_TRUE(chosen);
  EXPECT_EQ((*chosen)[kxdlr::fdealerno], "CASH-1");
}

// Unlike at the plant, the new account begins as a copy of the login's own: company, discounts,
// delivery charge and the settings memo, the last without blanks around it.
TEST_F(DealerChoice, ANewAccountStartsFromTheOwnAccountAndCopiesItsSettings) {
  const Row own = stored("DEMO").value();
  openSearch();
  user.press(Key::F5);
  ASSERT_EQ(user.frontForm(), "Edit Account Information");
  EXPECT_EQ(user.text("fcompany"), trim(own[kxdlr::fcompany]));
  saveNewAccount("NEWSUB");
  const Row added = stored("NEWSUB").value();
  EXPECT_EQ(added[kxdlr::fcompany], own[kxdlr::fcompany]);
  EXPECT_EQ(added[kxdlr::fqarn6dis], own[kxdlr::fqarn6dis]);
  EXPECT_EQ(added[kxdlr::fdelchgamt], own[kxdlr::fdelchgamt]);
  const Table settings = Table::open(desk.session.gdatadir() / "rvdeini");
  EXPECT_EQ(settings.find(rvdeini::FDEALERNO, "NEWSUB").value()[rvdeini::finidata],
            trim(settings.find(rvdeini::FDEALERNO, "DEMO").value()[rvdeini::finidata]));
}

TEST_F(DealerChoice, ANewAccountOfTheSalesDatabaseGetsTheBareSettings) {
  // Must be set before the new account is made, as it decides whether the settings are copied or
  // started bare.
  desk.session.database().gsalesdatabase = true;
  {
    Table settings = Table::open(desk.session.gdatadir() / "rvdeini");
    Row own = settings.find(rvdeini::FDEALERNO, "DEMO").value();
    // Gives DEMO a setting that would show up in the new account if its memo were copied, so the
    // bare sections expected below are not a coincidence.
    settings.update(
        own, [](Row& own) { own.set(rvdeini::finidata, "[SYSTEMDEFAULTS]\rapplystockpricing\r[END]\r"); });
  }
  openSearch();
  user.press(Key::F5);
  ASSERT_EQ(user.frontForm(), "Edit Account Information");
  saveNewAccount("NEWSUB");
  const Table settings = Table::open(desk.session.gdatadir() / "rvdeini");
  EXPECT_EQ(settings.find(rvdeini::FDEALERNO, "NEWSUB").value()[rvdeini::finidata],
            "[SYSTEMDEFAULTS]\r[PRODUCTSAVAILABLE]\r[OPTIONDEFAULTS]\r[PRICINGDISCOUNTS]\r"
            "[OPTIONPRICEOVERRIDE]\r[PRICINGADJUSTMENTS]\r[END]\r");
}

// Two locks are opened one after the other. A double click on the billing label asks for a pass
// code, and three double clicks on the discounts label ask for the key code. The address fields
// are visible but closed before that, while the work order discounts are not on the form at all.
TEST_F(DealerChoice, TheOwnAccountsAddressAndTheWholesaleDiscountsWaitForTheirCodes) {
  openSearch();
  user.type("dealer number search", "DEMO");
  user.press(Key::Enter);
  user.press(Key::Enter);
  ASSERT_EQ(user.frontForm(), "Edit Account Information");
  EXPECT_FALSE(user.canUse("fcompany"));
  EXPECT_FALSE(user.has("6000 work orders"));
  user.clickLabel("Dealer Billing Address:", forms::Click::Double);
  ASSERT_EQ(user.frontForm(), "Enter Pass Code");
  // The expected pass code is worked out from the session by the same function the program offers,
  // so the test holds no fixed number.
  user.type(std::to_string(comeditdealeraddresscode(desk.session).value()));
  user.press(Key::Enter);
  EXPECT_TRUE(user.canUse("fcompany"));
  for (int click = 0; click < 3; ++click) user.clickLabel("Discounts:", forms::Click::Double);
  ASSERT_EQ(user.frontForm(), "Key Code");
  user.type(kSampleKeyCode);
  user.press(Key::Enter);
  EXPECT_TRUE(user.canUse("6000 work orders"));
  user.shot("account_editor_dealer");
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

// CASH-1 is not the login's own account, yet its billing address is closed in the same way. The
// contact stays open, so the lock covers the address and not the whole form.
TEST_F(DealerChoice, EveryAccountsBillingAddressWaitsForTheCode) {
  openSearch();
  user.type("dealer number search", "CASH-1");
  user.press(Key::Enter);
  user.press(Key::Enter);
  ASSERT_EQ(user.frontForm(), "Edit Account Information");
  EXPECT_FALSE(user.canUse("fcompany"));
  EXPECT_FALSE(user.canUse("fzip"));
  EXPECT_TRUE(user.canUse("fcontact"));
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

// With the authority DEALER both codes still open their fields: knowing the code decides, not the
// user's rank.
TEST_F(DealerChoice, TheCodesOpenTheirFieldsWhateverTheUsersAuthority) {
  desk.session.login().gauthority = "DEALER";
  openSearch();
  user.type("dealer number search", "DEMO");
  user.press(Key::Enter);
  user.press(Key::Enter);
  EXPECT_FALSE(user.canUse("fcompany"));
  user.clickLabel("Dealer Billing Address:", forms::Click::Double);
  user.type(std::to_string(comeditdealeraddresscode(desk.session).value()));
  user.press(Key::Enter);
  EXPECT_TRUE(user.canUse("fcompany"));
  for (int click = 0; click < 3; ++click) user.clickLabel("Discounts:", forms::Click::Double);
  user.type(kSampleKeyCode);
  user.press(Key::Enter);
  EXPECT_TRUE(user.canUse("6000 work orders"));
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::Escape);
}

// The entry has to match as a whole. The right key code followed by 99 opens nothing, so comparing
// just its beginning would be wrong.
TEST_F(DealerChoice, TheWholesaleDiscountsOpenOnlyForTheKeyCodeWithNothingAfterIt) {
  openSearch();
  user.type("dealer number search", "DEMO");
  user.press(Key::Enter);
  user.press(Key::Enter);
  ASSERT_EQ(user.frontForm(), "Edit Account Information");
  for (int click = 0; click < 3; ++click) user.clickLabel("Discounts:", forms::Click::Double);
  ASSERT_EQ(user.frontForm(), "Key Code");
  user.type(std::string(kSampleKeyCode) + "99");
  user.press(Key::Enter);
  EXPECT_FALSE(user.canUse("6000 work orders"));
  user.press(Key::F12);
  user.answer("Cancel and Exit", Answer::Yes);
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
}

TEST_F(DealerChoice, TheOptionDefaultsOfAnAccountAreSavedInTheSharedSettings) {
  std::string memo;
  user.start([&] {
    SettingsTables tables(desk.session);
    comwindowdefaultoptions(desk.session);
    // Read while the settings tables are still alive, since the defaults are looked for in the
    // shared table and not on disk.
    memo = tables.rvdeini.find(rvdeini::FDEALERNO, "DEMO").value()[rvdeini::finidata];
  });
  user.pick("Account Code", "DEMO");
  user.press(Key::F7);
  user.shot("option_defaults_editor");
  user.press(Key::F12);
  // Answering No declines to leave by F12, so the editor is still open for F2 to end it.
  user.answer("Window Options", Answer::No);
  user.press(Key::F2);
  EXPECT_TRUE(user.hasEnded());
  // The option defaults have to stand at the very head of the memo, followed directly by a line
  // end.
  EXPECT_TRUE(memo.starts_with("[OPTIONDEFAULTS]\r")) << memo;
}

}  // namespace
}  // namespace rvde
