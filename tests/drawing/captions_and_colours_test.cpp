/*
 * Checks the words and colours that go with a window drawing: header, model description, invalid
 * glass, frame colour and the user's background. All but the last work on lines of the order that
 * DrawingDesk supplies. The background test makes its own desk, because it needs the plant sample
 * and a chosen login.
 */
#include "drawing/drawing_captions.h"
#include "drawing_desk.h"
#include "schema/accounts.h"
#include "session/credentials.h"

namespace rvde {
namespace {

using AroundTheDrawing = DrawingDesk;

// Fractions are printed as such, 35.5 as 35 1/2, and a quantity of 1000 turns into asterisks.
// Glass units and accessories get no colour, and a length without a height is given in feet.
TEST_F(AroundTheDrawing, TheHeaderNamesModelColourQuantityAndSize) {
  EXPECT_EQ(drawingHeader(session, addLine(order, {"3221", 35.5, 47.5, 2})),
            "3221-WH   (2)   @   35 1/2  x  47 1/2");
  EXPECT_EQ(drawingHeader(session, addLine(order, {"IGU", 20, 30, 1000})), "IGU   (***)   @   20  x  30");
  EXPECT_EQ(drawingHeader(session, addLine(order, {"JAMBEXT", 13, 0})), "JAMBEXT-WH   (1)   @   13'");
  EXPECT_EQ(drawingHeader(session, addAccessory(order, "LATCH", 5, 3)), "LATCH   (3)   @   ");
}

TEST_F(AroundTheDrawing, TheModelIsDescribedWithItsPackage) {
  Row line = window("3121");
  // An empty package counts as Select, and lower case is accepted. An unknown package drops the
  // whole first line, not just its name.
  const std::pair<const char*, const char*> cases[] = {{"good", "3000 Good Package\rSlider"},
                                                       {"", "3000 Select Package\rSlider"},
                                                       {"M", "3000 366/Neat Package\rSlider"},
                                                       {"OTHER", "Slider"}};
  for (const auto& [package, description] : cases) {
    line.set(fpackname, package);
    EXPECT_EQ(modelDescription(session, line), description);
  }
}

TEST_F(AroundTheDrawing, GlassIsInvalidOnlyOnceChosen) {
  Row mull = window("NMULL");
  Row unit = addUnit(order, mull, {"3010", 24, 50});
  unit.set(fbreakup, -1);
  unit.set(fglselect1, "");
  // The question is put to the mull, yet the glass belongs to its unit, so the units must be
  // searched as well.
  EXPECT_FALSE(hasInvalidGlass(order.tables(), mull));
  unit.set(fglselect1, "CLR");
  EXPECT_TRUE(hasInvalidGlass(order.tables(), mull));
}

TEST_F(AroundTheDrawing, TheFrameTakesTheVinylOrABlackDecor) {
  Row line = window("3121");
  line.set(fcolor, "AD");
  EXPECT_EQ(setvekcadcolors(line).frame, (Colour{230, 199, 135}));
  line.set(fcolor, "ad");
  // Colour codes match in capitals only, so ad falls back to white; the decor code bk is taken in
  // lower case.
  EXPECT_EQ(setvekcadcolors(line).frame, kWhite);
  line.set(faccy, "bk");
  EXPECT_EQ(setvekcadcolors(line).frame, (Colour{45, 28, 28}));
}

TEST(DrawingBackground, IsKeptForTheUserOfThatAccountOnly) {
  Workstation desk(sample::Kind::Plant);
  desk.logIn("NODISC", "ADMIN");
  setDrawingBackground(desk.session, {1, 2, 0});

  const auto storedFor = [&](std::string_view account) {
    const Table& logins = desk.session.table(rvaccount::table);
    return CredentialRow::findLogin(desk.session.settings(), logins, account, "ADMIN")
        ->row()[rvaccount::fthemes];
  };
  EXPECT_EQ(drawingBackground(desk.session), (Colour{1, 2, 0}));
  // The colour is stored as one number, red + 256 × green + 65536 × blue: 1 + 512 + 0 = 513. Both
  // accounts have an ADMIN user, so a save that went by user name alone could change the other's
  // value.
  EXPECT_EQ(storedFor("NODISC"), "513");
  EXPECT_EQ(storedFor("DEMO"), "14922367");
}

}  // namespace
}  // namespace rvde
