/*
 * Exercises how validatekxwds keeps an order's screen pieces in step with its lines, and how
 * updatedskxwds hands the header's delivery values to them. The fixture's tests set the handling
 * in fspecscrn, give lines or units a screen, validate, and read the pieces again from the table.
 * A second validation is a step of its own: the first pass creates pieces and the next one checks
 * them, and keys, screen types and descriptions come out differently. The last two tests need no
 * order and check the functions for frame, mesh and colour from tables of cases.
 */
#include "deferred_screens/screen_pieces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "deferred_screens/screen_kinds.h"
#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace w = kxwds;

/// A plant's work order whose lines have screens.
class ScreenPieces : public testing::Test {
 protected:
  // The line is placed at this plant because, with handling B, a line with another plant or a
  // blank one gets no pieces.
  Row screenedLine(std::string_view model, int quantity, int operating, std::string_view screen = "R") {
    Row line = desk.addLine(order, {std::string(model), 36, 60, quantity});
    giveScreen(line, operating, screen);
    line.set(fmfgplant, plant());
    return line;
  }

  static void giveScreen(Row& unit, int operating, std::string_view screen) {
    unit.set(fscreen, screen);
    unit.set(fhorscrn, Decimal(23.5));
    unit.set(fverscrn, Decimal(35.25));
    unit.set(foperate, operating);
  }

  std::string plant() const { return desk.session.database().gplantcode; }

  // Call this again after validating, which adds and removes rows, instead of keeping an earlier
  // list.
  std::vector<Row> pieces() const { return screenRowsOf(order.tables(), order.number()).toVector(); }

  std::vector<std::string> texts(const TextField& field) const {
    std::vector<std::string> all;
    for (const Row& piece : pieces()) all.push_back(trim(piece[field]));
    return all;
  }

  // A failed ASSERT_TRUE returns from this helper alone; the test that called it carries on.
  void validate() const { ASSERT_TRUE(validatekxwds(order.tables(), {order.number()})); }

  std::string key(std::string_view rest) const { return order.number() + std::string(rest); }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
};

TEST_F(ScreenPieces, EachWindowGetsOnePiecePerOperatingSashAndKeepsThemInStep) {
  order.header().set(fspecscrn, "D");
  // Two lines without screens come first, so the screened line is item 3 and its number can be
  // recognised in the keys.
  desk.addLine(order);
  desk.addLine(order);
  Row line = screenedLine("4620", 3, 2);
  ASSERT_EQ(line[fitemno], 3);
  validate();

  // Three windows with two operating sashes make 3 x 2 = 6 pieces, each a row of quantity 1.
  ASSERT_EQ(pieces().size(), 6U);
  for (const Row& piece : pieces()) {
    EXPECT_EQ(piece[w::fqty], 1);
    EXPECT_EQ(piece[w::fserialno], line[fserialno]);
    EXPECT_EQ(piece[w::fserialno2], line[fserialno]);
    EXPECT_FALSE(piece.isPending());
    for (const FieldName field : {FieldName(w::fedireord), FieldName(w::fshipincl), FieldName(w::fshiplist)})
      EXPECT_FALSE(piece.isBlank(field)) << field.name() << " is written as 0 or false, not left blank";
  }
  // The count in the name is within one window, so it starts again at 1of2 for the next window.
  EXPECT_THAT(texts(w::fmodelunit), testing::ElementsAre("4620 (1of2)", "4620 (2of2)", "4620 (1of2)",
                                                         "4620 (2of2)", "4620 (1of2)", "4620 (2of2)"));
  EXPECT_THAT(texts(w::fwkoitm), testing::Each(key(".3.00-DS")));
  EXPECT_THAT(texts(w::fscreentyp), testing::Each("DH"));
  EXPECT_EQ(pieces()[0][w::fscreendim], "23.5000   x   35.2500");

  // Validating an unchanged order still rewrites the key: creation writes the item as 3.00, the
  // check as 3.0.
  validate();
  EXPECT_THAT(texts(w::fwkoitm), testing::Each(key(".3.0-DS")));

  // Two windows need 2 x 2 = 4 pieces, so the two surplus ones, which have not shipped, are
  // removed.
  line.set(fqty, 2);
  validate();
  EXPECT_EQ(pieces().size(), 4U);

  line.set(fscreen, "");
  validate();
  EXPECT_EQ(pieces().size(), 4U) << "an empty screen code keeps what it has";

  // N takes the pieces away, where the empty code just before left them alone.
  line.set(fscreen, "N");
  validate();
  EXPECT_TRUE(pieces().empty());
}

TEST_F(ScreenPieces, AShippedSurplusPieceStaysAndMissingOnesFollowTheLast) {
  order.header().set(fspecscrn, "B");
  Row line = screenedLine("4620", 1, 2);
  validate();
  line.set(fqty, 2);
  validate();
  EXPECT_THAT(texts(w::fmodelunit),
              testing::ElementsAre("4620 (1of2)", "4620 (2of2)", "4620 (1of2)", "4620 (2of2)"));
  // Quantity 1 needs two pieces, which makes the third and fourth surplus. The mark is on the
  // fourth alone, yet the third stays with it and the count remains four.
  pieces()[3].set(w::finvno, "SHIPPED");
  line.set(fqty, 1);
  validate();
  EXPECT_EQ(pieces().size(), 4U) << "a piece that left the plant is never taken back";
}

TEST_F(ScreenPieces, ALineMadeAtTheOtherPlantIsFollowedOnlyWhenItsScreensAreDeferred) {
  order.header().set(fspecscrn, "D");
  Row elsewhere = screenedLine("4620", 1, 1);
  // Picks whichever of the two codes is not this plant's own, so the line is elsewhere whatever
  // the sample plant is.
  elsewhere.set(fmfgplant, plant() == "VLM" ? "CRV" : "VLM");
  Row unplanned = screenedLine("4620", 1, 1);
  unplanned.set(fmfgplant, "");
  validate();
  EXPECT_EQ(pieces().size(), 2U);

  // The same two lines lose the pieces they already had once the handling is B, so a change of
  // handling removes pieces as well as stopping new ones.
  order.header().set(fspecscrn, "B");
  validate();
  EXPECT_TRUE(pieces().empty());
}

TEST_F(ScreenPieces, AUnitsPiecesCarryItsNumberBehindTheItemsPoint) {
  order.header().set(fspecscrn, "D");
  // Eleven fillers make the next line item 12, as two digits before the point change how the
  // checked key is cut. That line has no screen of its own, so the pieces come from its units.
  for (int filler = 1; filler < 12; ++filler) desk.addLine(order);
  Row line = desk.addLine(order, {"3020", 72, 60});
  line.set(fmfgplant, plant());
  std::vector<Row> units;
  for (int unit = 1; unit <= 2; ++unit) {
    units.push_back(desk.addUnit(order, line, {"3121", 36, 60}));
    giveScreen(units.back(), 1, "R");
  }
  validate();

  const std::vector<Row> all = pieces();
  ASSERT_EQ(all.size(), 2U);
  // Item 12 and unit 2 are joined around the point as 12.2, and the key made at creation writes
  // that with two decimals, 12.20.
  EXPECT_EQ(all[1][w::fitemno], Decimal(12.2));
  EXPECT_EQ(all[1][w::fwkoitm], key(".12.20-DS"));
  EXPECT_EQ(all[1][w::fmodelunit], "3121(2)");
  EXPECT_EQ(pieceItemNumber(12, 10), Decimal(12.1)) << "unit 10 reads as unit 1";
  EXPECT_EQ(pieceItemNumber(3, 12), Decimal(3.12));
  // In Verify mode the key of 12.2 loses the unit and keeps 12, while 1234 stays whole. The ending
  // follows the handling: BX for B, NO for N, DS for D.
  EXPECT_EQ(pieceKey("123456", Decimal(12.2), "B", PieceMode::Verify), "123456.12-BX");
  EXPECT_EQ(pieceKey("123456", 1234, "N", PieceMode::Verify), "123456.1234-NO");
  // A unit's piece has two serial numbers, the unit's own and that of the line it belongs to. For
  // a plain line both are the line's.
  EXPECT_EQ(all[1][w::fserialno], units[1][fserialno]);
  EXPECT_EQ(all[1][w::fserialno2], line[fserialno]);

  validate();
  EXPECT_EQ(pieces()[1][w::fwkoitm], key(".12-DS"));

  // The plain line in the first test kept its pieces on an empty screen code. Here no operating
  // sash is left either, and the piece goes.
  units[1].set(foperate, 0);
  units[1].set(fscreen, "");
  validate();
  EXPECT_EQ(pieces().size(), 1U);
}

TEST_F(ScreenPieces, APatioDoorsPanelsAreHandedAndItsScreenDescribed) {
  order.header().set(fspecscrn, "D");
  Row door = screenedLine("3842", 1, 2, "G");
  door.set(fventopn, "R");
  door.set(fuscrnroll, true);
  door.set(fscreenclr, "WH");
  validate();

  EXPECT_THAT(texts(w::fventopn), testing::ElementsAre("L", "R"));
  EXPECT_THAT(texts(w::fscreentyp), testing::Each("PD600"));
  // Creation gives a shorter description and type PD600; the check below adds the mesh and the
  // handing and changes the type to PD900.
  EXPECT_EQ(pieces()[0][w::fscrndesc], "WH, Mid-Extruded Frame, Upgraded Rollers") << "no mesh, no handing";
  EXPECT_EQ(pieces()[0][w::fprodtype], "DOOR");

  validate();
  EXPECT_THAT(texts(w::fscreentyp), testing::Each("PD900"));
  EXPECT_EQ(pieces()[1][w::fscrndesc], "WH, Mid-Extruded Frame, Reg Mesh, Upgraded Rollers, Handing Right");
}

TEST_F(ScreenPieces, APieceKeepsTheScreenColourAsItIsWorkedOut) {
  order.header().set(fspecscrn, "B");
  // A casement with hardware colour CH and no screen colour of its own has an adobe screen.
  Row casement = screenedLine("3411", 1, 1);
  casement.set(fmodelno, "4411");
  casement.set(faccy, "  LO");
  casement.set(fcaclr, "CH");
  casement.set(fscreenclr, "");
  validate();
  EXPECT_THAT(texts(w::fscreenclr), testing::ElementsAre("ADOBE"));
  EXPECT_THAT(texts(w::fscrndesc), testing::ElementsAre("ADOBE"));
  // The line has no screen colour, so the check has to work out ADOBE again; copying the line's
  // blank would wipe it from the piece.
  validate();
  EXPECT_THAT(texts(w::fscreenclr), testing::ElementsAre("ADOBE")) << "checked again";
}

TEST_F(ScreenPieces, DeliveryFallsBackToTheOrdersRouteAndTheDealersZip) {
  order.header().set(fspecscrn, "D");
  order.header().set(fdistrib, "NTH");
  // The blank screen route falls back to fdistrib. Both zips of the header are blanked, so the
  // dealer's is the one left to use.
  order.header().set(fscdistrib, "");
  order.header().set(fsczip, "");
  order.header().set(fszip, "");
  screenedLine("4620", 1, 1);
  validate();
  const std::optional<Row> dealer = order.dealer();
  ASSERT_TRUE(dealer);
  EXPECT_EQ(pieces()[0][w::fscdistrib], "NTH");
  EXPECT_EQ(pieces()[0][w::fsczip], trim((*dealer)[kxdlr::fzip]));
}

TEST_F(ScreenPieces, TheHeadersDeliveryReachesEveryPieceShippedOrNotAndIsStored) {
  order.header().set(fspecscrn, "D");
  screenedLine("4620", 1, 2);
  validate();
  // One piece is marked shipped to show that this update, unlike the trimming of surplus pieces,
  // does not pass over it.
  pieces()[0].set(w::fshipdate, Date(2026, 3, 1));
  order.header().set(fsceshp, Date(2026, 4, 2));
  order.header().set(fscshipnam, "NTH0402S-001");
  order.header().set(fdsorderno, "999");
  ASSERT_TRUE(updatedskxwds(order.tables(), order.header()));
  for (const Row& piece : pieces()) {
    EXPECT_EQ(piece[w::fsceshp], Date(2026, 4, 2));
    EXPECT_EQ(piece[w::fshipfname], "NTH0402S-001");
    EXPECT_EQ(piece[w::fdsorderno], "999");
  }
  // The call stores what it copies: neither the header nor the piece table is left with pending
  // changes.
  EXPECT_FALSE(order.header().isPending());
  EXPECT_FALSE(order.tables().screens().hasPendingChanges());
}

TEST_F(ScreenPieces, NothingIsFollowedAwayFromAPlantOrForNoOrder) {
  screenedLine("4620", 1, 1);
  order.header().set(fspecscrn, "B");
  // A blank order number and a database that is not a plant's both return true, so true means that
  // nothing failed, not that pieces were made.
  ASSERT_TRUE(validatekxwds(order.tables(), {""}));
  EXPECT_TRUE(pieces().empty());
  desk.session.database().gplantdatabase = false;
  ASSERT_TRUE(validatekxwds(order.tables(), {order.number()}));
  EXPECT_TRUE(pieces().empty());
}

TEST_F(ScreenPieces, AListOfNoOrderLeavesPendingPiecesUnstored) {
  order.header().set(fspecscrn, "D");
  screenedLine("4620", 1, 1);
  validate();
  // The validation above leaves its pieces stored, so a change is made after it to have something
  // pending.
  pieces()[0].set(w::fnotes, "held back");
  ASSERT_TRUE(validatekxwds(order.tables(), {""}));
  EXPECT_TRUE(pieces()[0].isPending()) << "with no order to check nothing is stored";
  EXPECT_TRUE(order.tables().screens().hasPendingChanges());
}

struct ClassCase {
  std::string model;
  std::string screen;
  PieceMode mode;
  std::string bar;
  std::string mesh;
};

TEST(ScreenKinds, FrameAndMeshFollowTheModelAndScreenCode) {
  // The mode counts as well as model and code: 3842 with G has no mesh on Create and Reg Mesh on
  // Verify, and 6842 with X goes from UV2 Mesh to Reg Mesh. Frame and mesh are found separately,
  // so 6821 with G has a mesh and an empty frame.
  const std::vector<ClassCase> cases = {
      {"1121", "V", PieceMode::Create, "3/8 Stnrd Frame", "UV2 Mesh"},
      {"3411", "R", PieceMode::Create, "3/8 Csmnt Frame", "Reg Mesh"},
      {"6121", "S", PieceMode::Verify, "5/16 Stnrd Frame", "Reg Mesh"},
      {"3842", "G", PieceMode::Create, "Mid-Extruded Frame", ""},
      {"3842", "G", PieceMode::Verify, "Mid-Extruded Frame", "Reg Mesh"},
      {"5842", "M", PieceMode::Verify, "Mid-Extruded Frame", "UV2 Mesh"},
      {"6842", "X", PieceMode::Create, "Heavy Duty Frame", "UV2 Mesh"},
      {"6842", "X", PieceMode::Verify, "Heavy Duty Frame", "Reg Mesh"},
      {"6821", "G", PieceMode::Create, "", "Pet Mesh"},
      {"6850", "H", PieceMode::Create, "", ""},
      {"3842", "N", PieceMode::Create, "", ""},
      {"4121", "R", PieceMode::Create, "", ""},
  };
  for (const ClassCase& c : cases) {
    EXPECT_EQ(screenBarOf(c.model, c.screen, c.mode), c.bar) << c.model << " " << c.screen;
    EXPECT_EQ(meshTypeOf(c.model, c.screen, c.mode), c.mesh) << c.model << " " << c.screen;
  }
}

struct ColourCase {
  std::string model;
  std::string accessories;
  std::string hardware;
  std::string screenColour;
  std::string frameColour;
  int operating;
  std::string expected;
};

TEST(ScreenKinds, AScreensColourComesFromHardwareScreenOrFrame) {
  // On the 4511 hardware BR gives BRONZE until the screen has a colour of its own, KS, which wins.
  // The 3411 takes the frame's AD, while the 3421 gives WH although its screen says KS. The 3121
  // uses its screen's colour and stays empty without one, whatever its frame.
  const std::vector<ColourCase> cases = {
      {"4511", "WHCH", "BR", "", "WH", 1, "BRONZE"}, {"4511", "WHCH", "BR", "KS", "WH", 1, "KS"},
      {"4411", "  LO", "CH", "", "WH", 0, "ADOBE"},  {"4411", "  LO", "XX", "", "WH", 1, ""},
      {"3411", "WHCH", "BR", "", "AD", 1, "AD"},     {"3421", "", "", "KS", "BR", 1, "WH"},
      {"3121", "", "", "KS", "BR", 1, "KS"},         {"3121", "", "", "", "BR", 0, ""},
  };
  const Layout layout = kxwot::table.layout();
  for (const ColourCase& c : cases) {
    // A loose row with the layout of kxwot is enough, as the function reads its answer from the
    // fields set here and needs no stored order.
    Row unit(layout);
    unit.set(fmodelno, c.model);
    unit.set(faccy, c.accessories);
    unit.set(fcaclr, c.hardware);
    unit.set(fscreenclr, c.screenColour);
    unit.set(fcolor, c.frameColour);
    unit.set(foperate, c.operating);
    EXPECT_EQ(comdeterminescreencolor(unit), c.expected) << c.model << " " << c.accessories;
  }
}

}  // namespace
}  // namespace rvde
