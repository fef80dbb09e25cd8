/*
 * Checks the path from a lite's options to the glass it is made of: the stock key, the strengths
 * on offer, the panes, the unit's thickness, the least and default strength, and the need for dual
 * glazing. The first tests call the rules directly with rows made on the spot. Those on the
 * SampleGlass fixture run against a workstation's tables, some of which they empty and refill so
 * that the expected answer follows from the rows in the test. Several run a calculation twice on
 * one row, because what the first run stored affects the second.
 */
#include "geometry/dual_glaze.h"
#include "geometry/glass_sizes.h"
#include "geometry/glass_strength.h"
#include "geometry/glass_thickness.h"
#include "geometry/insulated_glass.h"
#include "geometry/pane_specs.h"
#include "geometry/stock_glass.h"
#include "geometry/test_rows.h"
#include "platform/base/format.h"
#include "schema/glass_tables.h"
#include "schema/kxdlr.h"
#include "schema/price_book.h"
#include "session/database.h"

namespace rvde {
namespace {

TEST(StockGlass, TheKeyHasEveryOptionInItsPlace) {
  const Row unit = lineWith({{fglassty1, "CL"},
                             {fglassty2, "P5"},
                             {flowe, "270N"},
                             {flowe2, "366"},
                             {fargon, true},
                             {fgridpattn, "PR"},
                             {forientn, "O"},
                             {fsashgrid, "BP"},
                             {fhorgl1, 23.03125},
                             {fvergl1, 100},
                             {fgloa1, 0.75},
                             {fglstr, "22"},
                             {fglstr2, "31"},
                             {fgltmprd2, true},
                             {fglovride1, "n"},
                             {fglovride2, "TS"}});
  // The key has fixed places: an option that is missing leaves its blanks, and numbers take eight
  // characters with four decimals. 23.03125 becomes " 23.0313", while 100 fills its place as
  // "100.0000" and so touches the number before it.
  EXPECT_EQ(stockKey("VENDOR", StockLite::of(unit, Lite::Fixed)),
            "VENDOR              CLSS270NTF  TFF 23.0313100.0000  0.750022  F");
  // The vendor is cut to 20 characters. The vent lite takes the second set of fields, and the
  // sizes that were not given count as zero.
  EXPECT_EQ(stockKey("A VENDOR WITH A LONG NAME", StockLite::of(unit, Lite::Vent)),
            "A VENDOR WITH A LONGP5SS366 TFPRTFT  0.0000  0.0000  0.000031TSF");
}

TEST(StockGlass, ASlidersBareLiteDependsOnItsVentSide) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"L", "LS", "", "SD"}, {"R", "LS", "SD", ""}, {"", "SE", "", "SD"}, {"1", "SE", "SD", ""},
      {"2", "CP", "", "SD"}, {"", "CP", "SD", ""},  {"L", "LP", "", ""},  {"L", "LR", "SD", "SD"}};
  // The placement names where the grid goes and the vent side tells which lite lies there. With LS
  // the vent has the pattern if it is on the left, and the fixed lite has it if the vent is on the
  // right. LR gives it to both, LP to neither.
  for (const auto& [side, placement, fixed, vent] : cases) {
    const Row unit =
        lineWith({{forientn, "S"}, {fgridpattn, "SD"}, {fventopn, side}, {fsashgrid, placement}});
    EXPECT_EQ(StockLite::of(unit, Lite::Fixed).gridPattern, fixed) << side << placement;
    EXPECT_EQ(StockLite::of(unit, Lite::Vent).gridPattern, vent) << side << placement;
  }
}

TEST(GlassStrength, RoundsUpToWhatIsMade) {
  using Wish = std::tuple<const char*, int, int>;
  // The answer can be lower than the wish: CL at 58 falls back to 22, so a caller can't take the
  // result as a lower bound.
  for (const auto& [type, wanted, made] : {Wish{"CL", 29, 30},
                                           {"CL", 58, 22},
                                           {"az", 39, 47},
                                           {"SE", 47, 22},
                                           {"LM", 39, 22},
                                           {"", 39, 22},
                                           {"84", 28, 30}}) {
    EXPECT_EQ(getGlassTypeStrength(type, wanted), made) << type;
  }
  // With no low-E the wish comes back as it was, 31 for 31.
  for (const auto& [lowE, wanted, made] : {Wish{"", 31, 31},
                                           {"180", 22, 28},
                                           {"270", 22, 22},
                                           {"270N", 22, 30},
                                           {"340", 31, 57},
                                           {"452", 22, 30},
                                           {"452", 47, 22},
                                           {"180N", 39, 22}}) {
    EXPECT_EQ(getLoweTypeStength(lowE, wanted), made) << lowE;
  }
}

TEST(PaneSpecs, FollowTheOptions) {
  const std::pair<LiteOptions, const char*> cases[] = {
      {{.glassType = "CL", .rowLowE = "2C1N", .override = "3S", .tempered = true},
       "30 T-30-270N T-30-CL T-57-180"},
      {{.glassType = "CL", .rowLowE = "2CL", .override = "3S"}, "22 30-270 30-CL 57-L060"},
      {{.glassType = "CL", .rowLowE = "31IN", .override = "3S"}, "22   "},
      {{.glassType = "CL", .rowLowE = "3CC", .override = "TG"}, "22 22-366 22-CL 22-CL"},
      {{.glassType = "CL", .rowLowE = "3CC", .override = "TG", .minimumStrength = 28},
       "30 30-366 30-CL 30-CL"},
      {{.glassType = "CL", .rowLowE = "2C2", .override = "TG"}, "22 22-270 22-CL 22-270"},
      {{.glassType = "CL", .rowLowE = "2C2N", .override = "TG", .rowStrength = 39},
       "30 30-270N 30-CL 30-270"},
      {{.glassType = "CL", .rowLowE = "270", .override = "TS", .rowStrength = 47}, "30 39-270  30-CL"},
      {{.glassType = "CL", .rowLowE = "270", .override = "TS", .tempered = true}, "30 T-39-270  T-31-CL"},
      {{.glassType = "81", .rowLowE = "SS1"}, "28 28-180  28-i81N"},
      {{.glassType = "CL", .rowLowE = "31N"}, "30 30-366N  30-180"},
      {{.glassType = "CL", .rowLowE = "270N"}, "30 30-270N  30-CL"},
      {{.glassType = "CL", .rowLowE = "270N", .liteLowE = "366"}, "22 22-366  22-CL"},
      {{.glassType = "CL", .rowLowE = "NO", .liteLowE = "366", .rowStrength = 39}, "39 39-CL  39-CL"},
      {{.glassType = "CL", .rowLowE = "340", .tempered = true}, "57 T-57-340  T-57-CL"},
      {{.glassType = "81", .rowLowE = "366N"}, "22 22-366N  22-i81N"},
      {{.glassType = "84", .rowLowE = "366"}, "39 39-366  39-i84"},
      {{.glassType = "85", .rowLowE = "452N", .minimumStrength = 39}, "30 30-452N  30-i85N"},
      {{.glassType = "RD", .rowLowE = "270"}, "39 39-RD  39-270"},
      {{.glassType = "CL", .rowLowE = "270", .override = "TE"}, "22 22-270  30-CL"},
      {{.glassType = "CL", .rowLowE = "270N", .override = "TE"}, "30 30-270N  30-CL"},
      {{.glassType = "P5", .rowLowE = "180", .override = "TZ"}, "31 28-180  30-P5"},
      {{.glassType = "CL", .rowLowE = "366N", .package = "R4"}, "30 30-366N  30-CL"},
      {{.rowLowE = "270"}, "22   "},
  };
  // The parts are joined by single blanks, so two blanks in a row mean that there is no middle
  // pane, and "22" with three blanks that no pane was found.
  for (const auto& [options, expected] : cases) {
    const LitePanes panes = panesFor(options);
    EXPECT_EQ(fmt::format("{} {} {} {}", panes.strength, panes.outer, panes.middle, panes.inner), expected);
  }
  // Reading tidies the text: the trailing blank goes and a tempered 30 comes out as 31. A blank
  // text gives no value.
  EXPECT_EQ(PaneSpec::read("T-30-366N ")->text(), "T-31-366N");
  EXPECT_EQ(PaneSpec::read("30-i81")->code, "i81");
  EXPECT_FALSE(PaneSpec::read(" "));
}

TEST(GlassThickness, GoesBySeries) {
  const FieldValues dividedLites = {{fgrid, "L"}, {fvergrid1, 2}};
  // An empty optional and a zero are different answers: IGU expects no thickness at all, 7910 a
  // thickness of 0.
  const std::tuple<const char*, FieldValues, std::optional<Decimal>> cases[] = {
      {"2810", {}, 1.0},
      {"4810", {}, 0.75},
      {"4810", {{fsflange, "S"}}, 1.0},
      {"4810", {{fig_lites, 3}}, 1.0},
      {"3810", {{fsflange, "T"}}, 0.75},
      {"3410", {{fig_lites, 3}}, 1.125},
      {"4110", {{fig_lites, 3}}, 0.8125},
      {"6110", {{fig_lites, 3}, {fglovride1, "TG"}}, 1.25},
      {"6110", {{fglovride1, "TG"}}, 0.75},
      {"1110", dividedLites, 0.6875},
      {"2110", dividedLites, 0.75},
      {"7910", {}, 0},
      {"IGU", {}, std::nullopt},
  };
  Row header(kxwom::table.layout());
  for (const auto& [model, options, thickness] : cases) {
    EXPECT_EQ(comiguoa(header, lineWith(options + FieldValues{{fmodelno, model}}), Lite::Fixed), thickness)
        << model;
  }

  // The cases above share this header, so the flag is set after they have run.
  header.set(fusemodsub, true);
  const Row mull = lineWith({{fmodelno, "NMULL"}, {fnumunits, 2}});
  EXPECT_EQ(comiguoa(header, {mull, unitWith({{fmodelno, "3821"}})}, Lite::Vent), 1.0);
}

// GoogleTest builds the fixture anew for each test, so a desk whose tables or flags were changed
// is not handed on to the next.
class SampleGlass : public testing::Test {
 protected:
  static Row liteOf(Decimal squareFeet, const FieldValues& options = {}) {
    // Areas are given in square feet and stored in square inches, so 12 becomes 1728. The options
    // come last so that they replace the defaults, as {flowe, "SS1"} does.
    return lineWith(FieldValues{{fglsqinch1, squareFeet * 144}, {fglassty1, "CL"}, {flowe, "270"}} + options);
  }

  int minimum(const Row& lite, AreaLimits limits = AreaLimits::Standard) {
    return getMinimumGlassStrength(desk.session, lite, Lite::Fixed, limits);
  }

  Workstation desk;
};

// The sample allows 12, 16, 25, 26, 35 and 50 square feet, and 14, 18, 28 and 29 by the special limits.
TEST_F(SampleGlass, TheAreaSetsTheLeastStrength) {
  // A limit is exclusive: 11.99 still gets 22, but 12 itself needs 28. Past the last limit the
  // answer stays at 57.
  EXPECT_EQ(minimum(liteOf(11.99)), 22);
  EXPECT_EQ(minimum(liteOf(12)), 28);
  EXPECT_EQ(minimum(liteOf(12), AreaLimits::Special), 22);
  EXPECT_EQ(minimum(liteOf(36), AreaLimits::Special), 47);
  EXPECT_EQ(minimum(liteOf(500)), 57);

  // 25.5 lies between the limits of 25 and 26, where 31 is the least strength by area. The answer
  // 39 means that 31 was passed over.
  EXPECT_EQ(minimum(liteOf(25.5, {{flowe, "SS1"}})), 39);
  EXPECT_EQ(minimum(liteOf(25.5, {{fgltmprd1, true}})), 31);
  EXPECT_EQ(minimum(liteOf(25.5, {{fig_lites, 3}})), 31);
  // With the flag set the plain lite is the one that gets 39 and SS1 gets 31. It stays set to the
  // end of the test, so these checks come last.
  desk.session.database().gplantdatabase = true;
  EXPECT_EQ(minimum(liteOf(25.5)), 39);
  EXPECT_EQ(minimum(liteOf(25.5, {{flowe, "SS1"}})), 31);
  EXPECT_EQ(minimum(liteOf(25.5, {{fmodelno, "4810"}})), 31);
}

TEST_F(SampleGlass, TheDefaultIsTheFirstStrengthOnOffer) {
  Table& grid = desk.emptyTable(igagrid::table);
  // A strength marked -1 is not on offer. For CL with 270 that leaves 30, 31 and 39, while ft22
  // bars 22 for tempered lites, whose answer is then 28.
  filled(grid.append(), {{"fglassty", "CL"},
                         {"flowe", "270"},
                         {"f22", -1},
                         {"f28", -1},
                         {"f47", -1},
                         {"f57", -1},
                         {"ft22", -1}});
  filled(grid.append(), {{"fglassty", "81"}, {"flowe", "i81N"}});
  const auto strength = [&](const Row& lite) { return comgetdefaultglassstrength(desk.session, lite); };

  EXPECT_EQ(strength(liteOf(5)), "30");
  EXPECT_EQ(strength(liteOf(25.5)), "31");
  // 40 square feet needs 47 or more, and both 47 and 57 are barred, so the answer is blank.
  EXPECT_EQ(strength(liteOf(40)), "");
  EXPECT_EQ(strength(liteOf(5, {{fgltmprd1, true}})), "28");
  EXPECT_EQ(strength(liteOf(5, {{flowe1, "366"}})), "");
  EXPECT_EQ(strength(liteOf(5, {{fglassty1, "81"}, {flowe, "366N"}})), "22");

  // The grid has no column for a strength of 2.5 mm, so the walk starts at its first strength column.
  Table& areas = desk.emptyTable(rvglmax::table);
  filled(areas.append(), {{"fglstr", "22"}, {"fmaxsf", 12}});
  // A limit of 0 means no limit. 20 square feet is past the 12 of strength 22, so 25 becomes the
  // standard, and the walk then passes the barred 22 and 28 and ends at 30.
  filled(areas.append(), {{"fglstr", "25"}, {"fmaxsf", 0}});
  EXPECT_EQ(strength(liteOf(20)), "30");
}

// The standard strength is the first whose limit is 0 or above the area: a limit below 0 fits no lite.
TEST_F(SampleGlass, TheDefaultPassesOverAStrengthWhoseLimitIsBelowZero) {
  Table& grid = desk.emptyTable(igagrid::table);
  // No strength is barred in this row, so the limits below alone decide the answer.
  filled(grid.append(), {{"fglassty", "CL"}, {"flowe", "270"}});
  Table& areas = desk.emptyTable(rvglmax::table);
  filled(areas.append(), {{"fglstr", "22"}, {"fmaxsf", -1}});
  filled(areas.append(), {{"fglstr", "28"}, {"fmaxsf", 0}});
  EXPECT_EQ(comgetdefaultglassstrength(desk.session, liteOf(5)), "28");
}

TEST_F(SampleGlass, ADealersSpecialLimitsReachThePanes) {
  const OpenOrder& order = desk.newOrder();
  desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO")->set(kxdlr::fwostat, true);
  // 13 square feet is past the standard limit of 12 for strength 22 but within the special one of
  // 14, so the result shows which limits were used.
  Row lite = liteOf(13, {{fglass, 1}, {fglstr, "22"}, {fwkorderno, order.number()}});
  comglasstrength(desk.session, order.header(), lite);
  EXPECT_EQ(lite[fglstr1] + "/" + lite[fglselecta], "/22-270");

  // The special limits apply while the lite carries the number of the dealer's order. Under
  // another number the standard ones hold and the strength rises to 28.
  lite.set(fwkorderno, "ANOTHER");
  comglasstrength(desk.session, order.header(), lite);
  EXPECT_EQ(lite[fglstr1] + "/" + lite[fglselecta], "28/28-270");
}

TEST_F(SampleGlass, ALiteIsStockOnlyWhileItMatches) {
  Row line = liteOf(0, {{fmodelno, "UNKNOWN"},
                        {fglass, 1},
                        {flowe, "366N"},
                        {fargon, true},
                        {fhorgl1, 21},
                        {fvergl1, 33},
                        {fgloa1, 0.75},
                        {fglstr, "22"}});
  comglassizes(desk.session, line);
  EXPECT_TRUE(line[fstkgl1]);
  EXPECT_EQ(line[figusub1], "IG2133-366N");

  // The second run has to clear both the mark and the stock number that the first one left in the
  // row.
  line.set(fargon, false);
  comglassizes(desk.session, line);
  EXPECT_FALSE(line[fstkgl1]);
  EXPECT_EQ(line[figusub1], "");
}

TEST_F(SampleGlass, TheGridSaysWhichSizesMustBeDualGlazed) {
  Table& grid = desk.emptyTable(pricebook::p1mprmcn);
  using Cell = std::tuple<const char*, int, int, bool>;
  for (const auto& [model, width, height, dualOnly] : {Cell{"3010", 24, 36, false},
                                                       {"3010", 24, 48, true},
                                                       {"3010", 48, 24, false},
                                                       {"3010", 72, 20, false},
                                                       {"3010", 72, 50, true},
                                                       {"3121", 99, 99, true}}) {
    filled(grid.append(),
           {{"fmodelno", model}, {"fwidth", width}, {"fheight", height}, {"fdualonly", dualOnly}});
  }
  const OpenOrder& order = desk.newOrder();
  const auto mustBeDual = [&](const Row& line) { return dualglazerequired(order.tables(), line); };
  const auto single = [](const char* model, Decimal width, Decimal height) {
    return lineWith({{fmodelno, model}, {fhormfsize, width}, {fvermfsize, height}});
  };
  EXPECT_FALSE(mustBeDual(single("3010", 24, 36)));
  EXPECT_TRUE(mustBeDual(single("3010", 20, 36.0625)));
  // No 24-inch cell is 60 high. Turned to 60 by 22, the lite is too high for the 72 by 20 cell and
  // falls in the 72 by 50 one, which is dual only.
  EXPECT_TRUE(mustBeDual(single("3010", 22, 60))) << "turned";
  // Past the widest cell, width and height are added: 92.25 counts as 92 and fits 72 + 20, while
  // 92.5 counts as 93 and moves on to the dual-only 72 + 50.
  EXPECT_FALSE(mustBeDual(single("3010", 80, 12.25))) << "92 united inches";
  EXPECT_TRUE(mustBeDual(single("3010", 80, 12.5))) << "93 united inches";
  // 160 united inches is beyond 72 + 50. The larger cell of 3121 is not consulted for a 3010.
  EXPECT_FALSE(mustBeDual(single("3010", 80, 80))) << "past the model's last cell";
  EXPECT_FALSE(mustBeDual(single("3011", 24, 48)));

  Row mull = desk.addLine(order, {"NMULL"});
  desk.addUnit(order, mull, {"3010", 24, 36}).set(fglsqinch1, 1440);
  Row second = desk.addUnit(order, mull, {"3010", 24, 48});
  // With ftbar off, the second unit's 24 by 48 cell is enough to demand dual glazing. With it on,
  // the areas tell: 1440 square inches, or 10 square feet, still passes and 1440.5 does not.
  mull.set(ftbar, false);
  EXPECT_TRUE(mustBeDual(mull));
  mull.set(ftbar, true);
  EXPECT_FALSE(mustBeDual(mull));
  second.set(fglsqinch1, 1440.5);
  EXPECT_TRUE(mustBeDual(mull));
}

// The lite is made up with the override it was given; the corrected one is stored for the next run.
TEST_F(SampleGlass, ACorrectedOverrideTakesEffectOnTheNextLite) {
  const OpenOrder& order = desk.newOrder();
  Row triple = liteOf(5, {{fglass, 2},
                          {fglassty2, "CL"},
                          {fglsqinch2, 5 * 144},
                          {fig_lites, 3},
                          {flowe, "2C1N"},
                          {fglstr, "22"},
                          {fglovride1, "N"},
                          {fglovride2, "N"}});
  // Both overrides come out as TG, but the first lite was made with N and has no middle pane. The
  // second, made after the correction, has all three.
  comglasstrength(desk.session, order.header(), triple);
  EXPECT_EQ(triple[fglovride1] + "/" + triple[fglovride2], "TG/TG");
  EXPECT_EQ(fmt::format("{} {} {}", triple[fglselecta], triple[fglseleca1], triple[fglselect1]),
            "22-2C1N  22-CL");
  EXPECT_EQ(fmt::format("{} {} {}", triple[fglselectb], triple[fglselecb1], triple[fglselect2]),
            "30-270N 30-CL 30-180");

  Row dual = liteOf(5, {{fglass, 1}, {fig_lites, 2}, {flowe, "270N"}, {fglstr, "22"}, {fglovride1, "TG"}});
  comglasstrength(desk.session, order.header(), dual);
  // The stale TG is cleared from the dual unit, but this run was still made with it and so finds
  // no panes.
  EXPECT_EQ(dual[fglovride1], "");
  EXPECT_EQ(fmt::format("{}|{}|{}", dual[fglselecta], dual[fglseleca1], dual[fglselect1]), "||");
}

}  // namespace
}  // namespace rvde
