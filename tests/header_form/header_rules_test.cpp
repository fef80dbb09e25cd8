/*
 * Checks the rules that open, edit and save an order's header, and the settings, access and plant
 * rules that depend on it. The tests build a Workstation, take an order from it (many through
 * filledOrder, which also runs comnewwom with its dealer), set fields on its rows and call a rule.
 * Results are read back from the rows, the session or the recorded prompts. Where a rule works on
 * stored records, the order is saved first, so that it has something to start from.
 */
#include <gmock/gmock.h>

#include "dealers/low_e_default.h"
#include "documents/contact_check.h"
#include "header_form/primary_page.h"
#include "orders/edit_session.h"
#include "orders/new_order.h"
#include "orders/order_dealer.h"
#include "orders/order_opening.h"
#include "plant/delivery_charge.h"
#include "plant/plant_codes.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::HasSubstr;

// comnewwom takes the order's dealer, so the order must already have one when newOrder returns.
// The reference is to the order the desk handed out, so callers keep the desk in scope.
OpenOrder& filledOrder(Workstation& desk, OrderKind kind = OrderKind::WorkOrder) {
  OpenOrder& order = desk.newOrder(kind);
  comnewwom(order, *order.dealer());
  return order;
}

// One order runs through the whole test, so each step starts from the charge the last one left. A
// missing charge gets the default, or the dealer's standing terms where there are some. A charge
// already there is kept without an alert, and an exempt address takes it off.
TEST(DeliveryCharge, FollowsTheShipToAddressAndTheDealersTerms) {
  Workstation desk;
  const OpenOrder& order = filledOrder(desk);
  Row& header = order.header();
  // Runs the two rules in the order the test relies on: the address is checked for exemption, then
  // the charge is judged. The answer is the alert alone, so changes to the charge are read from
  // the header.
  const auto shipTo = [&](std::string_view street) {
    header.set(fshiptodlr, false);
    header.set(fsaddr1, street);
    validateexemptdeliverychargeaddress(order);
    return validatedeliverycharges(order);
  };
  EXPECT_EQ(shipTo("1420 Cannery-Road."), std::nullopt);
  EXPECT_EQ(shipTo("75 Drydock Avenue"), DeliveryAlert::DefaultApplied)
      << "the exempt list minds letter case";
  header.set(fdelchgamt, 200);
  EXPECT_EQ(shipTo("9 MILL LANE"), std::nullopt);
  EXPECT_EQ(header[fdelchgamt], 200);
  // The trailing full stop does not spoil the match. This charge goes without an alert, whereas
  // the dealer's standing charge further down goes with Removed.
  EXPECT_EQ(shipTo("75 DRYDOCK AVENUE."), std::nullopt);
  EXPECT_FALSE(header[fdelchg]);
  // The exempt address names no second line, so any second line begins with its own.
  header.set(fsaddr2, "DOOR 3");
  EXPECT_EQ(shipTo("75 DRYDOCK AVENUE"), std::nullopt);
  EXPECT_TRUE(order.state().gqualifiedexemptaddress);
  header.set(fsaddr2, "");

  Row dealer = *order.dealer();
  dealer.set(kxdlr::fdelchg, true);
  dealer.set(kxdlr::fdelchgamt, 125);
  dealer.set(kxdlr::fdeltaxamt, 8.5);
  EXPECT_EQ(shipTo("9 MILL LANE"), DeliveryAlert::StandingApplied);
  EXPECT_EQ(header[fdeltaxamt], 8.5);
  header.set(fdelchgmup, 10);
  EXPECT_EQ(shipTo("1420 CANNERY ROAD"), DeliveryAlert::Removed);
  EXPECT_EQ(header[fdelchgamt], 0);
  EXPECT_EQ(header[fdelchgmup], 10);

  header.set(fservorder, "S");
  EXPECT_EQ(shipTo("9 MILL LANE"), std::nullopt);
}

// The list holds one entry a line, parted by carriage returns, and a blank line between two
// entries is passed over. Ten digits pass with brackets and hyphens, eleven pass with a leading 1,
// and a leading 2 is told as a country code fault. The check answers true where no fault is
// expected.
TEST(ContactCheck, NamesTheFaultOfTheLastWrongLine) {
  struct Case {
    ContactKind kind;
    const char* list;
    const char* fault;
  };
  using enum ContactKind;
  for (const Case& each : {
           Case{Email, "a@b.example\r\rc.d@e.example", nullptr},
           Case{Email, "a..b@c.example", "email address"},
           Case{Email, "a b@c.example", "email address"},
           Case{Email, "a.b@example", "email address"},
           Case{Fax, "(123) 456-7890\r1-123-456-7890", nullptr},
           Case{Fax, "456-7890\r2-123-456-7890", "country code"},
           Case{Fax, "123-456-789O", "numbers only"},
           Case{Fax, "---", "appear to be incorrect"},
       }) {
    RecordedPrompts prompts;
    EXPECT_EQ(evaluateemailfaxdata(prompts, each.list, each.kind), !each.fault) << each.list;
    ASSERT_EQ(prompts.messages.size(), each.fault ? 1 : 0) << each.list;
    if (each.fault) {
      EXPECT_THAT(prompts.messages[0].text, HasSubstr(each.fault));
    }
  }
}

TEST(PrimaryPage, TheProductionDatesHaveTheirCalendarsOnlyAtAPlant) {
  using Attachment = forms::LineBox::Attachment;
  for (const auto& [kind, attachment] : {std::pair{sample::Kind::Plant, Attachment::Calendar},
                                         std::pair{sample::Kind::Dealer, Attachment::None}}) {
    Workstation desk(kind);
    const header_form::PrimaryPage page(filledOrder(desk));
    for (const forms::DateBox* date :
         {&page.requiredDate, &page.deliveryDate, &page.squarePaintDate, &page.linealPaintDate}) {
      EXPECT_EQ(date->style().attachment, attachment);
    }
  }
}

// The new line goes at the end of the option section, just before the next heading, and ends in a
// bare carriage return, while the line ends already there stay as they were. The heading is found
// in mixed case. Without such a section, one is put in before [END].
TEST(LowEDefault, JoinsTheOptionDefaultsAndKeepsTheRest) {
  EXPECT_EQ(withLowEDefault("[OptionDefaults]\r\nfargon=t{}[]()\r\n[PRICINGDISCOUNTS]\r\nx=5\r\n"),
            "[OptionDefaults]\r\nfargon=t{}[]()\r\nflowe=270{}[]()\r[PRICINGDISCOUNTS]\r\nx=5\r\n");
  EXPECT_EQ(withLowEDefault("[PRICINGDISCOUNTS]\rx=5\r[END]"),
            "[PRICINGDISCOUNTS]\rx=5\r[OPTIONDEFAULTS]\rflowe=270{}[]()\r[END]\r");
  EXPECT_THAT(withLowEDefault(""),
              testing::StartsWith("[OPTIONDEFAULTS]\rflowe=270{}[]()\r[SYSTEMDEFAULTS]\r"));
}

TEST(LowEDefault, GoesToTheListedAccountsAndThoseThatBeginWithOne) {
  for (const auto& [dealer, joins] : {std::pair{"VORHAND", true}, {"VORHAND2", true}, {"VORHAN", false}}) {
    SCOPED_TRACE(dealer);
    Workstation desk;
    const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    order.header().set(fdealerno, dealer);
    ensureLowEDefault(order);
    // The order's dealer decides whether the default is added, but it is stored in the settings of
    // DEMO, whichever dealer the order names.
    const Row settings = *desk.session.table(rvdeini::table).find(rvdeini::FDEALERNO, "DEMO");
    EXPECT_EQ(occursIn("flowe=270{}[]()", settings[rvdeini::finidata]), joins);
  }
}

TEST(OrderOpening, StoresItsMarksAtOnceButRespectsNoPreserve) {
  Workstation desk(sample::Kind::Sales);
  for (const bool noPreserve : {false, true}) {
    const OpenOrder& order = filledOrder(desk);
    order.header().set(fsalesman, "REP12");
    order.header().set(fnopresv, noPreserve);
    Row line = desk.addLine(order);
    line.set(fpreserve, false);
    desk.save(order);

    openOrder(order);
    // Drops pending edits, so the marks read below are those that openOrder stored. The preserve
    // mark depends on fnopresv; the other two are written in both passes.
    order.tables().revert();
    EXPECT_EQ(line[fpreserve], !noPreserve);
    EXPECT_EQ(order.header()[fsalesman], "REP12OSALES");
    EXPECT_EQ(order.header()[ftaxcode], "None");
  }
}

TEST(OrderOpening, ThePricingLockLastsWhileAScheduledOrderIsBatched) {
  Workstation desk(sample::Kind::Plant);
  const OpenOrder& order = filledOrder(desk);
  Row& header = order.header();
  Row line = desk.addLine(order);
  line.set(fbdate, Date(2026, 3, 9));
  line.set(favailbat, 0);
  header.set(fcompldate, Date(2026, 3, 24));
  header.set(feshpdate, Date(2026, 3, 26));
  // The same order goes round with its lock as the last pass left it. The second 2 shows that
  // reopening keeps a lock already set, and 99 that the lock is cleared once the priority no
  // longer holds it.
  for (const int priority : {2, 2, 99}) {
    header.set(fpriority, priority);
    desk.save(order);
    openOrder(order);
    closeOrder(order);
    EXPECT_EQ(header[fackreq], priority == 2);
  }
}

TEST(OrderSaving, AnUnscheduledOrderLosesItsDatesAndItsInvoicesFollowIt) {
  Workstation desk(sample::Kind::Plant);
  desk.logIn("PLANT", "STAFF");
  const OpenOrder& order = filledOrder(desk);
  desk.save(order);
  Row invoice = desk.session.table(kxinv::table).append();
  invoice.set(fwkorderno, order.number());
  invoice.set(kxinv::finvamttx, 1000);

  ASSERT_EQ(beginEdit(order, EditingForm::Header), EditStart::Started);
  order.header().set(fcompldate, Date(2026, 3, 24));
  order.header().set(feshpdate, Date(2026, 3, 26));
  order.header().set(ftaxrate1, 8.123);
  ASSERT_TRUE(saveOrder(order, {}));
  // The test gives the order no priority, so it is saved with 999, and the feshpdate entered above
  // is blanked again.
  EXPECT_EQ(order.header()[fpriority], 999);
  EXPECT_TRUE(order.header()[feshpdate].isBlank());
  EXPECT_EQ(order.header()[fdistrib], "");
  desk.session.table(kxinv::table).refresh(invoice);
  // The rate is used as a fraction of three decimals: 8.123 percent becomes 0.081, and 1000 x
  // 0.081 is 81, not 81.23.
  EXPECT_EQ(invoice[kxinv::ftaxamt1], 81);
}

/// A saved rate change reaches the order's invoices: a changed rate with its tax on the stored taxable
/// amount, an unchanged one not at all, and nothing of the taxes of a dealer who pays none.
TEST(OrderSaving, InvoicesTakeOnlyChangedRatesAndNoneForAnExemptDealer) {
  for (const bool exempt : {false, true}) {
    Workstation desk(sample::Kind::Plant);
    desk.logIn("PLANT", "STAFF");
    const OpenOrder& order = filledOrder(desk);
    order.header().set(ftaxrate2, 2);
    desk.save(order);
    Table& dealers = desk.session.table(kxdlr::table);
    Row dealer = dealers.find(kxdlr::FDEALERNO, order.dealerNumber()).value();
    dealers.update(dealer, [&](Row& row) { row.set(kxdlr::ftaxexempt, exempt); });
    Row invoice = desk.session.table(kxinv::table).append();
    invoice.set(fwkorderno, order.number());
    invoice.set(kxinv::finvamttx, 500);
    invoice.set(ftaxrate2, 2);
    // Not 2 percent of 500.00, which would be 10.00: had the unchanged rate been worked out again,
    // this 7.77 would be gone.
    invoice.set(kxinv::ftaxamt2, Decimal(7.77));

    ASSERT_EQ(beginEdit(order, EditingForm::Header), EditStart::Started);
    order.header().set(ftaxrate1, Decimal(6.25));
    ASSERT_TRUE(saveOrder(order, {}));
    desk.session.table(kxinv::table).refresh(invoice);
    EXPECT_EQ(invoice[ftaxrate1], exempt ? 0 : Decimal(6.25)) << exempt;
    EXPECT_EQ(invoice[kxinv::ftaxamt1], exempt ? 0 : Decimal(31.5)) << exempt;  // 500.00 x 0.063
    EXPECT_EQ(invoice[kxinv::ftaxamt2], Decimal(7.77)) << exempt;
    EXPECT_EQ(invoice[kxinv::fdealerno], order.dealerNumber()) << exempt;
  }
}

TEST(OrderDealer, RestrictionsAreASubAccountsOwnAndElseTheLoginAccounts) {
  Workstation desk;
  // The rule leaves its answer in the login rather than returning it, so each call overwrites the
  // last one.
  const auto restrictionsFor = [&](std::string_view dealer) {
    getdealeraccessrestrictions(desk.session, dealer);
    return desk.session.login().gdealeraccessrestrictions;
  };
  EXPECT_EQ(restrictionsFor("NODISC"), "@DISC");
  desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO")->set(kxdlr::rc, "@calc");
  EXPECT_EQ(restrictionsFor("NODISC"), "@CALC");
  EXPECT_EQ(restrictionsFor("DEMO2"), "");
  // A master account that begins with the login account, in any case, makes the dealer a sub-account.
  desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "NODISC")->set(kxdlr::fmstracct, "demo1");
  EXPECT_EQ(restrictionsFor("NODISC"), "@DISC");
}

TEST(OrderDealer, AWorkOrderGoesToDealersWhoseNumberOrMasterBeginsWithTheLogin) {
  Workstation desk;
  const OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row dealer = *desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO2");
  const auto offeredAs = [&](std::string_view number, std::string_view master) {
    dealer.set(kxdlr::fdealerno, number);
    dealer.set(kxdlr::fmstracct, master);
    return isOfferedAsDealer(order, dealer);
  };
  EXPECT_TRUE(offeredAs("DEMO2", ""));
  // Blanks before a master account are ignored. Unlike the sub-account rule above, this one minds
  // letter case, and a shorter number such as DEM does not begin with DEMO.
  EXPECT_TRUE(offeredAs("NODISC", " DEMO"));
  EXPECT_TRUE(offeredAs("NODISC", "DEMO9"));
  EXPECT_FALSE(offeredAs("DEM", "DEM"));
  EXPECT_FALSE(offeredAs("demo2", ""));
}

TEST(OrderDealer, TaxCodesApplyToAStateThatBeginsWithWashingtonsCode) {
  Workstation desk(sample::Kind::Plant);
  const OpenOrder& order = filledOrder(desk);
  // The code is put back before each call, because a state outside the rule has it cleared. The
  // match minds letter case, so wa does not count.
  const auto codesFor = [&](std::string_view state) {
    order.header().set(fsstate, state);
    order.header().set(ftaxcode, "1701");
    return validatefglacct(order);
  };
  EXPECT_EQ(codesFor("WA"), TaxCodes::Apply);
  EXPECT_EQ(codesFor("WASHINGTON"), TaxCodes::Apply);
  EXPECT_EQ(order.header()[ftaxcode], "1701");
  EXPECT_EQ(codesFor("OR"), TaxCodes::DoNotApply);
  EXPECT_EQ(order.header()[ftaxcode], "");
  EXPECT_EQ(codesFor("wa"), TaxCodes::DoNotApply);
}

TEST(PlantCodes, AnOrderIsLockedOnlyWhereItsPlantDiffersFromThisOne) {
  Workstation dealer;
  Workstation plant(sample::Kind::Plant);
  const auto isLocked = [](Workstation& desk, std::string_view made) {
    const OpenOrder& order = filledOrder(desk);
    order.header().set(fmfgplant, made);
    desk.addLine(order).set(fmfgplant, made);
    return isMadeAtOtherPlant(order);
  };
  // A dealer's database has no plant code of its own, so its orders name no other plant.
  EXPECT_FALSE(isLocked(dealer, "CRV"));
  EXPECT_TRUE(isLocked(plant, "CRV"));
  EXPECT_FALSE(isLocked(plant, "VLM"));
  EXPECT_FALSE(isLocked(plant, ""));
}

TEST(PlantCodes, ItemsAreListedByPlantAndSortAsText) {
  Workstation desk(sample::Kind::Plant);
  const OpenOrder& order = filledOrder(desk);
  // Item 10 sorts between 1 and 2 because the numbers are compared as text. Lines without a plant
  // code fall to the order's owner, VLM, which leaves item 3 alone under CRV.
  for (const int item : {1, 2, 3, 10}) {
    Row line = desk.addLine(order);
    line.set(fitemno, item);
    line.set(fmfgplant, item == 3 ? "CRV" : "");
  }
  EXPECT_EQ(buildmfgstatus(order), "Order Owner: VLM - Manufacturing Assingment:\rVLM: - 1 10 2\rCRV: - 3");
}

}  // namespace
}  // namespace rvde
