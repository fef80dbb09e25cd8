#include <gmock/gmock.h>

#include <filesystem>

#include "option_controls/entry_controls.h"
#include "platform/os/paths.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/last_chosen.h"
#include "session/session.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;

Row withClearGlass(OptionDesk& desk, const SampleWindow& window) {
  Row line = desk.enter(window);
  line.set(flowe, "270");
  line.set(fglassty1, "CL");
  desk.form.linePage().init({"optFblind", "optFblindhnd"});
  return line;
}

TEST(BlindList, BlindsBringAHandingAndGoWithTheFirstGrid) {
  OptionDesk desk;
  Row line = withClearGlass(desk, {"4622", 30, 48});
  EXPECT_THAT(desk.captionsOf("optFblind"), ElementsAre("No", "White", "Espresso", "Slate"));
  desk.pick("optFblind", "White");
  EXPECT_EQ(line[fblindhnd], "L");

  line.set(fgrid, "F");
  desk.prompt("optFblind").init();
  EXPECT_EQ(line[fblind], "F");
  EXPECT_EQ(line[fblindhnd], "");
  EXPECT_FALSE(desk.prompt("optFblindhnd").isEnabled());
}

TEST(BlindList, ABlindThatFitsIsTakenOnAnOrderWithBatchedLinesAndKeepsItsSize) {
  OptionDesk desk;
  const Row line = withClearGlass(desk, {"4622", 30, 48});
  desk.order.state().gsomearebatched = true;
  desk.pick("optFblind", "White");
  EXPECT_EQ(line[fblind], "W");
  EXPECT_EQ(desk.prompt("optFblind").value(), "W");
  EXPECT_EQ(line[fhormfsize], 30);
  EXPECT_TRUE(desk.prompts.messages.empty());
}

// A blind is neither refused nor logged on an order with batched lines, so a window too wide for its blind is
// held to the blind's limit, with the message, as on any other order.
TEST(BlindList, ABlindOnAnOrderWithBatchedLinesIsTakenAndHoldsTheWindowToItsLimits) {
  OptionDesk desk;
  const Row line = withClearGlass(desk, {"4622", 40, 48});
  desk.order.state().gsomearebatched = true;
  desk.pick("optFblind", "White");
  EXPECT_EQ(line[fblind], "W");
  EXPECT_EQ(line[fblindhnd], "L");
  EXPECT_EQ(line[fhormfsize], 36);
  EXPECT_EQ(line[fvermfsize], 48);
  ASSERT_FALSE(desk.prompts.messages.empty());
  EXPECT_EQ(desk.prompts.messages.back().title, "Interior Blinds");
}

// The blind limits hold the line only while the line itself is the record in hand: a size entered on a unit's
// page leaves the line alone and tells nothing, not even the advice on a fixed casement's largest sizes.
TEST(BlindList, TheBlindLimitsLeaveTheLineAloneWhileAUnitsPageIsShown) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3410", 30, 85});
  line.set(flowe, "270");
  line.set(fglassty1, "CL");
  desk.addUnit(desk.order, line, {"3410", 15, 85});
  desk.addUnit(desk.order, line, {"3410", 15, 85});
  desk.show(line);
  line.set(fblind, "B");
  desk.form.showPage(2);
  const size_t told = desk.prompts.messages.size();

  checkforblindsizerestrictions(desk.form);
  EXPECT_EQ(line[fhormfsize], 30);
  EXPECT_EQ(line[fvermfsize], 85);
  EXPECT_EQ(desk.prompts.messages.size(), told);
}

// The blind captions stand for an option that the whole order cannot take, so a double-click on them does
// nothing to the line, whereas a plain caption of a two-unit T-bar line swaps its units.
TEST(BlindList, ItsCaptionsLeaveTheUnitsOfATbarLineWhereTheyAre) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"4622", 60, 48});
  line.set(fwindows, 9);
  line.set(ftbar, true);
  line.set(flowe, "270");
  line.set(fglassty1, "CL");
  const Row left = desk.addUnit(desk.order, line, {"3410", 30, 48});
  desk.addUnit(desk.order, line, {"3411", 30, 48});
  desk.show(line);

  for (const char* name : {"lblFblind", "lblFblindhnd"}) {
    Prompt& caption = desk.prompt(name);
    caption.control().doubleClick(caption);
    EXPECT_EQ(left[fmodelno], "3410") << name;
  }
  Prompt& plain = desk.form.linePage().addCaption("lblPlain", "Plain: ");
  plain.control().doubleClick(plain);
  EXPECT_EQ(left[fmodelno], "3411");
}

TEST(JambExtension, ACarriedOverColourIsCountedForTheWholeLine) {
  OptionDesk desk;
  desk.order.lastChosen().set("fvcb", "WH");
  Row line = desk.addLine(desk.order, {"3121", 48, 36, 3});
  line.set(fvcb, "");
  desk.show(line);
  EXPECT_EQ(line[fvcb], "WH");
  EXPECT_EQ(line[fvcbqty], 6);
}

TEST(UnitPrompts, ABayGetsItsUsualDepthsAndItsUnitsTheirOwnWidths) {
  OptionDesk desk;
  Row bay = desk.addLine(desk.order, {"3BAY", 96, 48});
  const Row flanker = desk.addUnit(desk.order, bay, {"3221", 24, 48});
  bay.set(fbayjamb, 6);
  desk.order.lastChosen().set("fshelf", true);
  desk.show(bay);
  EXPECT_EQ(bay[fbayjamb], 6);
  EXPECT_EQ(bay[fproject], 20);
  EXPECT_TRUE(bay[fshelf]);
  EXPECT_FALSE(bay[focm]);

  desk.form.showPage(2);
  desk.type("optFhormfsize", "26.5");
  EXPECT_EQ(flanker[fhormfsize], 26.5);
  EXPECT_EQ(flanker[fhorsize], 26.08);
}

// A unit width that the size reading refuses stays in its box as typed, and the unit keeps its width.
TEST(UnitPrompts, AUnitWidthThatIsNoSizeStaysInItsBoxUnstored) {
  OptionDesk desk;
  Row bay = desk.addLine(desk.order, {"3BAY", 96, 48});
  const Row flanker = desk.addUnit(desk.order, bay, {"3221", 24, 48});
  desk.show(bay);
  desk.form.showPage(2);
  const Decimal width = flanker[fhormfsize];
  desk.type("optFhormfsize", "ABCD");
  EXPECT_EQ(desk.prompt("optFhormfsize").text, "ABCD");
  EXPECT_EQ(flanker[fhormfsize], width);
}

TEST(UnitPrompts, AMullIsArrangedByItsShapeAndSizesItsUnitsItself) {
  OptionDesk desk;
  Row mull = desk.addLine(desk.order, {"NMULL", 48, 48});
  desk.addUnit(desk.order, mull, {"3010", 48, 24});
  mull.set(fnumunits, 2);
  mull.set(forient, "");
  desk.show(mull);
  EXPECT_EQ(desk.prompt("lblCustomSizes").look.caption, "Custom Height's:");
  EXPECT_EQ(desk.prompt("lblFmodelno1").look.caption, "(1) Picture: ");
  EXPECT_EQ(desk.prompt("lblFmodelno2").look.caption, "Model # 2: ");

  desk.form.showPage(2);
  EXPECT_FALSE(desk.prompt("optFhormfsize").isEnabled());
}

void showTbarPair(OptionDesk& desk, std::string_view model) {
  Row mull = desk.addLine(desk.order, {"NMULL", 48, 48});
  desk.addUnit(desk.order, mull, {"3010", 24, 48});
  desk.addUnit(desk.order, mull, {"3010", 24, 48});
  mull.set(fmodelno, model);
  mull.set(fwindows, 9);
  mull.set(ftbar, true);
  mull.set(fnumunits, 2);
  desk.show(mull);
}

// A unit's custom size refused on a batched order shows what it showed before and keeps the focus, as every
// text box that refuses a change does; nothing is written.
TEST(UnitPrompts, ACustomUnitSizeRefusedOnABatchedOrderIsPutBackAndKeepsTheFocus) {
  OptionDesk desk;
  Row mull = desk.addLine(desk.order, {"NMULL", 48, 48});
  const Row unit = desk.addUnit(desk.order, mull, {"3010", 24, 48});
  desk.addUnit(desk.order, mull, {"3010", 24, 48});
  mull.set(fnumunits, 2);
  mull.set(forient, "S");
  desk.show(mull);
  ASSERT_TRUE(desk.form.linePage().has("optMullsize1"));
  const std::string shown = desk.prompt("optMullsize1").text;
  const Decimal width = unit[fhormfsize];
  desk.order.state().gsomearebatched = true;
  EXPECT_FALSE(desk.type("optMullsize1", "30")) << "the focus stays in the box";
  EXPECT_EQ(desk.prompt("optMullsize1").text, shown);
  EXPECT_EQ(unit[fhormfsize], width);
  EXPECT_NE(unit[fbasecal], "C");
}

// A T-bar pair turns over unless its model is one made one way round, and the listed models are whole
// numbers: a model that is only part of one is turned over like any other.
TEST(UnitPrompts, OnlyTheOneWayModelsThemselvesKeepATbarPairFromTurningOver) {
  for (const auto& [model, oneWay] : {std::pair{"4242", true}, {"242", false}, {"2231", false}}) {
    OptionDesk desk;
    showTbarPair(desk, model);
    EXPECT_EQ(desk.prompt("optForient").locked, oneWay) << model;
    EXPECT_EQ(desk.form.activePage().find("icnFlipIt") != nullptr, !oneWay) << model;
  }
}

TEST(UnitPrompts, TheFlipButtonIsItsRedArrowsWithoutWords) {
  OptionDesk desk;
  showTbarPair(desk, "2231");
  const PromptLook& look = desk.prompt("icnFlipIt").look;
  const Installation& installation = desk.session.installation();
  EXPECT_EQ(look.caption, "");
  EXPECT_EQ(look.picture, inAnyCase(installation.gkesdir / "Images" / "redarrow32.bmp"));
  EXPECT_EQ(look.pressedPicture, inAnyCase(installation.gkesdir / "Images" / "redarrow32b.bmp"));
  EXPECT_TRUE(std::filesystem::exists(look.picture)) << "the picture comes with the program";
  EXPECT_TRUE(std::filesystem::exists(look.pressedPicture));
  EXPECT_EQ(look.tooltip, "Click to \"flip\" the window positions");
}

// The unit captions show which pairs a double-click swaps; 2231 and its kin are left plain, but not a
// model that is only part of one of them.
TEST(UnitPrompts, TheUnitCaptionsOfAPairThatSwapsAreBlue) {
  for (const auto& [model, blue] : {std::pair{"2231", false}, {"231", true}, {"2242", true}}) {
    OptionDesk desk;
    showTbarPair(desk, model);
    EXPECT_EQ(desk.prompt("lblFmodelno1").look.colour == kPromptBlue, blue) << model;
  }
}

}  // namespace
}  // namespace rvde
