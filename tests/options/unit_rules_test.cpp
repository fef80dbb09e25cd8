/*
 * Builds orders at a sample desk and checks how a line gets its units, which models a mull
 * accepts, and how the mull bar gap is cut from the joined lines. Most tests set fields straight
 * on a line's row, then call an order function or drive the form's prompts. Results are read back
 * from rows, prompts and recorded messages. A row fetched before a call shows what the call wrote,
 * so a value needed for comparison is taken out beforehand. Where a step asks a question, its
 * answer is queued first.
 */
#include <gmock/gmock.h>

#include "option_controls/entry_controls.h"
#include "option_controls/sizes/special_lite_number.h"
#include "orders/line_units.h"
#include "orders/mull_gap_adjustment.h"
#include "orders/mull_series.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::HasSubstr;

// The number has to be in the sample's reference table, because the result of the search is
// unwrapped without a check.
Row modelOf(OptionDesk& desk, std::string_view number) {
  return desk.order.session().reference(kxwin::table).find(kxwin::FMODELNO, number).value();
}

// The order of steps matters: addUnits is given no count, so resetUnitCount has to prepare the
// line first, and the T-bar flag is copied from the model's default before either runs.
Row lineWithUnits(OptionDesk& desk, const SampleWindow& window, int count) {
  Row line = desk.addLine(desk.order, window);
  line.set(ftbar, modelOf(desk, window.model)[kxwin::ftbar_dflt]);
  resetUnitCount(desk.order, line, count);
  addUnits(desk.order, line);
  return line;
}

TEST(Units, ProductionCountsFramesAndUnits) {
  OptionDesk desk;
  const Row bow = lineWithUnits(desk, {"3BOW", 96, 48, 2}, 4);
  // The window's last number, 2, multiplies the counts: 4 units give 8 for the bow, and 3 units
  // give 6 for the T-bar. The second count follows the units of the bow (8) but not those of the
  // T-bar (2).
  EXPECT_EQ(std::vector({bow[favailbat2], bow[favailschd], bow[favailinv]}), std::vector({8, 8, 2}));
  const Row tbar = lineWithUnits(desk, {"3421T", 60, 60, 2}, 3);
  EXPECT_EQ(std::vector({tbar[favailbat2], tbar[favailschd], tbar[favailinv]}), std::vector({6, 2, 2}));
}

TEST(Units, AMullOfMoreUnitsThanItsListOffersShowsNoCountAndKeepsItsUnits) {
  OptionDesk desk;
  Row mull = desk.addLine(desk.order, {"N7MULL", 150, 48});
  // Five units of 30 fill the mull's width of 150. They are added one by one and the count is set
  // by hand, since the list stops at 4.
  for (int unit = 0; unit < 5; ++unit) desk.addUnit(desk.order, mull, {"3010", 30, 48});
  mull.set(fnumunits, 5);
  desk.show(mull);
  Prompt& list = desk.form.entries().add(std::string(entry::kUnits), lstfnumunits);
  EXPECT_THAT(desk.captionsOf(entry::kUnits), testing::ElementsAre("2", "3", "4"));
  EXPECT_EQ(list.chosen(), nullptr);
  // Clicking with nothing chosen must change neither the count nor the units; falling back to an
  // entry of the list would cut five units to four or fewer.
  desk.click(entry::kUnits);
  EXPECT_EQ(mull[fnumunits], 5);
  EXPECT_EQ(desk.order.unitsOf(mull).count(), 5);
}

// Leaving the count that a line already has makes units only for a bay without its angle, a mull without its
// opening, or a T-bar that has none yet; a line just entered is no exception.
TEST(Units, TheSameCountMakesUnitsOnlyWhereTheLineAwaitsThem) {
  // The opening and the angle are what the line already holds when the list is clicked; makesUnits
  // says whether the click should fill it up to the count.
  struct Case {
    std::string_view model;
    int count;
    bool tbar;
    std::string_view opening;
    int angle;
    bool makesUnits;
  };
  // The bow with an angle of 45 stays without units although its opening is blank, so the opening
  // matters for the mull and the angle for the bay. The T-bar gets units despite its opening of
  // "2", because it has none yet.
  for (const Case& c : {Case{"N7MULL", 2, false, "2", 0, false}, Case{"N7MULL", 2, false, "", 0, true},
                        Case{"3421T", 2, true, "2", 0, true}, Case{"3BOW", 4, false, "", 45, false},
                        Case{"3BOW", 4, false, "", 0, true}}) {
    OptionDesk desk;
    Row line = desk.addLine(desk.order, {std::string(c.model), 72, 48});
    // The count goes straight onto the row, so the line has its number but no units, and the click
    // repeats a count that is already there.
    line.set(fnumunits, c.count);
    line.set(ftbar, c.tbar);
    line.set(fopening, c.opening);
    line.set(fbaydegree, c.angle);
    desk.show(line);
    desk.form.entries().add(std::string(entry::kUnits), lstfnumunits);
    desk.click(entry::kUnits);
    EXPECT_EQ(desk.order.unitsOf(line).count(), c.makesUnits ? c.count : 0) << c.model << " " << c.opening;
  }

  OptionDesk desk;
  const Row mull = lineWithUnits(desk, {"N7MULL", 72, 48}, 2);
  // The serial number shows whether the units were kept. A rebuilt pair could have the same count
  // and models and would go unnoticed without it.
  const std::string first = (*desk.order.unitsOf(mull).first())[fserialno];
  desk.show(mull);
  // Marks the line as just entered, the state in which the click might be expected to make the
  // units afresh.
  desk.order.currentLine().ginitialappend = true;
  desk.form.entries().add(std::string(entry::kUnits), lstfnumunits);
  desk.click(entry::kUnits);
  EXPECT_EQ((*desk.order.unitsOf(mull).first())[fserialno], first);
}

TEST(Units, ASeriesRefusesTheModelsOfOthers) {
  OptionDesk desk;
  const Row casements = desk.addLine(desk.order, {"RMULL"});
  Row pictures = desk.addLine(desk.order, {"NMULL"});
  // A verdict without a refusal means the unit is accepted; otherwise the refusal holds the text
  // for the user, which names the series.
  EXPECT_FALSE(judgeMullUnit(casements, modelOf(desk, "3411")).refusal);
  EXPECT_THAT(judgeMullUnit(casements, modelOf(desk, "3421T")).refusal.value(), HasSubstr("RMULL"));
  EXPECT_THAT(judgeMullUnit(pictures, modelOf(desk, "4010")).refusal.value(), HasSubstr("NMULL"));

  pictures.set(fcolor, "BC");
  // What is offered has to agree with what is judged: the prefix "4" covers the 4010 that the same
  // NMULL line refused above.
  for (const Row& model : modelsOfferedForMull(desk.order.session(), pictures)) {
    EXPECT_FALSE(beginsWithOneOf(model[kxwin::fmodelno], {"3310", "3020", "4"}));
  }
}

/// A model of the sample under another number, with its sub-unit models replaced where given.
void copyModel(OptionDesk& desk, std::string_view from, std::string_view number, std::string_view first = "",
               std::string_view second = "") {
  // The original is copied before the append, because both work on the same reference table.
  const Row original = modelOf(desk, from).copy();
  Row model = desk.changeReference(kxwin::table).append();
  model.copyFieldsFrom(original);
  // Set after the fields are copied, or the original's number would overwrite the new one. The
  // sub-unit models follow for the same reason.
  model.set(kxwin::fmodelno, number);
  if (!first.empty()) model.set(kxwin::fsubunit1, first);
  if (!second.empty()) model.set(kxwin::fsubunit2, second);
}

// Gives the models in the order in which unitsOf yields the units, which the expected lists below
// read as their places.
std::vector<std::string> unitModels(OptionDesk& desk, const Row& line) {
  std::vector<std::string> models;
  for (const Row& unit : desk.order.unitsOf(line)) models.push_back(unit[fmodelno]);
  return models;
}

TEST(Units, ANewUnitTakesTheModelOfItsPlace) {
  struct Case {
    const char* model;
    int units;
    std::vector<std::string> expected;
  };
  OptionDesk desk;
  // Each copy differs from its original in the number alone, so a different expected list shows a
  // rule that goes by the number: the third unit is a 3410 in the 3421T but a 3411 in the 3422T.
  copyModel(desk, "3BAY", "BAYW");
  copyModel(desk, "3421T", "3422T");
  // The last unit of a "BAY" model is a 310R, which this sample does not make.
  const Case cases[] = {
      {"3BAY", 3, {"3221", "3010", "3221"}},
      {"3BOW", 4, {"3221", "3010", "3010", "3221"}},
      {"BAYW", 3, {"3221", "3010", ""}},
      {"3421T", 3, {"3410", "3411", "3410"}},
      {"3422T", 3, {"3410", "3411", "3411"}},
      {"3421T", 4, {"3410", "3411", "3411", "3410"}},
      {"3421T", 5, {"3410", "3411", "3411", "3411", "3410"}},
  };
  // More units lengthen the middle and leave the ends alone: from 4 to 5 units the 3421T gains one
  // more 3411 between its two 3410s.
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.model) + " of " + std::to_string(test.units));
    const Row line = lineWithUnits(desk, {test.model, 96, 48}, test.units);
    EXPECT_EQ(unitModels(desk, line), test.expected);
  }
}

TEST(Units, TheFlankersOfA3432AreAQuarterOfItsWidth) {
  OptionDesk desk;
  copyModel(desk, "3421T", "3432");
  Row line = desk.addLine(desk.order, {"3432", 50, 48});
  // The net width is set by hand to the round 50, so that a quarter of it can be stated exactly.
  line.set(fhormfsize, 50);
  line.set(ftbar, true);
  resetUnitCount(desk.order, line, 3);
  addUnits(desk.order, line);
  for (const int number : {1, 2, 3}) {
    SCOPED_TRACE(number);
    const Row unit = unitNumbered(desk.order, line, number).value();
    // Of three units the first and the last are flankers; the middle one must get no mark in
    // fbasecal.
    const bool flanker = number != 2;
    EXPECT_EQ(unit[fbasecal], flanker ? "C" : "");
    if (flanker) {
      EXPECT_EQ(unit[fhormfsize], 12.5);
      // The two sizes are written differently: fhormfsize is in decimal inches, while fhorsize
      // puts sixteenths after the point. A quarter of 50 is 12.5, which is 12 8/16 and so 12.08.
      EXPECT_EQ(unit[fhorsize], 12.08);
    }
  }
}

/// A model of `kxwin` as the series rules see it: its number, and whether it has units of its own.
Row modelNumbered(OptionDesk& desk, std::string_view number, int units = 0) {
  // The row has the table's layout but is not added to the table, so a number such as 9999 can be
  // judged without being in the sample.
  Row model(desk.order.session().reference(kxwin::table).layout());
  model.set(kxwin::fmodelno, number);
  model.set(kxwin::fnumunits, units);
  return model;
}

TEST(Units, EachSeriesAcceptsByTheFirstRuleThatApplies) {
  // An empty refusedAs means the model is accepted; otherwise it is text that the refusal must
  // contain.
  struct Case {
    std::string_view line;
    std::string_view model;
    int units;
    std::string_view refusedAs;
  };
  // The units matter as well as the number: they are the model's own, not the line's. The text
  // expected is not always the line's series either, as a WMULL line refuses the 4020 with a
  // message that names NMULL.
  const Case cases[] = {
      {"RMULL", "3411", 0, ""},      {"RMULL", "3521", 2, "RMULL"}, {"AMULL", "4411", 0, ""},
      {"AMULL", "3411", 0, "AMULL"}, {"CMULL", "4121", 0, ""},      {"CMULL", "4411", 0, "CMULL"},
      {"SMULL", "3821", 0, ""},      {"SMULL", "3010", 0, "SMULL"}, {"DMULL", "3721", 0, ""},
      {"DMULL", "4121", 0, "DMULL"}, {"NMULL", "3121", 2, ""},      {"NMULL", "4010", 0, "NMULL"},
      {"PMULL", "2121", 0, ""},      {"PMULL", "3121", 0, "PMULL"}, {"PMULL", "3020", 2, ""},
      {"WMULL", "4411", 0, ""},      {"WMULL", "4020", 2, "NMULL"}, {"OMULL", "9999", 0, ""},
  };
  OptionDesk desk;
  for (const Case& each : cases) {
    Row line = desk.addLine(desk.order, {"NMULL"});
    // The line is entered as an NMULL and only then renamed, so every series is judged on a line
    // made in the same way.
    line.set(fmodelno, each.line);
    const MullVerdict verdict = judgeMullUnit(line, modelNumbered(desk, each.model, each.units));
    // An accepted unit becomes an empty text, so a wrong refusal is printed in full when the
    // comparison fails.
    const std::string said = verdict.refusal.value_or("");
    if (each.refusedAs.empty()) {
      EXPECT_EQ(said, "") << each.line << " " << each.model;
    } else {
      EXPECT_THAT(said, HasSubstr(each.refusedAs)) << each.line << " " << each.model;
    }
  }
}

TEST(Units, A810UnitKeepsItsOwnStrength) {
  OptionDesk desk;
  copyModel(desk, "3410", "3810");
  // The first sub-unit is the 3810 under test and the second an ordinary 3411, so one line shows
  // both outcomes.
  copyModel(desk, "3421T", "38TB", "3810", "3411");
  Row line = desk.addLine(desk.order, {"38TB", 60, 60});
  line.set(fglstr, "31");
  line.set(fglstr1, "3T");
  line.set(ftbar, true);
  resetUnitCount(desk.order, line, 2);
  addUnits(desk.order, line);
  const Row picture = unitNumbered(desk.order, line, 1).value();
  const Row casement = unitNumbered(desk.order, line, 2).value();
  // The line's 31/3T must reach the casement but not the 3810, which ends with 22 and a blank
  // second strength. Joining the two fields checks both at once.
  EXPECT_EQ(picture[fglstr] + "/" + picture[fglstr1], "22/");
  EXPECT_EQ(casement[fglstr] + "/" + casement[fglstr1], "31/3T");
}

TEST(Units, OnlyAThreeThousandShapeThatTheNRuleTakesIsBoughtIn) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"NMULL"});
  // Three conditions show here: the plain 3010 and the 3121T are not bought in, and the 3010TRA no
  // longer is once the line is an RMULL.
  EXPECT_TRUE(judgeMullUnit(line, modelNumbered(desk, "3010TRA")).isBoughtInShape);
  EXPECT_FALSE(judgeMullUnit(line, modelNumbered(desk, "3010")).isBoughtInShape);
  EXPECT_FALSE(judgeMullUnit(line, modelNumbered(desk, "3121T")).isBoughtInShape);
  // Renaming the row is enough, as the series is read from the line at each judgement.
  line.set(fmodelno, "RMULL");
  EXPECT_FALSE(judgeMullUnit(line, modelNumbered(desk, "3010TRA")).isBoughtInShape);
}

TEST(Units, AnotherModelKeepsSizeAndGlassButNotGrids) {
  OptionDesk desk;
  Row line = lineWithUnits(desk, {"NMULL", 72, 48}, 2);
  Row unit = unitNumbered(desk.order, line, 2).value();
  unit.set(fhormfsize, 30);
  unit.set(fglassty1, "OB");
  unit.set(fglassty2, "");
  unit.set(fgrid, "F");
  unit.set(fcomment, "LEFT");
  // Kept to show that the unit is changed in place and not replaced by a new one, which would have
  // another serial.
  const std::string serial = unit[fserialno];

  changeUnitModel(desk.order, line, unit, "3221", modelOf(desk, "3221"));
  EXPECT_EQ(unitNumbered(desk.order, line, 2).value()[fserialno], serial);
  EXPECT_EQ(unit[fhormfsize], 30);
  // In the joined text OB has survived, while the grid F and the comment LEFT are gone.
  EXPECT_EQ(unit[fglassty1] + unit[fglassty2] + unit[fgrid] + unit[fopening] + unit[fcomment], "OBCLN2");
}

TEST(Units, ADeclinedShapeBecomesItsInHouseTwin) {
  OptionDesk desk;
  const Row line = desk.show(lineWithUnits(desk, {"NMULL", 72, 48}, 2));
  // Queued before the pick, because picking the 3010TRA raises the question. On No it becomes the
  // 3310TRA, both on the unit's row and in the prompt.
  desk.prompts.answers = {Answer::No};
  desk.pick("optFmodelno1", "3010TRA");
  EXPECT_EQ(unitNumbered(desk.order, line, 1).value()[fmodelno], "3310TRA");
  EXPECT_EQ(desk.prompt("optFmodelno1").value(), "3310TRA");
}

TEST(MullGap, CutsEachLineThatIsStillThereOnce) {
  OptionDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  const Row first = desk.addLine(desk.order, {"3010", 36.0625, 48});
  Row second = desk.addLine(desk.order, {"3010", 24, 48});
  Row mull = desk.addLine(desk.order, {"ADDMULL"});
  mull.set(forient, "S");
  mull.set(fgldesc1, "3010");
  mull.set(fgldesc2, "3010");
  // The mull finds its lines by these serials; the two descriptions hold only their models.
  mull.set(fglselecb1, first[fserialno]);
  mull.set(fglselecb2, second[fserialno]);
  // Taken as a number before the cut, since the row itself will show the new size afterwards.
  const Decimal net = first[fhormfsize];

  // 36 1/16 loses 3/16 by borrowing an inch: 35 14/16.
  second.remove();
  desk.prompts.answers = {Answer::Yes};
  adjustMullGap(desk.order, mull);
  EXPECT_EQ(desk.prompts.messages.back().text, "Mull Bar Gap adjustment has completed.");
  EXPECT_EQ(mull[fglspacer], "MM");
  EXPECT_EQ(first[fhorsize], Decimal(35.14));
  // The net size loses the same 3/16, here as the decimal 0.1875.
  EXPECT_EQ(first[fhormfsize], net - 0.1875);

  // The line that was missing is back, but a mull is adjusted only once, so the second call ends
  // in a message and this line stays at 24.
  second.recall();
  adjustMullGap(desk.order, mull);
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("already been adjusted"));
  EXPECT_EQ(second[fhorsize], 24);
}

TEST(MullGap, AMullWithoutAnOrientationCutsTheHeights) {
  OptionDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  Row first = desk.addLine(desk.order, {"3010", 36, 48});
  Row second = desk.addLine(desk.order, {"3010", 36, 24});
  Row mull = desk.addLine(desk.order, {"ADDMULL"});
  mull.set(fgldesc1, "3010");
  mull.set(fgldesc2, "3010");
  mull.set(fglselecb1, first[fserialno]);
  mull.set(fglselecb2, second[fserialno]);
  desk.prompts.answers = {Answer::Yes};
  adjustMullGap(desk.order, mull);
  // Each height loses 3/16: 48 becomes 47 13/16, written 47.13, and 24 becomes 23 13/16. The
  // widths stay as they were, and the blank orientation is not filled in.
  EXPECT_EQ(first[fversize], Decimal(47.13));
  EXPECT_EQ(second[fversize], Decimal(23.13));
  EXPECT_EQ(first[fhorsize], 36);
  EXPECT_TRUE(isBlank(mull[forient]));
}

TEST(MullGap, OnlyAModelBeginningWith3OrNInEitherCaseTakesTheNewBar) {
  OptionDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  desk.order.state().geditmode = true;
  Row mull = desk.addLine(desk.order, {"ADDMULL"});
  for (const auto& [model, refused] :
       {std::pair{"n3010", false}, {"4010", true}, {"N3010", false}, {"", true}}) {
    // Cleared for each model, so that the first message looked at below belongs to this pass.
    desk.prompts.messages.clear();
    desk.prompts.answers = {Answer::No};
    mull.set(fgldesc1, "3010");
    // The first model stays a 3010 throughout, so a refusal can only come from the second.
    mull.set(fgldesc2, model);
    adjustMullGap(desk.order, mull);
    // The list is tested for being empty first, because front() may not be called on an empty
    // vector.
    const bool told = !desk.prompts.messages.empty() &&
                      contains(desk.prompts.messages.front().text, "Manual adjustment will be required");
    EXPECT_EQ(told, refused) << model;
  }
}

TEST(Units, TheUnitOfTheSpecialOpeningIsChosenAndLogged) {
  OptionDesk desk;
  Row line = lineWithUnits(desk, {"NMULL", 72, 48}, 2);
  line.set(fopening, "S");
  line.set(fliteno, 0);
  desk.form.setLine(line);
  desk.form.linePage().add("optFliteno", lstfliteno);
  EXPECT_EQ(desk.captionsOf("optFliteno"), (std::vector<std::string>{"1", "2"}));
  // The prompt shows the first unit although the line still holds 0. Showing it does not store it,
  // which is why the log below says "from 0" and not "from 1".
  EXPECT_EQ(desk.prompt("optFliteno").value(), "1");

  desk.pick("optFliteno", "2");
  EXPECT_EQ(line[fliteno], 2);
  EXPECT_THAT(std::string(desk.order.header()[ftranlog]),
              HasSubstr("Modified Lite Number value from 0 to 2."));

  desk.order.state().gsomearebatched = true;
  // The prompt is set up again because its choices were filled before the state changed; with
  // batched units it must offer none.
  desk.form.linePage().init({"optFliteno"});
  EXPECT_TRUE(desk.captionsOf("optFliteno").empty());
}

TEST(AccessoryPage, APlantShipsAPartUnlessToldOtherwise) {
  OptionDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  Row part = desk.order.tables().accessories().append();
  part.set(fpartno, "CRANK-WH");
  // Only the part number was set, so the values below come from showing the part and not from the
  // test.
  desk.show(part);
  EXPECT_EQ(desk.prompt("optFincpo").value(), "No");
  EXPECT_EQ(desk.prompt("optFshipincl").value(), "Yes");
  EXPECT_TRUE(desk.prompt("optFcost").readOnly);
  EXPECT_EQ(part[faccy], "----");
}

}  // namespace
}  // namespace rvde
