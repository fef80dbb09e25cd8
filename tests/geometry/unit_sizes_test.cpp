/*
 * Checks the rules that turn a net frame into sashes, glass and screen, with a table of cases for
 * each rule. A case builds a line or a sub-unit, gives its model made-up adjustments, runs the
 * rule and compares the chosen fields. Glass and screens draw on sashes already in the row, so
 * their tables start from fixed sash sizes, and where sashes and glass are both sized the sashes
 * go first. A sub-unit also draws on the model of its line. The last tests size with adjustments
 * kept between calls and compare the result with a fresh reading.
 */
#include "geometry/frame_sizes.h"
#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/test_rows.h"

namespace rvde {
namespace {

// No two adjustments are alike, so a formula that takes the wrong one shows.
const FieldValues kOwnAdjustments = {{"fsashadjh", 1},     {"fsashadjh2", 0.5},  {"fsashadjv", 2},
                                     {"fsashadjv2", 0.25}, {"fsashadj2", 0.125}, {"fsashadj3", 0.375},
                                     {"fsashadjs", 0.75},  {"ffixedstpp", 1.5},  {"fhoradj1", 1},
                                     {"fhoradj1a", 0.25},  {"fhoradj2", 2},      {"fvertadj1", 3},
                                     {"fvertadj2", 4},     {"fvntl_adj", 0.5},   {"ffixside", "16"},
                                     {"fscreenp", 0.25},   {"fcornersiz", "0.5"}};
// Many of these are odd sixteenths and none of the unit's own adjustments is, so a share taken
// from the parent shows in the result: 73 becomes 73.0625.
const FieldValues kParentAdjustments = {
    {"fsashadjh", 0.0625}, {"fsashadjh2", 0.1875}, {"fsashadjv", 0.3125}, {"fsashadjv2", 0.4375},
    {"fsashadj2", 0.5625}, {"ffixedstpp", 0.9375}, {"fhoradj1", 0.125},   {"fhoradj1a", 0.0625},
    {"fhoradj2", 0.1875},  {"fvertadj1", 0.375},   {"fvertadj2", 0.4375}, {"fvntl_adj", 0.3125},
    {"ffixside", "4"},     {"fscreenp", 0.75}};

// Opening 2 halves the frame of 72 by 48; a case overrides these values by naming the field again.
const FieldValues kFrame = {{fhormfsize, 72}, {fvermfsize, 48}, {fopening, "2"}};
const FieldValues kSashes = {{fhorsash1, 40}, {fversash1, 44}, {fhorsash2, 30}, {fversash2, 42}};
const FieldValues kPicture = litesOf("3310", 1, 1, 0, "P", 0);
const FieldValues kCasement = litesOf("3411", 1, 1, 1, "P", 1);
const FieldValues kSlider = litesOf("3121", 1, 2, 1, "S", 1);
const FieldValues kEndVents = litesOf("3132", 1, 3, 2, "S", 2);
const FieldValues kHung = litesOf("3221", 1, 2, 1, "O", 1);
const FieldValues kDoubleHung = litesOf("4622", 1, 2, 2, "O", 2);
const FieldValues kDoubleSlider = litesOf("4722", 1, 2, 2, "S", 2);
const FieldValues kThreeSashes = litesOf("4732", 1, 3, 2, "S", 3);
const FieldValues kDoor = litesOf("4821", 0, 2, 1, "S", 1);
const FieldValues kThreeLiteDoor = litesOf("4831", 0, 3, 1, "S", 1);
const FieldValues kFourLiteDoor = litesOf("4842", 0, 4, 2, "S", 2);
const FieldValues kFlushFin = {{fsflange, "T"}};
const FieldValues kPackageCr = {{fpackname, "CR"}};

FieldValues with(FieldName field, Value value) {
  return {{field, std::move(value)}};
}

/// Where a sub-unit stands in a line of three.
struct Parent {
  const char* model;
  const char* arrangement;
  int unit;
  bool tbar = false;
};

struct Case {
  const char* name;
  FieldValues unit;
  Sizes expected;
  std::optional<Parent> parent;
  FieldValues model;
};

class UnitSizes : public WithOwnModels {
 protected:
  using Rule = void (*)(Session&, LineUnit);

  // Values are laid down as frame, given and case, each able to replace the one before. With a
  // parent the row is a unit row inside a line; without one it is the line itself.
  void check(Rule rule, const FieldValues& given, std::initializer_list<FieldName> fields,
             const std::vector<Case>& cases) {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.name);
      const Row unit = (test.parent ? unitWith : lineWith)(kFrame + given + test.unit);
      setModel(unit[fmodelno], kOwnAdjustments + with(foperate, unit[foperate]) + test.model);
      rule(desk.session, test.parent ? placed(unit, *test.parent) : LineUnit(unit));
      EXPECT_EQ(sizesOf(unit, fields), test.expected);
    }
  }

  // Sets the unit's number on the same row that check reads back. The parent's adjustments are
  // written after the unit's own, so a parent must have a different model number from its unit.
  LineUnit placed(Row unit, const Parent& parent) {
    setModel(parent.model, kParentAdjustments);
    unit.set(funitno, parent.unit);
    return {
        lineWith(
            {{fmodelno, parent.model}, {forient, parent.arrangement}, {fnumunits, 3}, {ftbar, parent.tbar}}),
        unit};
  }

  Row storedLine(const FieldValues& values) {
    return filled(desk.tables().lines().append(), kFrame + values);
  }
};

TEST_F(UnitSizes, NetFrameAndUnitedInches) {
  // With "1 " the packed 35.08 is 35.5 and loses 1/2; 0.04 is 0.25 and would go below zero, so it
  // ends at 0. With "9" nothing comes off.
  Row line = lineWith(kSlider + FieldValues{{fhorsize, 35.08}, {fversize, 0.04}});
  commfsizes(desk.session, line, "1 ");
  EXPECT_EQ(sizesOf(line, {fhormfsize, fvermfsize}), (Sizes{35, 0}));
  commfsizes(desk.session, line, "9");
  EXPECT_EQ(sizesOf(line, {fhormfsize, fvermfsize}), (Sizes{35.5, 0.25}));

  // Entered sizes give 35.5 + 59 = 94.5, taken up to 95; for smull the net ones give 35 + 58.5 =
  // 93.5, taken up to 94. C121 keeps the 7 put in beforehand, in either case of its letter.
  const std::tuple<const char*, int, int, int> cases[] = {
      {"3121", 1, 0, 95}, {"C121", 1, 0, 7},  {"c121", 1, 0, 7}, {"smull", 1, 2, 94},
      {"RMULL", 1, 2, 0}, {"3BAY", 3, 3, 95}, {"3BOW", 4, 4, 0}};
  for (const auto& [model, kind, units, unitedInches] : cases) {
    const Row unit = unitWith({{fwindows, kind},
                               {fhorsize, 35.08},
                               {fversize, 59},
                               {fhormfsize, 35},
                               {fvermfsize, 58.5},
                               {fui, 7}});
    comuisizes({lineWith({{fmodelno, model}, {fnumunits, units}}), unit});
    EXPECT_EQ(unit[fui], unitedInches) << model;
  }
}

// A slider's second sash is its share of the frame plus an adjustment: 72 / 2 + 0.125 = 36.125, or
// for a third 24 + 0.375 = 24.375. The first gets the rest of 72 + 1 + 0.5 = 73.5, thus 37.375 or
// 49.125. A hung window does the same with heights, out of 48 + 2 + 0.25 = 50.25: 24.125 and
// 26.125.
TEST_F(UnitSizes, Sashes) {
  const FieldValues third = with(fopening, "3");
  // A special size of 20 plus fsashadjs 0.75 makes 20.75, and the first sash gets 50 - 20.75 =
  // 29.25. Without an opening a slider's second width is 0, but a hung window uses the 20 already
  // in the row: 50.25 - 20 = 30.25.
  check(comsashsizes, {}, {fhorsash1, fversash1, fhorsash2, fversash2},
        {
            {"picture", kPicture, {73, 50, 0, 0}},
            {"slider", kSlider, {37.375, 46.5, 36.125, 46}},
            {"slider, a third, flush fin", kSlider + third + kFlushFin, {49.125, 46.5, 24.375, 47.75}},
            {"slider, CR", kSlider + kPackageCr, {38, 46.5, 35.5, 46}},
            {"slider, no opening", kSlider + with(fopening, ""), {73.5, 46.5, 0, 46}},
            {"end vents", kEndVents, {38.75, 46.5, 18.125, 46}},
            {"three sashes, flush fin", kThreeSashes + kFlushFin, {38.75, 46, 18.125, 48.25}},
            {"double slider", kDoubleSlider, {36.125, 46, 36.125, 46}},
            {"hung", kHung, {70.5, 26.125, 71, 24.125}},
            {"hung, CR", kHung + kPackageCr, {70.5, 26.8125, 71, 23.4375}},
            {"hung, no opening", kHung + with(fopening, "") + with(fversash2, 20), {70.5, 30.25, 71, 20}},
            {"4221, flush fin",
             kHung + kFlushFin + with(fmodelno, "4221") + with(fline, "TEVR4"),
             {70.5, 26.125, 71.25, 24.125}},
            {"double hung, special",
             kDoubleHung + with(fopening, "S") + with(fspcsize, 20),
             {71, 29.25, 71, 20.75}},
            {"door, flush fin", kDoor + kFlushFin, {37.375, 46.5, 36.125, 48.25}},
            {"3821, flush fin", kDoor + kFlushFin + with(fmodelno, "3821"), {37.375, 46.5, 36.125, 50}},
            {"three-lite door", kThreeLiteDoor, {27.1875, 46.5, 18.125, 50}},
            {"6832", kThreeLiteDoor + with(fmodelno, "6832"), {27.6875, 46.5, 18.125, 50}},
            {"four-lite door", kFourLiteDoor + third, {25.125, 46.5, 12.375, 50}},
            {"6843", kFourLiteDoor + third + with(fmodelno, "6843"), {37.375, 46.5, 12.375, 50}},
            {"sash only, sized as its window",
             kSlider + with(fmodelno, "3SO") + with(fglselect1, "3121"),
             {37.375, 46.5, 36.125, 46}},
            {"garden window", kSlider + with(fline, "GRDN"), {0, 0, 0, 0}},
        });
}

// The unit's place decides which of the parent's values count. Beside other units a slider adds
// fsashadjh2 0.1875 to its 73.5 and fsashadj2 0.5625 to the second sash, 36.6875, which leaves 37
// for the first. A casement at the end gains width only, 73.0625, on top height only, 50.3125, and
// under a transom both.
TEST_F(UnitSizes, SashesTakeFromTheParent) {
  check(comsashsizes, {}, {fhorsash1, fversash1, fhorsash2, fversash2},
        {
            {"slider beside", kSlider, {37, 46.5, 36.6875, 46}, Parent{"NMULL", "S", 1}},
            {"slider above", kSlider, {37.375, 45.5625, 36.125, 45.6875}, Parent{"NMULL", "O", 1}},
            {"hung in the middle", kHung, {68.625, 26.125, 70.875, 24.125}, Parent{"3263", "S", 2}},
            {"hung at the end of 6242", kHung, {69.5625, 26.125, 70.8125, 24.125}, Parent{"6242", "S", 3}},
            {"hung under a T-bar", kHung, {70.5, 26.125, 71, 24.8125}, Parent{"3231", "O", 3, true}},
            {"casement in the middle", kCasement, {74, 50, 0, 0}, Parent{"3433", "S", 2}},
            {"middle of 3533", kCasement, {73.125, 50, 0, 0}, Parent{"3533", "S", 2}},
            {"casement at the end", kCasement, {73.0625, 50, 0, 0}, Parent{"3421", "S", 1}},
            {"casement on top", kCasement, {73, 50.3125, 0, 0}, Parent{"3421", "O", 1}},
            {"transom", kCasement, {73, 50, 0, 0}, Parent{"3521T", "S", 1}},
            {"under a transom", kCasement, {73.0625, 50.3125, 0, 0}, Parent{"3521T", "S", 2}},
            {"joined lines", kSlider, {0, 0, 0, 0}, Parent{"ADDMULL", "S", 1}},
        });
}

// Glass is what holds it less an allowance. A picture gets 40 - 1 = 39 by 44 - 3 - 0.5 = 40.5, the
// 0.5 being fvntl_adj; a slider's second lite gets 30 - 2 = 28 by 42 - 4 = 38. A slider's first
// lite takes its height from the frame, 48 - 3 - 0.5 = 44.5, and a hung window's first lite its
// width, 72 - 1 = 71.
TEST_F(UnitSizes, Glass) {
  // A parent's allowance comes off as well: a transom loses fvertadj1 0.375 of its height, 40.5 to
  // 40.125, and the second lite of the hung unit in 6231 loses fvertadj2 0.4375, 38 to 37.5625.
  check(comglassizes, kSashes + with(fvntl, true), {fhorgl1, fvergl1, fhorgl2, fvergl2},
        {
            {"no lites", litesOf("7910", 0, 0, 0, "", 0), {72, 48, 0, 0}},
            {"picture", kPicture, {39, 40.5, 0, 0}},
            {"hung", kHung, {71, 40.5, 28, 38}},
            {"hung, CR", kHung + kPackageCr, {28, 37.5, 28, 38}},
            {"double hung", kDoubleHung, {39, 40.5, 28, 38}},
            {"double slider", kDoubleSlider, {39, 41, 28, 37.5}},
            {"slider", kSlider, {39, 44.5, 28, 38}},
            {"end vents", kEndVents, {38.75, 44.5, 28, 38}},
            {"end vents, CR", kEndVents + kPackageCr, {36.25, 42, 28, 38}},
            {"three sashes", kThreeSashes, {39, 41, 28, 38}},
            {"three-lite door", kThreeLiteDoor, {39.5, 44.5, 28, 38}},
            {"centre vent", kThreeLiteDoor + with(fventopn, "1"), {39, 44.5, 28, 38}},
            {"four-lite door", kFourLiteDoor, {39, 44.5, 28, 38}},

            {"middle of its own frame", kPicture, {39, 40.5, 0, 0}, Parent{"3330", "S", 2}},
            {"middle of another", kPicture, {38.75, 40.5, 0, 0}, Parent{"3030", "S", 2}},
            {"middle of 1030", kPicture + with(fmodelno, "1010"), {39, 39.375, 0, 0}, Parent{"1030", "O", 2}},
            {"end, CR",
             kPicture + with(fmodelno, "3010") + kPackageCr,
             {36.375, 38, 0, 0},
             Parent{"NMULL", "S", 1}},
            {"casement at the end", kCasement, {38.9375, 40.5, 0, 0}, Parent{"3432", "S", 1}},
            {"picture over 6231", kPicture, {39, 40.625, 0, 0}, Parent{"6231", "O", 1}},
            {"transom", kPicture, {39, 40.125, 0, 0}, Parent{"3521T", "S", 1}},
            {"hung in the middle", kHung, {70.75, 40.1875, 27.625, 38}, Parent{"3263", "S", 2}},
            {"hung in 6231", kHung, {71, 42.125, 28, 37.5625}, Parent{"6231", "O", 3}},
            {"hung in 6252", kHung, {70.875, 40.625, 27.8125, 38}, Parent{"6252", "S", 1}},
            {"door under a transom", kDoor, {39, 44.1875, 28, 37.5625}, Parent{"4821T", "O", 3}},
        });
}

// fhgtwth chooses the measure. With W a slider's screen width follows the second sash (30 gives
// 31.25), with H a hung window's height does (42 gives 43.25), and with P both come from the frame
// (72 gives 71.5). Where both sashes operate, the full screen follows the frame instead: 72 gives
// 73.25.
TEST_F(UnitSizes, Screens) {
  const FieldValues byWidth = with("fhgtwth", "W");
  const FieldValues byHeight = with("fhgtwth", "H");
  const FieldValues byFrame = with("fhgtwth", "P");
  const FieldValues half = with(fscreen, "R");
  const FieldValues zigzag = with(fscreen, "Z") + with(fhorgl1, 33);
  // The 9s show whether the rule wrote at all: a picture clears them to 0, while the zigzag screen
  // on 4831 leaves them standing.
  check(comcalcscreen, kSashes + FieldValues{{fscreen, "F"}, {fhorscrn, 9}, {fverscrn, 9}},
        {fhorscrn, fverscrn},
        {
            {"slider", kSlider, {31.25, 47.5}, {}, byWidth},
            {"no screen", kSlider + with(fscreen, "N"), {0, 0}, {}, byWidth},
            {"double slider", kDoubleSlider, {73.25, 47.5}, {}, byWidth},
            {"its half screen",
             kDoubleSlider + half,
             {34.6875, 45.125},
             {},
             byWidth + with("fclass", "DHSLIDE")},
            {"hung", kHung, {71.5, 43.25}, {}, byHeight},
            {"double hung", kDoubleHung, {71.5, 49.25}, {}, byHeight},
            {"its half screen",
             kDoubleHung + half,
             {69.125, 22.6875},
             {},
             byHeight + with("fclass", "DOUBLEH")},
            {"casement", kCasement, {71.5, 47.75}, {}, byFrame},
            {"other series", kCasement + with(fmodelno, "4411"), {71.5, 47.5}, {}, byFrame},
            {"picture", kPicture, {0, 0}},
            {"zigzag", kThreeLiteDoor + zigzag + with(fmodelno, "6832"), {70, 44.375}},
            {"zigzag elsewhere", kThreeLiteDoor + zigzag, {9, 9}},
            {"exact sash", kSlider + with(fmodelno, "3SO") + with(fvent_exct, true), {72, 48}},

            {"mulled", kHung, {71.5, 43.25}, Parent{"3263", "S", 2}, byHeight},
            {"between T-bars", kHung, {71.25, 44}, Parent{"3263", "S", 2, true}, byHeight},
            {"middle of 6263", kHung, {71.5, 44}, Parent{"6263", "S", 2, true}, byHeight},
            {"under 6131", kSlider, {30.5, 47.1875}, Parent{"6131", "O", 3, true}, byWidth},
            {"middle of 3433", kCasement, {71.75, 47.75}, Parent{"3433", "S", 2, true}, byFrame},
            {"in 3522T", kCasement, {71.625, 48.5}, Parent{"3522T", "S", 3, true}, byFrame},
            {"in 3522t, in any case", kCasement, {71.625, 48.5}, Parent{"3522t", "S", 3, true}, byFrame},
        });
}

TEST_F(UnitSizes, AMissingModelLeavesTheOldSizesExceptOfASingleSash) {
  const Row slider =
      lineWith(kFrame + kSashes + kSlider + FieldValues{{fhorgl1, 9}, {fhorscrn, 9}, {fstkgl1, true}});
  // The model table is empty here. The three rules leave the sizes as they were, yet fstkgl1 is
  // cleared.
  for (const Rule rule : {comsashsizes, comglassizes, comcalcscreen}) rule(desk.session, slider);
  EXPECT_EQ(sizesOf(slider, {fhorsash1, fhorgl1, fhorscrn}), (Sizes{40, 9, 9}));
  EXPECT_FALSE(slider[fstkgl1]);

  // A single sash needs no dividing, so without a model it takes the frame itself.
  const Row picture = lineWith(kFrame + kPicture);
  comsashsizes(desk.session, picture);
  EXPECT_EQ(sizesOf(picture, {fhorsash1, fversash1}), (Sizes{72, 48}));
}

TEST_F(UnitSizes, AnExactVentFillsTheFrameButItsCopyIsAWholeWindow) {
  setModel("3221", kOwnAdjustments);
  setModel("3411", kOwnAdjustments + FieldValues{{"fline", "TEVRN"}, {"fclass", "PCASE"}});
  const Row hung = storedLine(kHung + with(fvent_exct, true));
  const Row casement = storedLine(kCasement + with(fvent_exct, true));
  // The copy is sized as a whole window: its second sash is 71 wide and 24.125 high, and its glass
  // is 2 and 4 less, 69 by 20.125. The stored line is a single vent in the frame of 72 by 48, with
  // glass of 68 by 44.
  const Row copy = hung.copy();
  for (const Row& line : {hung, casement, copy}) {
    comsashsizes(desk.session, line);
    // Glass is measured from the sashes just written, so this call cannot go first.
    comglassizes(desk.session, line);
  }
  const std::initializer_list<FieldName> fields = {fhorsash1, fhorsash2, fhorgl1, fhorgl2, fglsqinch2};
  EXPECT_EQ(sizesOf(hung, fields), (Sizes{0, 48, 0, 68, 68 * 44}));
  EXPECT_EQ(sizesOf(casement, fields), (Sizes{72, 72, 70, 0, 0}));
  EXPECT_EQ(sizesOf(copy, fields), (Sizes{70.5, 71, 71, 69, 69 * 20.125}));
}

/// The size checks size one unit hundreds of times over with the model rows they read at the first sizing.
class KeptAdjustments : public UnitSizes {
 protected:
  // Within each pair the models differ in one sash and one glass adjustment, so a stale reading
  // shows in either rule.
  KeptAdjustments() {
    setModel("3121", kOwnAdjustments + with(foperate, 1));
    setModel("3122", kOwnAdjustments + FieldValues{{foperate, 1}, {"fsashadjh", 2}, {"fhoradj1", 3}});
    setModel("NMULL", kParentAdjustments);
    setModel("OMULL", kParentAdjustments + FieldValues{{"fsashadjh2", 1}, {"fhoradj1", 2}});
  }

  // sash and glass start empty, are filled by the first sizing and then handed in again; each rule
  // has its own.
  Sizes sizedWithKept() {
    comsashsizes(desk.session, {line, unit}, sash);
    comglassizes(desk.session, {line, unit}, glass);
    return sizesOf(unit, fields);
  }

  Sizes sizedAfresh() {
    // Sizing a copy leaves the figures in the kept unit as they were.
    const Row twin = unit.copy();
    comsashsizes(desk.session, {line, twin});
    comglassizes(desk.session, {line, twin});
    return sizesOf(twin, fields);
  }

  static constexpr std::initializer_list<FieldName> fields = {fhorsash1, fversash1, fhorsash2, fversash2,
                                                              fhorgl1,   fvergl1,   fhorgl2,   fvergl2};
  Row line = lineWith({{fmodelno, "NMULL"}, {forient, "S"}, {fnumunits, 2}});
  Row unit = unitWith(kFrame + kSlider + with(funitno, 1));
  std::optional<ModelAdjustments> sash;
  std::optional<ModelAdjustments> glass;
};

TEST_F(KeptAdjustments, AreReadAgainWhenTheUnitsModelOrItsLinesChanges) {
  const Sizes first = sizedWithKept();
  EXPECT_EQ(first, sizedAfresh());

  unit.set(fmodelno, "3122");
  const Sizes otherModel = sizedWithKept();
  // If both models gave equal sizes, stale adjustments would pass the next check unseen.
  EXPECT_NE(otherModel, first);
  EXPECT_EQ(otherModel, sizedAfresh());

  // The unit's model stays the same; the change of its line's model alone must cause a new
  // reading.
  line.set(fmodelno, "OMULL");
  const Sizes otherLine = sizedWithKept();
  EXPECT_NE(otherLine, otherModel);
  EXPECT_EQ(otherLine, sizedAfresh());
}

TEST_F(KeptAdjustments, AreNotTakenFromASubUnitForALineOfTheSameModel) {
  const Sizes asSubUnit = sizedWithKept();
  const Row alone = lineWith(kFrame + kSlider);
  const Row twin = alone.copy();
  // sash and glass still hold what was read for unit 1 of the NMULL line. The model is again 3121,
  // but a line of its own has no parent, so the parent's share must not enter its sizes.
  comsashsizes(desk.session, LineUnit(alone), sash);
  comglassizes(desk.session, LineUnit(alone), glass);
  comsashsizes(desk.session, LineUnit(twin));
  comglassizes(desk.session, LineUnit(twin));
  EXPECT_EQ(sizesOf(alone, fields), sizesOf(twin, fields));
  EXPECT_NE(sizesOf(alone, fields), asSubUnit);
}

}  // namespace
}  // namespace rvde
