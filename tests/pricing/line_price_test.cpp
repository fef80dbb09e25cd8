// When a line is priced, what is stored, and what the user is told.

#include <gtest/gtest.h>

#include "platform/os/machine.h"
#include "pricing/price_breakdown.h"
#include "pricing/pricing_run.h"
#include "pricing_desk.h"
#include "schema/kxwin.h"
#include "session/current_line.h"
#include "session/dealer_rules.h"
#include "session/option_defaults.h"
#include "session/program_version.h"

namespace rvde {
namespace {

// The net size of 47.5 by 35.5 is priced from the 48 by 36 book entry. The ten rows add up to
// 1020.78 for one window; the 2 in each row is the line's quantity and does not multiply the
// price.
TEST(LinePrice, AWindowWithGridsPaintAndTwoLocksIsStoredWithItsBreakdown) {
  PricingDesk desk;
  desk.order.header().set(fnopresv, false);
  const Row line = desk.line({"3121", 47.5, 35.5, 2}, {{fgrid, "C"},
                                                       {fgridcode, "160"},
                                                       {fgridcount, 2},
                                                       {faccy, "Q1NO"},
                                                       {flcktyp, "CM2"},
                                                       {fpreserve, true}});
  EXPECT_EQ(desk.price(line), 1020.78);
  desk.save(desk.order);

  // Reading through a second workstation proves that the values were saved and are not just held
  // by the first one.
  Workstation other = desk.another();
  const Row stored = *other.tables().line(line[fserialno]);
  EXPECT_EQ(stored[fpricebd],
            "Book List Price ( Used Width then Height ) ( 48.0000 by 36.0000 ),2,400.00\r"
            "Paint Exterior Q1 ( Book List Price 400.00 x 0.6050 = 242.00 ),2,242.00\r"
            "Paint Setup Fee  =  158.00,2,158.00\r"
            "Paint Handling Assessment ( 10.00 Net / 0.4000),2,25.00\r"
            "Preserve ( 20.35 Net / 0.4000 ),2,50.88\r"
            "Grids Price - Flat ( 40.00 x 2.00 ),2,80.00\r"
            "Grids Upcharge - Non-Flat and/or dual color - 50.00% of Flat Grid Price,2,40.00\r"
            "2 Locks - User Selected ( 4.00 / 0.4000 x 1 Sash ),2,10.00\r"
            "L-Support $1/FT ( 3.9600 Net / 0.4000),2,9.90\r"
            "May 17 2021 Price Increase ( 2.0000 Net / 0.4000),2,5.00\r");
  EXPECT_EQ(stored[fretail], 1020.78);
  EXPECT_EQ(stored[fpresvcost], 20.35);
  EXPECT_EQ(stored[fdiscount], 60);
  EXPECT_EQ(desk.order.header()[foever], gprogramversion);
  EXPECT_EQ(desk.order.currentLine().gretail, 1020.78);
  // Paint alone is 242 + 158 + 25 = 425: the finish, the setup fee and the handling.
  EXPECT_EQ(comcalcprice(desk.order, line, {.paintOnly = true}), 425);
  EXPECT_FALSE(line.isPending()) << "the same price again is no change";
}

// The option holds back the price and its memo but not everything: the discount goes from 10 to
// 60, and the order's breakdown is replaced by the rows just computed. A caller that wants the
// line untouched has to price a copy.
TEST(LinePrice, DoNotPostKeepsThePriceButRewritesTheDiscount) {
  PricingDesk desk;
  const Row line = desk.line({}, {{fretail, 77}, {fdiscount, 10}, {fpricebd, "old,1,77.00\r"}});
  EXPECT_EQ(comcalcprice(desk.order, line, {.doNotPost = true}), 405);
  EXPECT_EQ(line[fretail], 77);
  EXPECT_EQ(line[fpricebd], "old,1,77.00\r");
  EXPECT_EQ(line[fdiscount], 60);
  EXPECT_EQ(desk.order.group<PriceBreakdown>().rows().size(), 2u);
}

TEST(LinePrice, EachAdderGoesByItsOwnDiscount) {
  PricingDesk desk;
  // The rule's 75 leaves a net share of 0.25, so the option's net 4 becomes 16 and the dated
  // increase's net 2 becomes 8.
  desk.order.group<DealerRules>().gpricingdiscounts = {{"qarn3", 75, "31*"}};
  Row line = desk.line({}, {{fvstop, "T"}});
  EXPECT_EQ(desk.price(line), 400 + 16 + 8);

  // Options take the manual discount, and the dated increases still the line's.
  line.set(fdiscadj, 50);
  EXPECT_EQ(desk.price(line), 400 + 8 + 8);

  // The rule has to go first, so that the header's percentage decides. At 100 percent no net share
  // is left to divide by, and the adders add nothing.
  desk.order.group<DealerRules>() = {};
  desk.order.header().set(ftevko4dis, 100);
  EXPECT_EQ(desk.price(desk.line({}, {{fvstop, "T"}})), 400);
}

TEST(LinePrice, SomeLinesAnswerZeroAndKeepTheirPrice) {
  PricingDesk desk;
  for (const FieldValues& values :
       {FieldValues{{fnocostrsn, "Sample"}}, {{fline, "DRENT"}}, {{fmodelno, "LITE"}}}) {
    const Row line = desk.line({}, values);
    // The old price is set after the line is made, and it must survive: the answer of 0 means that
    // the line is not charged, not that 0 is stored.
    setFields(line, {{fretail, 77}});
    EXPECT_EQ(comcalcprice(desk.order, line), 0);
    EXPECT_EQ(line[fretail], 77);
  }
  // This priority stops the price from being stored, but the line's discount is still refreshed to
  // 60.
  desk.order.header().set(fpriority, 77);
  const Row warranty = desk.line({}, {{fretail, 77}});
  EXPECT_EQ(comcalcprice(desk.order, warranty), 0);
  EXPECT_EQ(warranty[fretail], 77);
  EXPECT_EQ(warranty[fdiscount], 60);
}

// A width of 0 is different from a line that is held at no cost: the amounts left from an earlier
// pricing are wiped along with the answer of 0.
TEST(LinePrice, AMissingSizeClearsTheAmounts) {
  PricingDesk desk;
  const Row line = desk.line({"3121", 0, 36}, {{fretail, 77}, {fupchgamt, 5}, {fnetaddon, 6}});
  EXPECT_EQ(desk.price(line), 0);
  EXPECT_EQ(line[fupchgamt] + line[fnetaddon], 0);
}

TEST(LinePrice, APlantOrderFromBeforeTheIncreaseKeepsItsPriceUnlessForced) {
  PricingDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  // This is one day before the increase of 04/25/2022, so the stored 77 is answered instead of the
  // computed 405.
  plant.order.header().set(forddate, Date(2022, 4, 24));
  const Row line = plant.line({}, {{fretail, 77}});
  EXPECT_EQ(comcalcprice(plant.order, line), 77);
  EXPECT_EQ(plant.price(line), 77);
  // Two pricings give a single message. The check is an ASSERT because the next one indexes the
  // first message and must not run on an empty list.
  ASSERT_EQ(plant.prompts.titles(), Texts{"Order Adjustments"});
  EXPECT_TRUE(
      plant.prompts.messages[0].text.starts_with("This order was submitted on 04/24/2022 which is prior to "
                                                 "the last price increase dated 04/25/2022.\r\r"));
  EXPECT_EQ(plant.price(line, {.force = true}), 405);

  // A machine listed in this setting prices the old order afresh without being forced.
  plant.session.settings().set("gdevelopmentmachines", machineName());
  EXPECT_EQ(plant.price(plant.line()), 405);
}

// Quiet changes only what the user sees: the stored price is kept just as in an ordinary pricing.
TEST(LinePrice, AQuietPricingOfAnOrderFromBeforeTheIncreaseKeepsItsPriceWithoutAMessage) {
  PricingDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  plant.order.header().set(forddate, Date(2022, 4, 24));
  const Row line = plant.line({}, {{fretail, 77}});
  EXPECT_EQ(comcalcprice(plant.order, line, {.quiet = true}), 77);
  EXPECT_EQ(line[fretail], 77);
  EXPECT_TRUE(plant.prompts.titles().empty()) << "a quiet pricing shows no message box";
}

TEST(LinePrice, AQuietPricingOfAnOrderFromBeforeTheIncreaseSpendsItsAdvisory) {
  PricingDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  plant.order.header().set(forddate, Date(2022, 4, 24));
  const Row line = plant.line({}, {{fretail, 77}});
  // The advisory is cleared whenever it is armed; a quiet pricing only keeps its box from being shown.
  EXPECT_EQ(comcalcprice(plant.order, line, {.quiet = true}), 77);
  // The second call is not quiet, yet it shows nothing, because the first one has already used the
  // advisory up.
  EXPECT_EQ(comcalcprice(plant.order, line), 77);
  EXPECT_TRUE(plant.prompts.titles().empty()) << "the advisory is shown once per arming at most";
}

TEST(LinePrice, AcknowledgedAndEarliestOrdersAnswerWhatIsStored) {
  PricingDesk plant(sample::Kind::Plant, OrderKind::WorkOrder);
  const Row line = plant.line({}, {{fretail, 77}, {fpricebd, "June 1, 2021,2,-77.00\r"}});
  plant.order.header().set(fackreq, true);
  EXPECT_EQ(comcalcprice(plant.order, line), 77);
  // The stored memo is read back into the order's breakdown without pricing anything. Quantity and
  // amount are the last two fields, so the comma in the date stays part of the text.
  EXPECT_EQ(plant.order.group<PriceBreakdown>().rows().at(0), (BreakdownRow{"June 1, 2021", 2, -77}));

  // An order with this version keeps its stored price even when forced. With the version blank,
  // force does get past the acknowledgement, and the line comes to 405.
  plant.order.header().set(fversion, "ORDER ENTRY");
  EXPECT_EQ(plant.price(line, {.force = true}), 77);
  plant.order.header().set(fversion, "");
  EXPECT_EQ(plant.price(line, {.force = true}), 405);
}

TEST(LinePrice, LinesThatNeedAGlassCostStayUnpriced) {
  PricingDesk desk;
  // No cost is at hand for this glass, so the answer is 0 rather than the old 77.
  EXPECT_EQ(desk.price(desk.line({"IGU", 30, 30}, {{fretail, 77}})), 0);
}

// The pull rail costs 8.12 on an SH screen and 12.25 on an SL one, on top of the same 6.30, while
// CSMT has 13.50 in all. The last case has no price and answers 0.
TEST(LinePrice, ScreensOrderedByThemselves) {
  const struct {
    const char* type;
    const char* mesh;
    Decimal width, height;
    bool rollers;
    Decimal net;
  } cases[] = {
      {"SH", "Reg Mesh", 23.2, 35, false, 6.30},
      {"SH", "Reg Mesh - with Pull Rail", 23.2, 35, false, 6.30 + 8.12},
      {"SL", "Reg Mesh - with Pull Rail", 23.2, 35, false, 6.30 + 12.25},
      {"CSMT", "Reg Mesh - with Pull Rail", 23.2, 35, false, 13.50},
      {"PD1580", "UV2 Mesh", 70, 80, true, 300.44},
      {"SH", "Pet Mesh", 24, 36, false, 0},
  };
  PricingDesk desk;
  // One accessory row serves all the cases, so each case sets every field that the price depends
  // on.
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  for (const auto& [type, mesh, width, height, rollers, net] : cases) {
    setFields(screen, {{fscreentyp, type},
                       {fmeshtype, mesh},
                       {fhorscrn, width},
                       {fverscrn, height},
                       {fuscrnroll, rollers}});
    EXPECT_EQ(comcalcprice(desk.order, screen), net) << type << ' ' << mesh;
    EXPECT_EQ(screen[fnetaddon], net);
  }

  setFields(screen, {{fmeshtype, "Reg Mesh"}, {fnetaddon, 3}});
  // In this order category the screen answers 0 and fnetaddon keeps its 3, unlike the unpriced
  // mesh above, where the 0 is written.
  desk.order.header().set(fordercat, "D");
  EXPECT_EQ(comcalcprice(desk.order, screen), 0);
  EXPECT_EQ(screen[fnetaddon], 3);
}

// The screen has no link to the window in its own fields here: the hold comes through the order's
// current line, which names the window by serial number. Whoever prices screens has to set that
// first, or the reason given on a previous window still counts.
TEST(LinePrice, AScreenIsHeldAtNoCostByTheWindowLineInHand) {
  PricingDesk desk;
  const Row window = desk.line({}, {{fnocostrsn, "Sample"}});
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  setFields(screen,
            {{fscreentyp, "SH"}, {fmeshtype, "Reg Mesh"}, {fhorscrn, 23.2}, {fverscrn, 35}, {fnetaddon, 3}});

  desk.order.currentLine().windowLineItem = window[fserialno];
  EXPECT_EQ(comcalcprice(desk.order, screen), 0);
  EXPECT_EQ(screen[fnetaddon], 3);

  // Another window line in hand, one without a reason, lets the screen be priced; its own reason holds it.
  desk.order.currentLine().windowLineItem = desk.line()[fserialno];
  EXPECT_EQ(comcalcprice(desk.order, screen), 6.30);
  screen.set(fnocostrsn, "Sample");
  screen.set(fnetaddon, 3);
  EXPECT_EQ(comcalcprice(desk.order, screen), 0);
  EXPECT_EQ(screen[fnetaddon], 3);
}

// For QARN3 both defaults fit and the later one wins, with the product line compared regardless of
// case. For TEVR4 only the default without a product line fits.
TEST(LinePrice, APseudoOptionTakesTheLastDefaultOfItsProductLine) {
  PricingDesk desk;
  desk.order.group<OptionDefaults>().goptiondefaults = {{"fspecpd", "a"}, {"fspecpd", "b", "qarn3"}};
  const pricing::PricingRun run(desk.order, desk.line(), {});
  EXPECT_EQ(run.specialoptions("fspecpd", "QARN3"), "b");
  EXPECT_EQ(run.specialoptions("fspecpd", "TEVR4"), "a");
}

// Rows end in a carriage return and amounts are cut to two decimals, so 20.0345 comes out as
// 20.03. Reading also accepts the other line endings, and a row without figures gets zeros. An
// empty breakdown is one blank row, both when written and when read from an empty memo.
TEST(PriceBreakdown, TheMemoKeepsCommasBlanksAndSigns) {
  PriceBreakdown breakdown;
  EXPECT_EQ(breakdown.memo(), ",0,0.00\r");
  breakdown.add({"June 1, 2021 ", 1200, 20.0345});
  breakdown.add({"   "});
  breakdown.add({"Less", 2, -27.42});
  const std::string memo = "June 1, 2021 ,1200,20.03\r   ,0,0.00\rLess,2,-27.42\r";
  EXPECT_EQ(breakdown.memo(), memo);
  EXPECT_EQ(PriceBreakdown::fromMemo(memo).memo(), memo);
  EXPECT_EQ(PriceBreakdown::fromMemo("a,1,2\r\nb\n").memo(), "a,1,2.00\rb,0,0.00\r");
  EXPECT_EQ(PriceBreakdown::fromMemo("").rows(), std::vector<BreakdownRow>(1));

  const std::string longRow = std::string(1100, 'x') + ",1,5.00\r";
  EXPECT_EQ(PriceBreakdown::fromMemo(longRow).memo(), longRow) << "a long row stays one row";
}

}  // namespace
}  // namespace rvde
