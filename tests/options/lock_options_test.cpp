/*
 * These tests drive the lock, lock colour, handle, crank colour and egress prompts through a test
 * desk and check what ends up on the order line. A test adds and sizes a line, shows it so that
 * its page is built, then picks, ticks, initialises or leaves a prompt and reads the row's fields,
 * the messages and the header's log. Row objects act as handles, so a row held as const still
 * shows what a prompt wrote later. Tests that need a mulled unit open its own page as page 2, and
 * settings or masks have to be in place before the line is shown.
 */
#include <gmock/gmock.h>

#include "geometry/size_chain.h"
#include "option_controls/locks/lock_controls.h"
#include "options/page_conditions.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/last_chosen.h"
#include "session/settings.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Locks : public testing::Test {
 protected:
  // Sizes the line but does not show it, so a test can still set a package, decor or other field
  // that the page reads while it is built.
  Row add(const SampleWindow& window) {
    Row line = desk.addLine(desk.order, window);
    sizeUnit(desk.session, desk.order.header(), line);
    return line;
  }
  Row enter(const SampleWindow& window) { return desk.show(add(window)); }

  // Each code is followed by a blank, so expected strings end in one and an empty list gives "".
  // The order of the rows and repeated codes count in the comparison.
  std::string lockTypes() const {
    std::string codes;
    for (const Choice& lock : desk.prompt("optFlcktyp").choices) codes += lock.code + " ";
    return codes;
  }
  std::string log() const { return desk.order.header()[ftranlog]; }

  /// The name of the prompt that the page places just before this one.
  std::string placedBefore(std::string_view name) const {
    const auto& prompts = desk.form.activePage().prompts();
    const auto found = std::ranges::find(prompts, name, &Prompt::name);
    // Both ends are ruled out before stepping back: the first prompt has nothing before it, and
    // for a name not on the page the step would land on the page's last prompt.
    return found == prompts.begin() || found == prompts.end() ? "" : (*(found - 1))->name();
  }

  OptionDesk desk;
};

TEST_F(Locks, TypesFollowTheSashTheInteriorAndThePriceMask) {
  // The unmasked 3221 rows fix the width limits: 18 allows one lock only, 36 still allows one or
  // two, and 36.0625 demands two. At 40 the NOCH interior drops the cam type as well, and 6121
  // gets no Auto-Zinc types at any count.
  const struct {
    SampleWindow window;
    const char* decor;
    const char* mask;
    const char* types;
  } cases[] = {
      {{"3221", 18, 48}, "NONO", "", "CM1 AN1 PA1 "},
      {{"3221", 36, 48}, "NONO", "", "CM1 CM2 AN1 AN2 PA1 PA2 "},
      {{"3221", 36.0625, 48}, "NONO", "", "CM2 AN2 PA2 "},
      {{"3221", 40, 48}, "NOCH", "", "AN2 PA2 "},
      {{"6121", 48, 36}, "NONO", "", "CM1 CM2 PA1 PA2 "},
      {{"3221", 30, 48}, "NONO", "CM", "AN1 AN2 AN1 AN2 "},
      {{"3221", 40, 48}, "NONO", "AN", "AN2 PA2 CM2 PA2 "},
      {{"3221", 40, 48}, "NONO", "AT CM", ""},
  };
  for (const auto& [window, decor, mask, types] : cases) {
    // The mask is written for every case, the empty one included, because the cases share one desk
    // and a mask left by an earlier 3221 case would narrow the next list.
    desk.changeReference(kxwin::table).find(kxwin::FMODELNO, window.model)->set(kxwin::flcty.pmsk, mask);
    Row line = add(window);
    setDecor(line, decor);
    desk.show(line);
    EXPECT_EQ(lockTypes(), types) << window.model << " " << decor << " " << mask;
  }
}

TEST_F(Locks, TheColourStandsBesideTheLockTypeAndBesideTheHandle) {
  for (const SampleWindow& unit : {SampleWindow{"3221", 30, 48}, SampleWindow{"3821", 71.5, 79.5}}) {
    enter(unit);
    EXPECT_EQ(desk.prompt("optFlckclr").look.place, Place::Beside) << unit.model;
    // The handle of the patio door plays the part that the lock type plays on the window, so the
    // prompt just before the colour differs by model.
    EXPECT_EQ(placedBefore("optFlckclr"), unit.model == "3221" ? "optFlcktyp" : "optFlock");
  }
}

// The narrow-mull line SMULL itself, and no other model that begins like it, leaves its units' sash locks
// to the doors it joins.
TEST_F(Locks, AUnitOfAMullHasSashLocksUnlessTheLineIsTheNarrowMull) {
  for (const auto& [mull, locked] : {std::pair{"NMULL", true}, {"SMULL", false}, {"SMULL2", true}}) {
    // A fresh desk per case keeps the lines, units and remembered choices of one mull out of the
    // next.
    OptionDesk unitDesk;
    Row line = unitDesk.addLine(unitDesk.order, {"NMULL", 30, 48});
    unitDesk.addUnit(unitDesk.order, line, {"3221", 30, 48});
    // The model is overwritten only after the unit has been added to an NMULL line, so the three
    // cases differ in nothing but the text that the page condition reads.
    line.set(fmodelno, mull);
    line.set(fnumunits, 1);
    unitDesk.show(line);
    unitDesk.form.showPage(2);
    EXPECT_EQ(unitDesk.form.activePage().has("optFlcktyp"), locked) << mull;
  }
}

// A package page reads the narrow mull by the start of the line's model, so SMULL2 leaves them off too.
TEST_F(Locks, OnAPackagePageEveryLineThatBeginsAsTheNarrowMullLeavesSashLocksAndFrostOff) {
  const struct {
    const char* package;
    const char* mull;
    bool locked;
  } cases[] = {
      {"MR", "NMULL", true}, {"MR", "SMULL2", false}, {"R4", "NMULL", true}, {"R4", "SMULL2", false}};
  for (const auto& [package, mull, locked] : cases) {
    OptionDesk unitDesk;
    Row line = unitDesk.addLine(unitDesk.order, {"NMULL", 30, 48});
    unitDesk.addUnit(unitDesk.order, line, {"3221", 30, 48});
    line.set(fmodelno, mull);
    line.set(fnumunits, 1);
    // The vector holds copies of the row handles, yet setting them changes the order's own rows.
    // Line and unit both get the package, so the unit's page is built as a package page.
    for (Row& row : std::vector<Row>{line, unitNumbered(unitDesk.order, line, 1).value()}) {
      row.set(fpackname, package);
      row.set(fppackage, true);
    }
    unitDesk.show(line);
    unitDesk.form.showPage(2);
    const OptionPage& page = unitDesk.form.activePage();
    EXPECT_EQ(page.has("optFlcktyp"), locked) << package << " " << mull;
    // Frost is checked for R4 alone; the MR cases make no claim about it. The string_view makes
    // this a comparison of text rather than of pointers.
    if (std::string_view(package) == "R4") {
      EXPECT_EQ(page.has("optFfrost"), locked) << mull;
    }
  }
}

TEST_F(Locks, AUnitGetsThePlungeLockAsAPatioDoorOrAsTheWholeModelSmull) {
  for (const auto& [model, plunge] :
       {std::pair{"SMULL", true}, {"SMULL2", false}, {"3821", true}, {"3221", false}}) {
    OptionDesk unitDesk;
    Row line = unitDesk.addLine(unitDesk.order, {"NMULL", 30, 48});
    Row unit = unitDesk.addUnit(unitDesk.order, line, {"3221", 30, 48});
    // Here the unit's model changes while the line stays NMULL, the reverse of the sash lock tests
    // above. SMULL2 failing shows that the whole model is compared, not its beginning.
    unit.set(fmodelno, model);
    line.set(fnumunits, 1);
    unitDesk.show(line);
    unitDesk.form.showPage(2);
    const PageBuild build(unitDesk.form.activePage());
    EXPECT_EQ(when::takesPlungeLock(build), plunge) << model;
  }
}

TEST_F(Locks, AWideHungWindowKeepsTheChosenTypeBesideTheRequiredOne) {
  const Row line = enter({"3221", 40, 48});
  // Two fields hold the lock: flcktyp keeps CM1, while flcktyp1 gets the CM2 that a width of 40
  // demands, and the list shows the second.
  EXPECT_EQ(line[flcktyp], "CM1");
  EXPECT_EQ(line[flcktyp1], "CM2");
  EXPECT_EQ(desk.prompt("optFlcktyp").value(), "CM2");

  desk.pick("optFlcktyp", "2 Auto-Zinc");
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("changed to 2 Zinc Locks."));
  // The old value in the log comes from flcktyp, hence "from CM1" although the list was showing
  // CM2.
  EXPECT_THAT(log(), HasSubstr("Modified Lock Type value from CM1 to AN2."));
  EXPECT_EQ(line[flcktyp1], "AN2");
}

TEST_F(Locks, DividedLitesTurnAutoZincIntoCamInBothFields) {
  Row line = enter({"3221", 40, 48});
  line.set(flcktyp, "AN1");
  line.set(fgrid, "L");
  // Running init again is enough to apply the rule; the page is not rebuilt after the grid
  // changes.
  desk.prompt("optFlcktyp").init();
  EXPECT_EQ(line[flcktyp], "CM1");
  EXPECT_EQ(line[flcktyp1], "CM2");
}

TEST_F(Locks, ASingleHungTakesTheAdaLockOnlyInOneWhiteAutoZinc) {
  const Row line = enter({"3221", 30, 48});
  EXPECT_FALSE(desk.prompt("optFadalck").isEnabled());
  // A width of 30 offers both one and two locks, so AN1 can be picked here, and it is this choice
  // that enables the ADA tick.
  desk.pick("optFlcktyp", "AN1");
  desk.tick("optFadalck");
  EXPECT_TRUE(line[fadalck]);

  // A colour that rules the ADA lock out must clear the stored tick as well as disable the box, or
  // the line would keep an option that can no longer be unticked.
  desk.pick("optFlckclr", "Chrome-Brushed");
  EXPECT_FALSE(line[fadalck]);
  EXPECT_FALSE(desk.prompt("optFadalck").isEnabled());

  desk.pick("optFlcktyp", "CM1");
  EXPECT_EQ(line[flckclr], "CO");
}

TEST_F(Locks, ABronzeHandleComesKeyedAndIsTakenByAWindowWithoutALockColour) {
  const Row door = enter({"3821", 71.5, 79.5});
  desk.pick("optFlckclr", "Bronze");
  EXPECT_EQ(desk.prompts.messages.back().title, "Option Update");
  EXPECT_TRUE(door[fkeylock]);
  EXPECT_THAT(desk.captionsOf("optFlock"), ElementsAre("Multi-Pt Keyed"));
  // The bronze choice is remembered for the order, so a new door starts keyed without a pick. The
  // window below takes BD from the same memory, but only because its own colour is blank.
  EXPECT_TRUE(enter({"3821", 71.5, 79.5})[fkeylock]);

  Row window = enter({"3121", 48, 36});
  window.set(flckclr, "");
  desk.prompt("optFlckclr").init();
  EXPECT_EQ(window[flckclr], "BD");
}

TEST_F(Locks, ListedDealersStartKeyedAndTheChoiceIsLogged) {
  // The dealer list has to be set before the door is entered, since the keyed start is decided
  // while its page is first built.
  desk.session.settings().set("gkeylockdealers", "DEMO");
  const Row door = enter({"6821", 71.5, 79.5});
  desk.pick("optFlock", "Multi-4-Pt No Key");
  EXPECT_THAT(log(), HasSubstr("Lock/Keyed value from Multi-2-Pt Keyed to Multi-4-Point No Keyed."));

  // With the first pass over, showing the door again must keep the user's unkeyed choice instead
  // of applying the dealer's start value once more.
  desk.order.currentLine().gfirstpass = false;
  desk.show(door);
  EXPECT_FALSE(door[fkeylock]);
}

TEST_F(Locks, LeavingACrankColourWithoutARowWritesNothingOnABatchedOrder) {
  Row line = enter({"3411", 24, 48});
  line.set(fcaclr, "BN");
  // init leaves BN on the line with no row selected. Leaving the prompt is what replaces it with
  // CO, and a batched order blocks that write.
  desk.prompt("optFcaclr").init();

  desk.order.state().gsomearebatched = true;
  desk.prompt("optFcaclr").leave();
  EXPECT_EQ(line[fcaclr], "BN");

  desk.order.state().gsomearebatched = false;
  desk.prompt("optFcaclr").leave();
  EXPECT_EQ(line[fcaclr], "CO");
}

// Hardware colours are not frame colours: their lists take a stored code in any letter case.
TEST_F(Locks, AStoredLockColourThatNoRowOffersIsKeptOnlyWhenItIsALockColour) {
  // An empty expected value means that the code is recognised but no row is selected, as for "ba"
  // and " CN" despite letter case and blank. BN and XX are not lock colours here and fall back to
  // CO.
  const std::pair<const char*, const char*> cases[] = {{"BZ", "BZ"}, {"BW", ""},   {"ba", ""},
                                                       {" CN", ""},  {"BN", "CO"}, {"XX", "CO"}};
  for (const auto& [stored, selected] : cases) {
    Row window = enter({"3121", 48, 36});
    window.set(flckclr, stored);
    desk.prompt("optFlckclr").init();
    EXPECT_EQ(desk.prompt("optFlckclr").value(), selected) << stored;
  }
}

TEST_F(Locks, OnlyAHandleThatIsNotKeyedAlreadyAsksForTheKeyedLock) {
  for (const auto& [stored, told] : {std::pair{"CO", true}, {"", true}, {"BD", false}, {"bn", false}}) {
    Row door = enter({"3821", 71.5, 79.5});
    // Reset on every round, because the bronze picked in the round before makes the next door
    // start keyed.
    door.set(fkeylock, false);
    door.set(flckclr, stored);
    // Entering the door may leave messages of its own; after clearing, only those caused by the
    // pick are counted.
    desk.prompts.messages.clear();
    desk.pick("optFlckclr", "Bronze");
    EXPECT_EQ(!desk.prompts.messages.empty(), told) << stored;
    EXPECT_EQ(door[flckclr], "BD") << stored;
  }
}

TEST_F(Locks, ACrankColourOtherThanBlackOrNickelTurnsToTheFramesColour) {
  // Kept codes stay exactly as stored, so "bk" is not turned into capitals, and a blank colour is
  // left blank rather than filled with CO.
  const std::pair<const char*, const char*> cases[] = {
      {"BZ", "CO"}, {"bk", "bk"}, {"ch", "ch"}, {"BN", "BN"}, {"", ""}};
  for (const auto& [stored, kept] : cases) {
    Row line = enter({"3411", 24, 48});
    line.set(fcaclr, stored);
    desk.prompt("optFcaclr").init();
    EXPECT_EQ(line[fcaclr], kept) << stored;
  }
}

TEST_F(Locks, TheUpperXvPackagesNeedTwoLocksOnAWideSashInAnyLetterCase) {
  desk.session.settings().set("gxvpackagedealers", "DEMO");
  // At 30 wide the size alone would allow one lock, as the XV1 row shows, so the two-lock lists
  // come from the package.
  for (const auto& [package, types] :
       {std::pair{"XV3", "CM2 AN2 PA2 "}, {"xv2", "CM2 AN2 PA2 "}, {"XV1", "CM1 CM2 AN1 AN2 PA1 PA2 "}}) {
    Row line = add({"3221", 30, 48});
    line.set(fpackname, package);
    desk.show(line);
    EXPECT_EQ(lockTypes(), types) << package;
  }
}

TEST_F(Locks, ALockOtherThanAutoZincKeepsOnlyAFrameColouredOrBlackLock) {
  for (const auto& [stored, kept] : {std::pair{"BK", "BK"}, {"bk", "bk"}, {"BC", "CO"}, {"NI", "CO"}}) {
    Row line = enter({"3221", 30, 48});
    line.set(flcktyp, "CM1");
    line.set(flckclr, stored);
    desk.pick("optFlcktyp", "PA1");
    EXPECT_EQ(line[flckclr], kept) << stored;
  }
}

TEST_F(Locks, TheEgressHingeIsDecidedOnTheFirstPassOnly) {
  EXPECT_FALSE(enter({"3411", 24, 48})[fhardware]);
  // The width decides the start value: 24 gives no egress hinge and 29.5 does. The No picked later
  // survives another showing because the first pass is over.
  const Row line = enter({"3411", 29.5, 48});
  EXPECT_TRUE(line[fhardware]);

  desk.order.currentLine().gfirstpass = false;
  desk.pick("optFhardware", "No");
  desk.show(line);
  EXPECT_FALSE(line[fhardware]);
  EXPECT_THAT(log(), HasSubstr("Modified Egress Value from Yes to No."));
}

}  // namespace
}  // namespace rvde
