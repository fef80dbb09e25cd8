/*
 * Checks the screen order document at three levels: the rows made from an order, the text of the
 * PDF printed from them, and the banner line. The first two tests fill in screen fields on the
 * order's lines or units and run validatekxwds, which must succeed before screenOrderRows has
 * screen rows to print. The banner test needs no screens and reads only the order's header and
 * dealer. Every test builds its own desk and order, so no state passes between them.
 */
#include "documents/screen_order_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "platform/reports/report.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace w = kxwds;

TEST(ScreenOrderDocument, ItsRowsFollowTheItemsAndNameEachPiecesWindow) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.header().set(fspecscrn, "D");
  // Gives a unit everything its screen row is made from. Only the vent differs between the calls,
  // since the vent wording is part of what is compared below.
  const auto screened = [](Row unit, std::string_view vent) {
    unit.set(fscreen, "R");
    unit.set(fhorscrn, 22);
    unit.set(fverscrn, 34);
    unit.set(foperate, 1);
    unit.set(fventopn, vent);
    unit.set(fcolor, "AD");
  };
  Row mull = desk.addLine(order, {"3020", 96, 60});
  mull.set(fcolor, "BR");
  for (int unit = 1; unit <= 2; ++unit) screened(desk.addUnit(order, mull, {"3121", 48, 60}), "L");
  // Eight plain lines take items 2 to 9, which makes the T-bar line item 10. They yield no rows:
  // the four printed are the two units of item 1 and the two of item 10.
  for (int item = 2; item <= 9; ++item) desk.addLine(order);
  Row tbar = desk.addLine(order, {"3020", 96, 60});
  tbar.set(ftbar, true);
  screened(desk.addUnit(order, tbar, {"3121", 48, 60}), "2");
  screened(desk.addUnit(order, tbar, {"3121", 48, 60}), "");
  for (Row line : order.lines()) line.set(fmfgplant, desk.session.database().gplantcode);
  ASSERT_TRUE(validatekxwds(order.tables(), {order.number()}));
  // Blanks the colour of the first stored row only. Its unit was AD and its line BR, so the BR
  // expected below can come only from the line, while the second row still prints AD.
  screenRowsOf(order.tables(), order.number()).first()->set(w::fscreenclr, "");

  const Table rows = screenOrderRows(order.tables(), order.header());
  const std::vector<Row> printed = rows.rows().toVector();
  ASSERT_EQ(printed.size(), 4U);
  EXPECT_EQ(printed[0][fitemno], 1);
  EXPECT_EQ(printed[3][fitemno], 10);
  EXPECT_EQ(printed[0][fscreenclr], "BR") << "a piece without a colour takes its window line's";
  EXPECT_EQ(printed[1][screen_print::foptions],
            "22.0000   x   34.0000 / AD, 3/8 Stnrd Frame, Reg Mesh\r( 3121(2) / Slider / Vent Left )\r"
            "( Unit # 2 of a Mulled Window )");
  // Vent code 2 is spelled out as a centre vent sliding right. A T-bar piece carries the model of
  // its line, 3020, whereas the mulled piece above carries that of its own unit, 3121; the number
  // in brackets is the unit's.
  EXPECT_EQ(printed[2][screen_print::foptions],
            "22.0000   x   34.0000 / AD, 3/8 Stnrd Frame, Reg Mesh\r( 3020(1) / Slider / Vent Center - Slide "
            "Right )\r( Unit # 1 of a T-Bar  Window )");
}

TEST(ScreenOrderDocument, ItsOpeningShowsOnlyTheDeliveryFactsThatAreKnown) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row& header = order.header();
  header.set(fspecscrn, "D");
  header.set(fscdistrib, "NTH");
  header.set(fsceshp, Date(2027, 3, 12));
  Row line = desk.addLine(order);
  line.set(fscreen, "R");
  line.set(fhorscrn, 22);
  line.set(fverscrn, 34);
  line.set(fmfgplant, desk.session.database().gplantcode);
  ASSERT_TRUE(validatekxwds(order.tables(), {order.number()}));
  const ScratchFolder folder;
  // Builds and prints the report afresh at each call, and holds the header by reference, so
  // changes made to it between calls show up. The text is cut at the column headings; without
  // them, find returns npos and the whole text would be compared.
  const auto opening = [&] {
    reports::savePdf(screenOrderReport(screenOrderRows(order.tables(), header), ""), folder / "screens.pdf");
    const std::string text = pdfText(folder / "screens.pdf");
    return text.substr(0, text.find("Item Qty"));
  };

  const std::string bare = opening();
  EXPECT_THAT(bare, testing::HasSubstr("Route: NTH Est. Delivery: 03/12/2027"));
  for (const char* missing : {"Requested:", "Required:", "PO:", "Job:", "DELIVER SCREENS TO"}) {
    EXPECT_THAT(bare, testing::Not(testing::HasSubstr(missing))) << missing;
  }
  // The address brings in the delivery block, and the requested date takes its place between the
  // route and the estimated delivery.
  header.set(fscaddr, "8 DOCK ROAD");
  header.set(fsccustreq, Date(2027, 3, 10));
  const std::string addressed = opening();
  EXPECT_THAT(addressed, testing::HasSubstr("DELIVER SCREENS TO"));
  EXPECT_THAT(addressed, testing::HasSubstr("8 DOCK ROAD"));
  EXPECT_THAT(addressed, testing::HasSubstr("Route: NTH Requested: 03/10/2027 Est. Delivery: 03/12/2027"));
}

TEST(ScreenOrderDocument, AwayFromAPlantTheBannerIsTheDealersAndKeepsItsBarsWithoutOne) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  // The desk starts as a plant, so the flag is switched off to get the dealer's banner.
  desk.session.database().gplantdatabase = false;
  const std::optional<Row> dealer = order.dealer();
  ASSERT_TRUE(dealer);
  EXPECT_EQ(screenOrderBanner(order.tables(), order.header()),
            trim((*dealer)[kxdlr::fcompany]) + "    |    " + trim((*dealer)[kxdlr::faddr1]) +
                "    |    Phone:  " + trim((*dealer)[kxdlr::fphone]) +
                "    |    Fax:  " + trim((*dealer)[kxdlr::ffax]));
  // With no dealer to be found, the four values are empty but the bars and the Phone and Fax
  // labels stay.
  order.header().set(fdealerno, "NOSUCH");
  EXPECT_EQ(screenOrderBanner(order.tables(), order.header()), "    |        |    Phone:      |    Fax:  ");
}

}  // namespace
}  // namespace rvde
