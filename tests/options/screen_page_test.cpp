#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "options/page_build.h"
#include "options/special_pages.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;

class ScreenPage : public testing::Test {
 protected:
  Row showScreen(std::string_view type) {
    Row screen = desk.addAccessory(desk.order, "SCRN", 0);
    screen.set(fscreentyp, type);
    return desk.show(screen);
  }

  OptionDesk desk{sample::Kind::Plant, OrderKind::WorkOrder};
};

TEST_F(ScreenPage, OffersTheScreensPromptsAndItsTypeRebuildsTheHanding) {
  Row screen = showScreen("SL");
  EXPECT_EQ(desk.prompt("lblDefScrn").look.caption, " NON-DEFERRED SCREEN ");
  for (const char* name : {"optFhorscrn", "optFverscrn", "optFscreenclr", "optFscreentyp", "optFscreensiz",
                           "optFscreenbar", "optFmeshtype"}) {
    EXPECT_TRUE(desk.prompt(name).isEnabled()) << name;
  }
  EXPECT_TRUE(desk.captionsOf("optFscreenhnd").empty()) << "a window's screen has no handing";
  EXPECT_TRUE(desk.prompt("optFscreenhnd").isEnabled()) << "the page opens the list with the order's edit";

  desk.pick("optFscreentyp", "600 Patio Door");
  EXPECT_EQ(screen[fscreentyp], "PD600");
  EXPECT_THAT(desk.captionsOf("optFscreenhnd"),
              ElementsAre("Left", "Right", "Center - Slide Left", "Center - Slide Right"));
  desk.pick("optFscreenhnd", "Right");
  EXPECT_EQ(screen[fscreenhnd], "R");

  desk.pick("optFscreentyp", "Casement");
  EXPECT_EQ(screen[fscreenhnd], "");
  EXPECT_FALSE(desk.prompt("optFscreenhnd").isEnabled()) << "a window's type closes the handing";
  EXPECT_EQ(screen[fscreensiz], "H") << "a stored fit stays";

  desk.form.rebuildPages();
  EXPECT_EQ(desk.form.activePage().find("optFscreentyp"), &desk.prompt("optFscreentyp"));
}

TEST_F(ScreenPage, OnlyTheFourPatioDoorTypesKeepAHanding) {
  for (const auto& [type, kept] : {std::pair{"PD1350", "L"}, {"pd600", "L"}, {"PD1350SS", ""}, {"SH", ""}}) {
    Row screen = showScreen(type);
    screen.set(fscreenhnd, "L");
    desk.form.rebuildPages();
    EXPECT_EQ(screen[fscreenhnd], kept) << type;
  }
  showScreen("PD1350SS");
  EXPECT_TRUE(desk.prompt("optFscreentyp").value().empty()) << "no type of the list";
}

TEST_F(ScreenPage, ALetteredSizeLeavesTheStoredSizeAndTheStepsAfterItRun) {
  for (const auto& [typed, told] : {std::pair{"ABCD", 1u}, {"3050", 0u}}) {
    SCOPED_TRACE(typed);
    Row screen = showScreen("SH");
    screen.set(fhorscrn, 24);
    desk.prompts.messages.clear();
    Prompt& width = desk.prompt("optFhorscrn");
    width.focus();
    width.text = typed;
    EXPECT_NO_THROW(width.change());
    EXPECT_EQ(screen[fhorscrn], 24);
    EXPECT_EQ(width.text, "24");
    EXPECT_EQ(desk.prompts.messages.size(), told);
  }
}

TEST_F(ScreenPage, AScreenOfADeferredScreenOrderIsOnlyShown) {
  desk.order.header().set(fordercat, "D");
  Row screen = desk.addAccessory(desk.order, "SCRN", 0);
  screen.set(fwinmod, "3410");
  screen.set(fbatchdate, Date(2026, 3, 9));
  screen.set(fbatchno, 7);
  screen.set(fbinnostr, "12");
  desk.show(screen);
  EXPECT_EQ(desk.prompt("lblDefScrn").look.caption, " DEFERRED SCREEN     3410  20260309-7  #12");
  for (const char* name : {"optFhorscrn", "optFscreentyp", "optFmeshtype"})
    EXPECT_FALSE(desk.prompt(name).isEnabled()) << name;
}

// Off an order of deferred screens the page sets every control to follow the edit, after the control's own
// start: a window's screen opens its rollers box, as it does its handing list, until its type is changed.
TEST_F(ScreenPage, OffADeferredOrderTheRollersBoxOpensWithTheEditWhateverTheType) {
  for (const char* type : {"SL", "DH"}) {
    showScreen(type);
    EXPECT_TRUE(desk.prompt("optFuscrnroll").isEnabled()) << type;
    EXPECT_FALSE(desk.prompt("optFuscrnroll").locked) << type;
  }
}

TEST_F(ScreenPage, APlantUserReadsTheListsButEntersTheSize) {
  desk.logIn("PLANT", "PLANT");
  showScreen("DH");
  EXPECT_TRUE(desk.prompt("optFscreentyp").readOnly);
  EXPECT_TRUE(desk.prompt("optFuscrnroll").readOnly);
  EXPECT_FALSE(desk.prompt("optFhorscrn").readOnly);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST_F(ScreenPage, TheColourListShowsBlackForBothItsCodesAndLogsWhatItReplaces) {
  Row black = showScreen("SL");
  black.set(fscreenclr, "BC");
  desk.form.rebuildPages();
  EXPECT_EQ(desk.prompt("optFscreenclr").chosen()->caption, "Black");
  desk.pick("optFscreenclr", "White");
  EXPECT_EQ(black[fscreenclr], "WH");
  EXPECT_THAT(desk.order.header()[ftranlog], testing::HasSubstr("Modified Screen Color from BC to WH."));

  Row lower = desk.addAccessory(desk.order, "SCRN", 0);
  lower.set(fscreenclr, "ad");
  desk.show(lower);
  EXPECT_FALSE(desk.prompt("optFscreenclr").chosen()) << "only capitals match Adobe";

  Row blank = desk.addAccessory(desk.order, "SCRN", 0);
  desk.show(blank);
  EXPECT_EQ(blank[fscreenclr], "WH") << "the colour chosen last";
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST_F(ScreenPage, TheFitListFollowsTheTypeAndFillsOnlyABlankFit) {
  const struct {
    std::string_view type;
    std::string_view stored;
    std::string_view kept;
    std::vector<std::string> offered;
    std::string_view shown;
  } kCases[] = {
      {"DH", "", "H", {"Half", "Full"}, "Half"}, {"DH", "F", "F", {"Half", "Full"}, "Full"},
      {"DH", "X", "X", {"Half", "Full"}, ""},    {"CSMT", "", "F", {"Full"}, "Full"},
      {"AWN", "H", "H", {"Full"}, "Full"},       {"SL", "", "H", {"Half"}, "Half"},
      {"PD900", "", "H", {"Half"}, "Half"},      {"PD1350SS", "", "H", {"Half"}, ""},
      {"PD2400", "", "H", {"Half"}, ""},         {"", "", "H", {"Half"}, ""},
      {"BAY", "F", "F", {"Half"}, ""},
  };
  for (const auto& [type, stored, kept, offered, shown] : kCases) {
    Row screen = desk.addAccessory(desk.order, "SCRN", 0);
    screen.set(fscreentyp, type);
    screen.set(fscreensiz, stored);
    desk.show(screen);
    const Prompt& fit = desk.prompt("optFscreensiz");
    EXPECT_EQ(screen[fscreensiz], kept) << type << "/" << stored;
    EXPECT_EQ(desk.captionsOf("optFscreensiz"), offered) << type << "/" << stored;
    EXPECT_EQ(fit.chosen() ? fit.chosen()->caption : "", shown) << type << "/" << stored;
  }
}

TEST_F(ScreenPage, EveryPickOfAFitIsLoggedFromTheStoredCodeToTheChosenText) {
  Row screen = showScreen("DH");
  desk.pick("optFscreensiz", "Full");
  EXPECT_EQ(screen[fscreensiz], "F");
  desk.pick("optFscreensiz", "Full");
  const std::string log = desk.order.header()[ftranlog];
  EXPECT_THAT(log, testing::HasSubstr("Modified Screen Size from H to Full."));
  EXPECT_THAT(log, testing::HasSubstr("Modified Screen Size from F to Full."));

  desk.pick("optFscreentyp", "Casement");
  EXPECT_EQ(screen[fscreensiz], "F");
  EXPECT_THAT(desk.captionsOf("optFscreensiz"), ElementsAre("Full"));
}

// The type list is 165 pixels wide with columns of 120 and 45, the fit list 55 with columns of 35 and 10.
TEST_F(ScreenPage, TheTypeAndFitListsAreOfTheirOwnWidths) {
  showScreen("DH");
  const auto columnsOf = [this](std::string_view list) {
    const std::span<const int> pixels = desk.prompt(list).control().columnPixels;
    return std::vector<int>(pixels.begin(), pixels.end());
  };
  EXPECT_EQ(desk.prompt("optFscreentyp").look.pixels, 165);
  EXPECT_THAT(columnsOf("optFscreentyp"), ElementsAre(120, 45));
  EXPECT_EQ(desk.prompt("optFscreensiz").look.pixels, 55);
  EXPECT_THAT(columnsOf("optFscreensiz"), ElementsAre(35, 10));
}

TEST_F(ScreenPage, BuildingThePageAgainLeavesOneSetOfPrompts) {
  showScreen("SL");
  OptionPage& page = desk.form.activePage();
  const size_t built = page.prompts().size();
  PageBuild again(page);
  displayds(again);
  EXPECT_EQ(page.prompts().size(), built);
}

}  // namespace
}  // namespace rvde
