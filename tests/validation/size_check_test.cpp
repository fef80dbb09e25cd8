/*
 * Builds windows, mulled lines and T-bar lines, runs the size checks on them and looks at the
 * sizes, marks and messages left behind. Sizes below a minimum go to the user as a proposal
 * through the screen's alert, which the fixture records and answers; sizes above a maximum are cut
 * or zeroed and reported as messages. The fixture's desk and order are shared by all windows of a
 * test, so proposals and messages pile up across checks. The lookups of minimums, maximums and
 * ventilator widths are also called directly, without the alert.
 */
#include "validation/size_check.h"

#include <gmock/gmock.h>

#include "geometry/mull_split.h"
#include "geometry/size_chain.h"
#include "geometry/split_axis.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/database.h"
#include "session/one_time_alerts.h"
#include "session/order_state.h"
#include "support/workstation.h"
#include "validation/multi_lite_tbar.h"
#include "validation/size_alert_text.h"
#include "validation/unit_flip.h"

namespace rvde {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// FrameSize itself; inside the unnamed namespace it would be passed over and a failed comparison
// would not print the size as text.
void PrintTo(const FrameSize& size, std::ostream* out) {
  *out << size.text();
}

namespace {

using testing::HasSubstr;

class SizeCheck : public testing::Test {
 protected:
  // The maximums are not applied in view mode, so the checks need an order that is being edited.
  SizeCheck() { order.state().geditmode = true; }

  // The opening and its special size have to be in the line before sizeUnit runs, because the sash
  // and glass sizes are worked out from them. Tests that set another model afterwards keep the
  // sizes worked out for the first one.
  Row window(const SampleWindow& sample, std::string_view opening = "2", Decimal specialSize = 0) {
    Row line = desk.addLine(order, sample);
    line.set(fopening, opening);
    line.set(fspcsize, specialSize);
    sizeUnit(desk.session, order.header(), line);
    return line;
  }

  // A model ending in "MULL" makes a mulled line and any other name a T-bar line. The units start
  // at 0 x 0, so their share of the width is left to the checks.
  Row sideBySide(const SampleWindow& whole, std::initializer_list<std::string> models) {
    Row line = desk.addLine(order, whole);
    line.set(fnumunits, 0);
    line.set(forient, "S");
    line.set(ftbar, !whole.model.ends_with("MULL"));
    for (const std::string& model : models) desk.addUnit(order, line, {model, 0, 0}).set(fopening, "2");
    return line;
  }

  std::vector<Row> unitsOf(const Row& line) { return order.unitsOf(line).toVector(); }

  void checkMulledOrTbar(Row& line) {
    if (line[ftbar]) {
      checkTbarUnits(order, line, screen);
    } else {
      checkMulledUnits(order, line, screen);
    }
  }

  // Mulled units have a gap at each joint, one fewer than there are units: two units have one gap,
  // three have two. T-bar units meet without any, so their widths alone make up the line.
  Decimal unitsTogether(const Row& line) {
    Decimal width = line[ftbar] ? 0 : comgetmullgap(line) * (line[fnumunits] - 1);
    for (const Row& unit : unitsOf(line)) width += unit[fhormfsize];
    return width;
  }

  // Needs at least one recorded proposal, since back() on an empty vector is undefined.
  std::string explanation() const { return explanationOf(asked.back(), SizeNotation::DecimalInches); }

  // Other prompts share the same list, so the size refusals are picked out by title and kept in
  // the order they were shown.
  std::vector<std::string> refusals() const {
    std::vector<std::string> texts;
    for (const Message& message : desk.prompts.messages) {
      if (message.title == "Size Restrictions") texts.push_back(message.text);
    }
    return texts;
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();

  /// The user accepts what is proposed, unless the test gives an answer.
  std::optional<FrameSize> answer;
  std::vector<SizeProposal> asked;
  // Reads the answer at the moment of the alert, so a test may set it after the fixture is built.
  // An answer of 0 x 0 is a refusal and differs from having no answer, which accepts the proposal.
  SizeCheckScreen screen{.alert = [this](const SizeProposal& proposal) {
    asked.push_back(proposal);
    return answer.value_or(proposal.proposed);
  }};
};

TEST_F(SizeCheck, MinimumIsTheFirstSixteenthAtWhichTheSashCanBeWelded) {
  const MinimumSizes least = completeminimumcheck(TrialUnit(desk.session, window({"3010", 30, 30})));
  const auto sashAt = [&](Decimal width, Decimal height) {
    return weldedSashOf(window({"3010", width, height}));
  };
  // The sash may be welded lying or standing, 10 x 7 or 7 x 10, so there are two minimums. Each
  // must reach its sash size, and one step less in width or height must fall short, which shows
  // that the search stops at the first size that will do.
  EXPECT_TRUE(sashAt(least.wide.width, least.wide.height).covers({10, 7}));
  EXPECT_LT(sashAt(least.wide.width - kSizeStep, 30).width, 10);
  EXPECT_LT(sashAt(30, least.wide.height - kSizeStep).height, 7);
  EXPECT_TRUE(sashAt(least.tall.width, least.tall.height).covers({7, 10}));
  EXPECT_LT(least.tall.width, least.wide.width);
}

TEST_F(SizeCheck, SomeModelsHaveFixedMinimumsOrNone) {
  const std::pair<std::string, MinimumSizes> cases[] = {
      {"3410", {{11.5, 17.5}, {17.5, 11.5}}},
      {"3411", {{16, 21.5}, {16, 21.5}}},
      {"3511", {{16.5, 17.5}, {16.5, 17.5}}},
      {"3821", {}},
      {"3010B", {}},
  };
  // An empty entry means that the model has no minimum at all: both of its sizes are 0 x 0.
  for (const auto& [model, expected] : cases) {
    Row line = window({"3010", 30, 30});
    line.set(fmodelno, model);
    EXPECT_EQ(completeminimumcheck(TrialUnit(desk.session, line)), expected) << model;
  }
}

TEST_F(SizeCheck, TwoPointLimitsOfMinusOneAreTheFourPointOnes) {
  Row line = window({"3010", 30, 30});
  // Writes into the reference record that later lookups read, so the limits stay changed between
  // calls. Each call therefore sets both of them.
  const auto leastWith = [&](Decimal width, Decimal height) {
    Row limits = *desk.changeReference(rvminsize::table).find(rvminsize::FMODELNO, "3010");
    limits.set(rvminsize::width_2pt, width);
    limits.set(rvminsize::height_2pt, height);
    return completeminimumcheck(TrialUnit(desk.session, line));
  };
  // The four-point welder takes 14 by 10.
  const MinimumSizes fourPoint = leastWith(14, 10);
  // Shows that the two kinds of limit give different sizes here; otherwise the two comparisons
  // below would hold whatever -1 did. A -1 in either field is enough.
  EXPECT_NE(leastWith(10, 7), fourPoint);
  EXPECT_EQ(leastWith(-1, 7), fourPoint);
  EXPECT_EQ(leastWith(10, -1), fourPoint);
}

TEST_F(SizeCheck, UnitWithoutSashRulesKeepsItsTrialSizes) {
  Row line = window({"3010", 30, 30});
  line.set(forientn, "X");
  line.set(fvntl, false);
  // With no vent and orientation X nothing raises the trial sizes, so the search hands back its
  // starting points, 5 x 2 and 2 x 5.
  EXPECT_EQ(completeminimumcheck(TrialUnit(desk.session, line)), (MinimumSizes{{5, 2}, {2, 5}}));
}

TEST_F(SizeCheck, RaisedWindowMeetsBalancerInterlockAndTemperingAndThenPasses) {
  Row hung = window({"3221", 8, 8});
  hung.set(fgltmprd1, true);
  hung.set(fgltmprd2, true);
  checkSingleWindow(order, hung, screen);
  // The check changes the window's size; the sash and glass are worked out again from it before
  // they are read.
  sizeUnit(desk.session, order.header(), hung);

  EXPECT_GE(hung[fversash2], 10);
  EXPECT_GE(hung[fhorsash1], 12);
  // The diagonal of the tempered lite must be 16 inches or more. Comparing squares, here against
  // 256, avoids taking a root.
  EXPECT_GE(hung[fhorgl2] * hung[fhorgl2] + hung[fvergl2] * hung[fvergl2], 16 * 16);
  // A window raised to its minimums must satisfy them, so the second check adds no proposal and
  // the count stays at one.
  checkSingleWindow(order, hung, screen);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(SizeCheck, SquareWindowThatMeetsNeitherTrialIsRaisedByItsOrientation) {
  // Its trials ask for 11.5 x 17.5 and 17.5 x 11.5.
  const std::pair<const char*, FrameSize> cases[] = {{"S", {17.5, 11.5}}, {"O", {11.5, 17.5}}};
  for (const auto& [orientation, raised] : cases) {
    Row line = window({"3010", 10, 10});
    line.set(fmodelno, "3410");
    line.set(forientn, orientation);
    checkSingleWindow(order, line, screen);
    EXPECT_EQ(netSizeOf(line), raised) << orientation;
  }
}

TEST_F(SizeCheck, SearchThatCannotSucceedDemandsNothing) {
  Row line = window({"3121", 48, 36});
  // Has to be taken before the record is changed, as the search reads its limits from there.
  const MinimumSizes usual = completeminimumcheck(TrialUnit(desk.session, line));
  // No window can reach an average of 900, so the search finds no size. It then falls back on the
  // usual minimums, which 48 x 36 meets, and the user is not asked.
  desk.changeReference(rvminsize::table).find(rvminsize::FMODELNO, "3121")->set(rvminsize::favglsmin, 900);
  line.set(fvntl, true);

  EXPECT_EQ(completeminimumcheck(TrialUnit(desk.session, line)), usual);
  checkSingleWindow(order, line, screen);
  EXPECT_TRUE(asked.empty());
}

TEST_F(SizeCheck, RoughOpeningIsAskedForByItsProposedSizeAndTakenHalfAnInchLess) {
  Row casement = window({"3411", 12, 30});
  casement.set(fmeasurety, "1");
  checkSingleWindow(order, casement, screen);
  EXPECT_EQ(casement[fhormfsize], 16);
  // The entered size is the rough opening, half an inch over the net 16. It is written with
  // sixteenths after the point: 16.08 is 16 and 8/16.
  EXPECT_EQ(casement[fhorsize], 16.08);
  EXPECT_THAT(explanation(),
              HasSubstr("The Width must be adjusted to the default minimum size requirement of 16.0000"));

  const SizeQuestion question(asked.back());
  EXPECT_EQ(question.prompt(), "Enter 16.0000 or greater:");
  EXPECT_EQ(question.refusal(), "Please enter 16.0000 x 30.0000 or greater.");
  // The entry is compared with the minimum before the half inch comes off: 16 is accepted and
  // becomes 15.5, while 15.9375 is refused. The blank second entry keeps the proposed height of
  // 30, but a blank first entry gives a width of 0.
  EXPECT_EQ(question.answer("16", ""), (FrameSize{15.5, 30}));
  EXPECT_EQ(question.answer("24", ""), (FrameSize{23.5, 30}));
  EXPECT_EQ(question.answer("", ""), (FrameSize{0, 30}));
  EXPECT_FALSE(question.answer("15.9375", ""));
  EXPECT_FALSE(question.answer("-20", ""));
  // The size fields hold no more than 999 inches, so a larger entry is taken as that.
  EXPECT_EQ(question.answer("5000", ""), (FrameSize{998.5, 30}));
}

TEST_F(SizeCheck, SizeAcceptedInTheAlertIsHeldToTheMaximums) {
  Row picture = window({"3010", 4, 4});
  // 100 x 80 lies within 120 x 120 but covers about 55.6 square feet, past the cap of 50. The size
  // accepted in the alert is thus checked again and zeroed.
  answer = {100, 80};
  EXPECT_TRUE(checkSingleWindow(order, picture, screen).overMaximum);
  EXPECT_EQ(enteredSizeOf(picture), FrameSize{});
  EXPECT_THAT(refusals(), testing::ElementsAre(HasSubstr("120.0000 x 120.0000 AND cannot exceed 50 SF\r\r")));
}

// The largest sizes are held against the window as it was entered, so a window that is too wide is told so
// even when the user refuses the height that its minimums ask for.
TEST_F(SizeCheck, ARefusedWindowThatWasEnteredTooWideIsStillToldOfItsMaximums) {
  Row slider = window({"3121", 100, 4});
  answer = FrameSize{0, 0};
  const SizeCheckReport report = checkSingleWindow(order, slider, screen);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(report.overMaximum);
  EXPECT_EQ(enteredSizeOf(slider), FrameSize{});
  EXPECT_THAT(refusals(), testing::ElementsAre(
                              "The current window size is not within the current window maximum width/height "
                              "manufacturing requirements of:\r\r96.0000 x 72.0000\r\rPlease contact the "
                              "Quellmont Window Company for further assistance."));
}

// Setting a window to 0 by 0 writes its sizes as any other size change does, so the pricing alerts that were
// shown for its old size may show again.
TEST_F(SizeCheck, WindowZeroedForItsMaximumsLetsThePricingAlertsShowAgain) {
  Row picture = window({"3010", 130, 60});
  OneTimeAlerts& alerts = order.alerts();
  // Switched off as if already shown, so that finding them on again proves that the new size was
  // written.
  alerts.gbaybownopricing = alerts.gbaybowunderoversized = alerts.gpatiodoorpricingalert = false;

  ASSERT_TRUE(checkSingleWindow(order, picture, screen).overMaximum);
  // No proposal was made, so the alerts can have been armed by the zeroing alone.
  ASSERT_TRUE(asked.empty());
  EXPECT_EQ(netSizeOf(picture), FrameSize{});
  // None of these is shown when a window is priced, so each is still armed afterwards.
  EXPECT_TRUE(alerts.gbaybownopricing);
  EXPECT_TRUE(alerts.gbaybowunderoversized);
  EXPECT_TRUE(alerts.gpatiodoorpricingalert);
}

// A unit cut down to its largest size, or set to 0 by 0 with its line, has its sizes written as well.
TEST_F(SizeCheck, UnitsCutOrZeroedForTheirMaximumsLetThePricingAlertsShowAgain) {
  const std::pair<Row, const char*> lines[] = {
      {sideBySide({"NMULL", 80, 40}, {"3010", "3411"}), "zeroed with its line"},
      {sideBySide({"3020", 80, 40}, {"3411", "3411"}), "cut down"},
      {sideBySide({"3421T", 80, 60}, {"3410", "3411", "3410"}), "zeroed under a transom"},
  };
  // Copied because the checks take a row they may change; the copy still stands for the same
  // record of the order.
  for (auto [line, what] : lines) {
    OneTimeAlerts& alerts = order.alerts();
    alerts.gbaybownopricing = alerts.gbaybowunderoversized = alerts.gpatiodoorpricingalert = false;
    checkMulledOrTbar(line);
    ASSERT_TRUE(asked.empty()) << what;
    EXPECT_TRUE(alerts.gbaybownopricing && alerts.gbaybowunderoversized && alerts.gpatiodoorpricingalert)
        << what;
  }
  // The mulled line gives two refusals, one of them for its unit, and each of the T-bar lines
  // gives one.
  EXPECT_EQ(refusals().size(), 4u);
}

TEST_F(SizeCheck, LargestSizesComeByTheSeriesAndTheCapByTheRoundedSquareFeet) {
  struct Case {
    const char* model;
    Decimal width;
    Decimal height;
    MaximumSizes expected;
  };
  // Stands for no limit, as models such as 3420 and 3010B have. In the last column 0 means that
  // the area is within its cap: 3410FS at 100 x 100 covers 69.44 square feet and so reports its
  // cap of 50.
  const FrameSize any{999.9999, 999.9999};
  const Case cases[] = {
      {"1010", 80, 70, {{72, 72}, {72, 72}, 36}},  // 38.89 square feet
      {"1010", 70, 70, {{72, 72}, {72, 72}, 0}},   // 34.03
      {"1221", 48, 96, {{48, 96}, {48, 96}, 0}},   // 32.00, at the cap
      {"1132", 60, 60, {{120, 72}, {72, 120}, 0}}, {"3410FS", 100, 100, {{120, 120}, {120, 120}, 50}},
      {"3411", 36, 72, {{36, 72}, {36, 72}, 0}},   {"3511", 60, 60, {{47.5, 47.5}, {47.5, 47.5}, 0}},
      {"3420", 200, 200, {any, any, 0}},           {"3010B", 200, 200, {any, any, 0}},
  };
  for (const Case& c : cases) {
    Row line = window({"3010", c.width, c.height});
    line.set(fmodelno, c.model);
    const MaximumSizes found = completemaximumcheck(order, line);
    EXPECT_EQ(found.wide, c.expected.wide) << c.model;
    EXPECT_EQ(found.tall, c.expected.tall) << c.model;
    EXPECT_EQ(found.exceededCap, c.expected.exceededCap) << c.model << " " << c.width << " x " << c.height;
  }

  // At a plant a line that is batched, with less than all of it available, keeps its size.
  desk.session.database().gplantdatabase = true;
  // With a quantity of 2, one available means that part of the line is already taken, so no limit
  // applies; with both available the usual 120 x 120 holds.
  for (const auto& [available, largest] : {std::pair{1, any}, std::pair{2, FrameSize{120, 120}}}) {
    Row line = window({"3010", 200, 200});
    line.set(fbdate, Date(2026, 3, 9));
    line.set(fqty, 2);
    line.set(favailbat, available);
    EXPECT_EQ(completemaximumcheck(order, line).wide, largest) << available;
  }
  // A line with units, a T-bar line too, goes by its units to batch: all of them while it is quantity times
  // units.
  for (const auto& [unitsToBatch, largest] : {std::pair{2, any}, std::pair{6, FrameSize{120, 120}}}) {
    Row line = window({"3010", 200, 200});
    line.set(fbdate, Date(2026, 3, 9));
    line.set(ftbar, true);
    line.set(fnumunits, 3);
    line.set(fqty, 2);
    // Equal to the quantity, so by this field alone the line would be held to its limits. That 2
    // of the 3 x 2 = 6 units frees it shows that the units to batch decide.
    line.set(favailbat, 2);
    line.set(favailbat2, unitsToBatch);
    EXPECT_EQ(completemaximumcheck(order, line).wide, largest) << unitsToBatch << " units to batch";
  }
}

TEST_F(SizeCheck, NoLimitHoldsWithTheRestrictionsOffAndNoMaximumInViewMode) {
  Row large = window({"3121", 100, 36});
  Row small = window({"3121", 6, 6});
  order.state().geditmode = false;
  EXPECT_FALSE(checkSingleWindow(order, large, screen).overMaximum);
  // Turning the restrictions off frees the window from its maximums even in edit mode, and from
  // its minimums too.
  order.state().geditmode = order.state().goverrideminimumrestrictions = true;
  EXPECT_FALSE(checkSingleWindow(order, large, screen).overMaximum);
  EXPECT_FALSE(checkSingleWindow(order, small, screen).lineResized);
  EXPECT_FALSE(small[fstandard]);
}

TEST_F(SizeCheck, SmallSpecialVentGrowsEvenBesideAVentilatorThatNeedsNothing) {
  Row slider = window({"3121", 60, 36}, "S", 3);
  slider.set(fvntl, true);
  EXPECT_THAT(checkSingleWindow(order, slider, screen).changedVents, testing::ElementsAre(0));
  EXPECT_THAT(explanation(), HasSubstr("The vent opening size was modified to "));
  EXPECT_EQ(slider[fopening], "S");
  EXPECT_TRUE(between(slider[fhorsash2], 8, 8 + kSizeStep));

  // A special opening of 32 inches is wider than the 30-inch window. It is put back to the
  // ordinary "2" without a question, so the count of proposals stays at one.
  Row filled = window({"3121", 30, 36}, "S", 32);
  checkSingleWindow(order, filled, screen);
  EXPECT_EQ(filled[fopening], "2");
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(SizeCheck, VentilatorNarrowsTheVentOrElseWidensTheWindow) {
  Row roomy = window({"3121", 28, 36});
  roomy.set(fvntl, true);
  const VentilatorResult narrowed = validateventilator(TrialUnit(desk.session, roomy));
  // A window 28 inches wide has room for the ventilator once the vent is under 14 inches, half the
  // width, so no wider window is asked for and the least width is 0.
  ASSERT_TRUE(narrowed.narrowedVent);
  EXPECT_LT(narrowed.narrowedVent->specialSize, 14);
  EXPECT_EQ(narrowed.leastWidth, 0);

  // At 18 inches narrowing the vent does not help. The answer is the least width at which the
  // first lite is 12 inches wide: one step less leaves it short.
  const VentilatorResult widened = validateventilator(TrialUnit(desk.session, window({"3121", 18, 36})));
  EXPECT_FALSE(widened.narrowedVent);
  EXPECT_GE(window({"3121", widened.leastWidth, 36})[fhorgl1], 12);
  EXPECT_LT(window({"3121", widened.leastWidth - kSizeStep, 36})[fhorgl1], 12);
}

TEST_F(SizeCheck, NarrowUnitTakesFromItsNeighbour) {
  Row line = sideBySide({"NMULL", 30, 40}, {"3411", "3010"});
  checkMulledUnits(order, line, screen);

  // An even split of 30 inches gives each unit 15 at most, and a 3411 needs 16. The picture beside
  // it gives up the difference, so the overall width stays. The "C" marks a unit that has a width
  // of its own.
  EXPECT_EQ(unitsOf(line)[0][fhormfsize], 16);
  EXPECT_EQ(unitsOf(line)[0][fbasecal], "C");
  EXPECT_EQ(line[fhormfsize], 30);
  EXPECT_EQ(unitsTogether(line), 30);
  EXPECT_THAT(explanation(), HasSubstr("Individual unit sizes will be adjusted"));
  // There is nothing for the user to enter when only the units change, so the prompt is empty.
  EXPECT_EQ(SizeQuestion(asked.back()).prompt(), "");
}

// The line takes the size accepted in the alert, and each unit the one proposed for it: the units are not
// split again, nor is the surplus spread over units of a fixed size.
TEST_F(SizeCheck, ALargerAcceptedSizeGoesToTheLineAndTheUnitsKeepTheirProposedSizes) {
  // Run once with a neighbour that could stretch and once with a second 3411, to show that the
  // surplus of the 50 inches goes to neither.
  for (const char* second : {"3010", "3411"}) {
    Row line = sideBySide({"NMULL", 20, 40}, {"3411", second});
    line.set(fmeasurety, "1");
    answer = {50, 40};
    checkMulledUnits(order, line, screen);
    EXPECT_THAT(explanation(), HasSubstr("The overall window width is not within"));
    EXPECT_THAT(explanation(), HasSubstr("Unit Number 1 & 2 will be resized"));
    EXPECT_EQ(line[fhormfsize], 50);
    EXPECT_EQ(line[fhorsize], 50.08);
    const SizeProposal& proposal = asked.back();
    ASSERT_EQ(proposal.units.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
      EXPECT_EQ(unitsOf(line)[index][fhormfsize], proposal.units[index].proposed.width) << second;
    }
    EXPECT_LT(unitsTogether(line), 50) << second;
  }
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(SizeCheck, RefusalZeroesTheLineAndItsUnits) {
  Row line = sideBySide({"NMULL", 20, 40}, {"3411", "3411"});
  answer = FrameSize{};
  checkMulledUnits(order, line, screen);
  EXPECT_EQ(enteredSizeOf(line), FrameSize{});
  // The sizes are read from freshly fetched units, so this covers what the order now holds.
  for (const Row& unit : unitsOf(line)) EXPECT_EQ(netSizeOf(unit), FrameSize{});
}

TEST_F(SizeCheck, EachKindOfLineHasItsOwnAnswerToAUnitThatIsTooLarge) {
  // Half of 80 inches is too wide for a 3411, which stops at 36. A mulled line is then zeroed
  // whole, along with the picture whose own width was allowed.
  Row mulled = sideBySide({"NMULL", 80, 40}, {"3010", "3411"});
  checkMulledUnits(order, mulled, screen);
  EXPECT_EQ(netSizeOf(mulled), FrameSize{});
  EXPECT_EQ(netSizeOf(unitsOf(mulled)[0]), FrameSize{});
  ASSERT_EQ(refusals().size(), 2u);
  EXPECT_THAT(refusals()[1], testing::StartsWith("Unit #2 ( Model 3411 ) window size"));

  Row tbar = sideBySide({"3020", 80, 40}, {"3411", "3411"});
  checkTbarUnits(order, tbar, screen);
  EXPECT_EQ(unitsOf(tbar)[0][fhormfsize], 36);
  EXPECT_EQ(unitsOf(tbar)[1][fhormfsize], 40);
  EXPECT_THAT(refusals().back(), HasSubstr("This units width has been changed to 36.0000 to keep"));

  Row transom = sideBySide({"3421T", 80, 60}, {"3410", "3411", "3410"});
  checkTbarUnits(order, transom, screen);
  // Unlike the mulled line, the line under a transom keeps its entered width while each of its
  // units goes to zero.
  EXPECT_EQ(transom[fhormfsize], 80);
  for (const Row& unit : unitsOf(transom)) EXPECT_EQ(netSizeOf(unit), FrameSize{});
  EXPECT_TRUE(asked.empty());
  // Split 80 x 30 over two units of 40 x 30: the first casement is wider than its 36.
  EXPECT_EQ(
      refusals().back(),
      "Unit #2 ( Model 3411 ) window size is not within the current window maximum width/height "
      "manufacturing requirements of:\r\r36.0000 x 72.0000\r\rAll unit sizes will be replaced with zero. "
      "Please press the TAB key through the width and height text boxes to force a recalculation. If you "
      "continue to receive this error then your overall net width and/or height is not within "
      "manufacturing requirements.\r\rPlease contact the Quellmont Window Company for further "
      "assistance.");
}

TEST_F(SizeCheck, FlippedUnitsKeepTheirNumbers) {
  Row line = sideBySide({"3421T", 60, 60}, {"3010", "3411", "3410"});
  const std::string serial = unitsOf(line)[1][fserialno];
  unitsOf(line)[1].set(fbasecal, "C");
  flipUnits(order, line);

  const std::vector<Row> units = unitsOf(line);
  // The first unit, the transom, stays in place and the two below it trade models: 3010, 3411,
  // 3410 becomes 3010, 3410, 3411. Serial and unit numbers belong to the position and stay, while
  // the "C" set on the second unit moves with its model to the third.
  EXPECT_EQ(units[0][fmodelno] + units[1][fmodelno] + units[2][fmodelno], "301034103411");
  EXPECT_EQ(units[1][fserialno], serial);
  EXPECT_EQ(units[2][funitno], 3);
  EXPECT_EQ(units[2][fbasecal], "C");
  // With a single unit there is nothing to trade, and the result is empty.
  EXPECT_TRUE(flipUnits(order, sideBySide({"3020", 60, 40}, {"3010"})).empty());
}

TEST_F(SizeCheck, TwinPictureGetsItsUnitsOnce) {
  Row line = desk.addLine(order, {"6020", 60, 40, 2});
  line.set(fnumunits, 0);
  line.set(ftbar, false);
  validate6010tbar(order, line);
  // The second call must recognise the units made by the first; otherwise the line would end up
  // with four.
  validate6010tbar(order, line);

  ASSERT_EQ(unitsOf(line).size(), 2u);
  EXPECT_TRUE(line[ftbar]);
  EXPECT_EQ(unitsTogether(line), 60);
  const Row second = unitsOf(line)[1];
  EXPECT_EQ(second[fmodelno], "6010");
  // The quantity of the line, 2, is carried over to its units.
  EXPECT_EQ(second[favailbat], 2);
  EXPECT_EQ(second[flowe], line[flowe]);
  EXPECT_GT(second[fhorgl1], 0);
  EXPECT_GT(line[fretail], 0);
}

TEST_F(SizeCheck, TwinPictureTakesAPictureOrientationInEitherCaseForSideBySide) {
  Row line = desk.addLine(order, {"6020", 60, 40, 2});
  line.set(forientn, "p");
  line.set(forient, "p");
  validate6010tbar(order, line);
  EXPECT_EQ(line[forientn], "S");
  EXPECT_EQ(line[forient], "S");
}

TEST_F(SizeCheck, OnlyATbarLineIsToldOfAUnitHeldToItsOwnWidthForAVentilator) {
  // Sized so that the door has no glass in its first lite: the ventilator holds it to the width it has.
  const std::tuple<const char*, Decimal, bool> cases[] = {{"NMULL", 11.5, false}, {"3020", 11.25, true}};
  for (const auto& [whole, custom, isTold] : cases) {
    // The order and its proposals outlive each case, so the count checked below would otherwise
    // include the case before.
    asked.clear();
    Row line = sideBySide({whole, 50, 40}, {"3821", "3010"});
    Row door = unitsOf(line)[0];
    door.set(fvntl, true);
    door.set(fbasecal, "C");
    // Net and entered width are set together so that the door arrives with a width that is its
    // own, as its "C" says.
    setNetAndEntered(door, fhormfsize, fhorsize, custom);
    checkMulledOrTbar(line);
    ASSERT_EQ(asked.size(), isTold ? 1u : 0u) << whole;
    // Without a proposal there is no explanation to read.
    if (!isTold) continue;
    EXPECT_THAT(
        explanation(),
        HasSubstr("Individual unit sizes were adjusted to allow for the application of a Fresh Air Vent."));
  }
}

// The square-foot cap of a T-bar unit is weighed at the size the unit had when its limits were looked up.
// Widened afterwards by the split of a larger accepted width, it is neither marked, priced again nor
// reported.
TEST_F(SizeCheck, ATbarUnitIsHeldToItsAreaCapAtTheSizeItWasMeasuredAt) {
  Row line = sideBySide({"3020", 17.25, 100}, {"3010", "3010"});
  Row narrow = unitsOf(line)[0];
  narrow.set(fbasecal, "C");
  // The unit keeps 6 of the 17.25 inches, which leaves its neighbour at most 11.25. At 100 inches
  // high that is under 8 square feet, far below the cap.
  setNetAndEntered(narrow, fhormfsize, fhorsize, 6);
  answer = FrameSize{100, 100};
  checkTbarUnits(order, line, screen);

  ASSERT_EQ(asked.size(), 1u);
  ASSERT_TRUE(asked.back().changes.width) << "the width is asked for";
  ASSERT_LT(round(asked.back().units[1].current.squareFeet(), 2), 50) << "measured within 50 square feet";
  const Row wide = unitsOf(line)[1];
  // At 100 inches high a unit passes 50 square feet beyond 72 inches of width. The accepted 100
  // inches take it there while it stays within the 120-inch limit, so the area cap is the one rule
  // in question.
  ASSERT_GT(round(netSizeOf(wide).squareFeet(), 2), 50) << "the split has taken the unit past 50 square feet";
  EXPECT_LE(wide[fhormfsize], 120);
  EXPECT_TRUE(refusals().empty());
  EXPECT_EQ(wide[fbasecal], "");
}
}  // namespace
}  // namespace rvde
