/*
 * Checks how the width or height of a composite line is shared among its units. A test builds a
 * line and its unit rows with lineOf, runs a split and reads the units back through the serial
 * number that ties them together. Units with a size of their own keep it where the frame allows,
 * the open ones share what is left after the gaps, and figures that do not add up give a message
 * on the desk's prompts.
 */
#include <gmock/gmock.h>

#include "geometry/door_split.h"
#include "geometry/size_chain.h"
#include "geometry/size_notation.h"
#include "geometry/test_rows.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Splits : public WithOwnModels {
 protected:
  Splits() {
    setModel("RMULL", {{"fclass", "RMULL"}});
    for (const char* model : {"1030", "2030", "4030"}) setModel(model, {{"fclass", "COMTB"}});
    setModel("4821T", {{"fhoradj1", 0.5}, {"fvertadj1", 0.5}, {"fnumunits", 2}});
  }

  /// A line 48 high with a unit for each of the widths. A width of 0 is left to the split.
  Row lineOf(const char* model, Decimal width, const Sizes& custom, const FieldValues& options = {}) {
    // A fresh serial for each line keeps its units apart from those of earlier lines in the same
    // tables.
    const std::string serial = std::to_string(++lines_);
    int number = 0;
    for (const Decimal size : custom) {
      // A size above 0 is marked "C", which sets a custom unit apart from one left open.
      filled(tables.units().append(), {{fserialno2, serial},
                                       {funitno, ++number},
                                       {fhorsize, kes1b(size)},
                                       {fhormfsize, size},
                                       {fbasecal, size > 0 ? "C" : ""}});
    }
    // Cases share one desk; without this a warning from the case before would be counted in the
    // next.
    desk.prompts.messages.clear();
    // The options come last and are written in order, so they replace the defaults listed here.
    return lineWith(FieldValues{{fserialno, serial},
                                {fmodelno, model},
                                {forient, "S"},
                                {fnumunits, number},
                                {fhormfsize, width},
                                {fvermfsize, 48},
                                {fversize, 48.08}} +
                    options);
  }

  Sizes ofUnits(const Row& line, const NumberField& field = fhormfsize) {
    Sizes sizes;
    for (const Row& unit : tables.unitsOf(line)) sizes.push_back(unit[field]);
    return sizes;
  }

  Sizes split(Row line, const NumberField& field = fhormfsize) {
    splitLineByModel(tables, line);
    return ofUnits(line, field);
  }

  const FieldValues tbar = {{ftbar, true}};
  OrderTables tables = OrderTables::scratch(desk.session);

 private:
  int lines_ = 0;
};

// At 100.4375 with four units, three gaps of 1/2 leave 98.9375. A quarter of it is taken down to
// 24.6875, which leaves three sixteenths; one goes to each end unit, 24.75, and the third stays
// unplaced. The entered size adds half a gap at the ends (25) and a whole one in the middle
// (25.1875, packed 25.03).
TEST_F(Splits, MullsAndTbarsShareTheFrame) {
  const struct {
    const char* model;
    Decimal width;
    // In a mull too much custom width comes off the first unit (31 becomes 29.5), with 0 as the
    // floor, and too little goes on the last (29.5 becomes 30.5). In the T-bar case that does not
    // fit, the last unit gives way: 40 becomes 39.5.
    Sizes custom;
    Sizes net;
    Sizes entered;
    std::vector<std::string> warnings;
  } cases[] = {
      {"RMULL", 60.5, {0, 0}, {30, 30}, {30.04, 30.04}},
      {"RMULL", 100.25, {0, 0, 0}, {33.0625, 33.0625, 33.0625}, {33.05, 33.09, 33.05}},
      {"RMULL", 100.4375, {0, 0, 0, 0}, {24.75, 24.6875, 24.6875, 24.75}, {25, 25.03, 25.03, 25}},
      {"RMULL", 100, {0, 40, 0}, {29.5, 40, 29.5}, {29.12, 40, 29.12}},
      {"RMULL", 101.625, {40, 0, 0, 0}, {40, 20.0625, 20, 20.0625}, {40, 20.09, 20.08, 20.05}},
      {"RMULL", 60, {59.75, 0}, {59.75, 0}, {59.12, 0.04}},
      {"RMULL", 60, {31, 30}, {29.5, 30}, {29.08, 30}, {"Mull Sizes"}},
      {"RMULL", 60, {29, 29.5}, {29, 30.5}, {29, 30.08}, {"Mull Sizes"}},
      {"RMULL", 60, {80, 70}, {0, 70}, {0.04, 70}, {"Mull Sizes"}},
      {"2030", 60, {0, 0}, {30, 30}, {29.12, 29.12}},
      {"1030", 60, {0, 0}, {30, 30}, {30.04, 30.04}},
      {"4030", 100, {0, 0, 0}, {33.4375, 33.0625, 33.4375}, {33.01, 33.01, 33.01}},
      {"2030", 60, {20, 39.5}, {20.25, 39.75}, {20, 39.08}},
      {"2030", 60, {20, 40}, {20.25, 39.75}, {20, 39.08}, {"T-Bar Unit Sizes"}},
      {"UNKNOWN", 60, {20, 0}, {20, 0}, {20, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.model) + " " + test.width.text());
    const Row line = lineOf(test.model, test.width, test.custom, {{ftbar, test.model[0] != 'R'}});
    EXPECT_EQ(split(line), test.net);
    EXPECT_EQ(ofUnits(line, fhorsize), test.entered);
    EXPECT_EQ(desk.prompts.titles(), test.warnings);
  }
}

TEST_F(Splits, WarningsGiveTheFigures) {
  // The total includes the gap: 31 + 30 + 1/2 is 61 1/2, which is 1 1/2 over 60.
  split(lineOf("RMULL", 60, {31, 30}));
  EXPECT_THAT(desk.prompts.messages.at(0).text,
              HasSubstr("( 61 1/2\" ) has exceeded the overall manufactured size ( 60\" ) by 1 1/2\".\r\r"));
  split(lineOf("RMULL", 60, {29, 29.5}));
  EXPECT_THAT(desk.prompts.messages.at(0).text,
              HasSubstr("custom sizes:      58 1/2\"\rThe total required mullion bar space:        1/2\"\r"));
  // 1030 takes 1/4 off each entered size, so 29 + 29.5 counts as 58, 2 short of 60.
  split(lineOf("1030", 60, {29, 29.5}, tbar));
  EXPECT_THAT(desk.prompts.messages.at(0).text, HasSubstr("frame width:      -1/2\"\r"));
  EXPECT_THAT(desk.prompts.messages.at(0).text, HasSubstr("factor as entered:            2\"\r"));
}

TEST_F(Splits, TheHeightIsSplitForStackedUnits) {
  // Stacked units share the height, (48 - 1/2) / 2 = 23.75, and each takes the line's width.
  const Row line = lineOf("RMULL", 30, {0, 0}, {{forient, "O"}, {fhorsize, 30.08}});
  EXPECT_THAT(split(line, fvermfsize), ElementsAre(23.75, 23.75));
  EXPECT_THAT(ofUnits(line, fhormfsize), ElementsAre(30, 30));
  EXPECT_THAT(ofUnits(line, fhorsize), ElementsAre(30.08, 30.08));
}

TEST_F(Splits, ASpecialSizeBecomesACustomUnit) {
  const Row line = lineOf("RMULL", 60.5, {0, 0}, {{fopening, "S"}, {fliteno, 2}});
  // fliteno points at unit 2, whose entered 20 is taken as a custom size; the other unit gets 60.5
  // - 0.5 - 20 = 40.
  tables.unitsOf(line).last()->set(fhorsize, 20);
  EXPECT_THAT(split(line), ElementsAre(40, 20));
  EXPECT_EQ(line[fopening], "");
}

TEST_F(Splits, TheAllowancesAreHandedBack) {
  Row line = lineOf("4030", 100, {0, 0, 0}, tbar);
  EXPECT_EQ(comcalcmullsizes(tables, line)->frameCompensation, 0.375);
  // Four units are announced but three rows exist: the gap comes back as 0 and the units carry no
  // size.
  line.set(fnumunits, 4);
  EXPECT_EQ(comcalcmullsizes(tables, line)->mullGap, 0);
  EXPECT_THAT(ofUnits(line), ElementsAre(0, 0, 0));

  using Gap = std::tuple<const char*, bool, Decimal>;
  for (const auto& [model, bars, gap] : {Gap{"MULL", false, 0.875},
                                         {"3420", true, 0.125},
                                         {"3420", false, 0.5},
                                         {"SMULL", false, 0.125},
                                         {"SMULL", true, 0},
                                         {"", false, 0.5}}) {
    EXPECT_EQ(comgetmullgap(lineWith({{fmodelno, model}, {ftbar, bars}})), gap) << model;
  }
}

// Unit 1 takes the full width, and units 2 and 3 share it without a gap: 48.125 / 2 = 24.0625. Of
// the height of 60.1875 unit 1 gets 30.0625 and the other two the remaining 30.125.
TEST_F(Splits, ATransomSpansTwoUnits) {
  const Row line = lineOf("3521T", 48.125, {0, 0, 0}, {{fvermfsize, 60.1875}});
  EXPECT_THAT(split(line), ElementsAre(48.125, 24.0625, 24.0625));
  EXPECT_THAT(ofUnits(line, fversize), ElementsAre(30.01, 30.02, 30.02));
  filled(*tables.unitsOf(line).first(), {{fbasecal, "C"}, {fvermfsize, 20}});
  EXPECT_THAT(split(line, fvermfsize), ElementsAre(20, 40.1875, 40.1875));

  // Halves are taken down to the sixteenth, and the odd sixteenth goes to unit 3 and below the transom.
  const Row odd = lineOf("3521T", 35.0625, {0, 0, 0}, {{fvermfsize, 50.0625}});
  EXPECT_THAT(split(odd), ElementsAre(35.0625, 17.5, 17.5625));
  EXPECT_THAT(ofUnits(odd, fvermfsize), ElementsAre(25, 25.0625, 25.0625));

  EXPECT_THAT(split(lineOf("3521T", 48.125, {0, 0, 20})), ElementsAre(48.125, 28.125, 20));
  // With units 2 and 3 both custom, the third gives way: 48.125 - 20 = 28.125.
  EXPECT_THAT(split(lineOf("3521T", 48.125, {0, 20, 20})), ElementsAre(48.125, 20, 28.125));
  EXPECT_THAT(split(lineOf("3521T", 48.125, {5, 6})), ElementsAre(5, 6));
  EXPECT_THAT(split(lineOf("3521t", 48.125, {0, 0, 20})), ElementsAre(48.125, 28.125, 20))
      << "in either case";
}

TEST_F(Splits, DoorsWithTransoms) {
  EXPECT_THAT(split(lineOf("4821T", 96, {0, 0}), fhorsize), ElementsAre(47.12, 47.12));
  // Two gaps of 1/2 leave 99.0625; the odd sixteenth goes to the middle unit.
  EXPECT_THAT(split(lineOf("4821T", 100.0625, {0, 0, 0})), ElementsAre(33, 33.0625, 33));
  EXPECT_THAT(split(lineOf("4821T", 96, {0, 0}, tbar)), ElementsAre(48, 48));
  EXPECT_THAT(split(lineOf("4821T", 100, {0, 0, 0}, tbar)), ElementsAre(33.1875, 33.625, 33.1875));
  // Four units take 1/8 for each gap: 100 - 0.375 = 99.625, and the two sixteenths beyond 4 x
  // 24.875 go to the ends. The next case leaves a single sixteenth, too little for both ends, and
  // it stays unplaced.
  EXPECT_THAT(split(lineOf("4821T", 100, {0, 0, 0, 0})), ElementsAre(24.9375, 24.875, 24.875, 24.9375));
  EXPECT_THAT(split(lineOf("4821T", 96.4375, {0, 0, 0, 0})), ElementsAre(24, 24, 24, 24));
  EXPECT_THAT(split(lineOf("4821T", 120, {0, 0, 0, 0}, {{fline, "TEVR4"}})), testing::Each(29.625));

  const FieldValues door = {{forient, "O"}, {fvermfsize, 96}, {fliteno, 2}, {fspcsize, 79.5}};
  // 96 - 1/2 - 79.5 = 16; with T-bars there is no gap to take off, hence 16.5 in the next case.
  EXPECT_THAT(split(lineOf("4821T", 72, {0, 0}, door), fvermfsize), ElementsAre(16, 79.5));
  EXPECT_THAT(split(lineOf("4821T", 72, {0, 0}, door + tbar), fvermfsize), ElementsAre(16.5, 79.5));
  EXPECT_THAT(split(lineOf("4821T", 100.0625, {0, 0, 0}, {{fliteno, 1}, {fspcsize, 30.5}})),
              ElementsAre(30.5, 34.2813, 34.2813));
  EXPECT_THAT(split(lineOf("4821T", 96, {5, 6}, {{fopening, "S"}})), ElementsAre(5, 6));
  EXPECT_THAT(split(lineOf("4821T", 96, {5})), ElementsAre(5));
}

TEST_F(Splits, TheDoorSplitCompensatesAFrameAndTellsOfAMissingUnit) {
  Row line = lineOf("2320", 60.75, {0, 0}, tbar);
  comcalcmullsizespd(tables, line);
  EXPECT_THAT(ofUnits(line), ElementsAre(30.375, 30.375));
  EXPECT_TRUE(desk.prompts.messages.empty());

  // Blanks inside the model number do not hide its series: 2320 takes 3/8" off each end unit.
  const Row spaced = lineOf("23 20", 60.75, {0, 0, 0}, tbar);
  comcalcmullsizespd(tables, spaced);
  EXPECT_THAT(ofUnits(spaced), ElementsAre(20.375, 20, 20.375));

  // A third unit is announced without a row for it, so the sizes cannot add up to the frame.
  line.set(fnumunits, 3);
  comcalcmullsizespd(tables, line);
  EXPECT_EQ(desk.prompts.messages.at(0).text,
            "Mull calculations exceed 1/8\" tolerance.\r\rThe difference in dimensions of this mulled\ris: "
            "17.875\r\r");
}

// The allowance is 9 inches for two units and 3.875 more for each further one: 72 - 9 = 63 gives
// 31.5 each, 150 - 16.75 = 133.25 gives 33.3125 each. A special size goes in with 4.5 off, 40 as
// 35.5.
TEST_F(Splits, CombinationMulls) {
  const struct {
    Decimal width;
    FieldValues options;
    Sizes sizes;
    // For equal splits into two or three units this is the sum of the widths so far; with four,
    // each step adds 3.875 as well: 33.3125 + 3.875 + 33.3125 = 70.5.
    Sizes routing;
  } cases[] = {
      {72, {{fopening, "2"}}, {31.5, 31.5}, {31.5, 63}},
      {100, {{fopening, "3"}}, {29.0313, 29.0625, 29.0313}, {29.0313, 58.0938, 87.125}},
      {150, {}, {33.3125, 33.3125, 33.3125, 33.3125}, {33.3125, 70.5, 107.6875, 144.875}},
      {100, {{fopening, "S"}, {fspcsize, 40}}, {35.5, 55.5}, {35.5, 0}},
      {100,
       {{fopening, "S"}, {fspcsize, 30}, {fliteno, 2}},
       {30.8125, 25.5, 30.8125},
       {30.8125, 56.3125, 87.125}},
      {100, {}, {0, 0}, {0, 0}},
  };
  for (const auto& test : cases) {
    const Row line = lineOf("4COMM", test.width, Sizes(test.sizes.size()), test.options);
    EXPECT_EQ(split(line), test.sizes);
    EXPECT_EQ(ofUnits(line, froutloc), test.routing);
  }

  const Row stacked = lineOf("4comm", 30, {0, 0}, {{fopening, "2"}, {forient, "O"}, {fvermfsize, 72}});
  split(stacked);
  EXPECT_THAT(sizesOf(*tables.unitsOf(stacked).first(), {fhorsash1, fhorsash2, fversash1, fversash2}),
              ElementsAre(30, 30, 35.3125, 31.8125));
}

}  // namespace
}  // namespace rvde
