/*
 * Checks grids in two stages: how many bars each lite gets from the placement and pattern, and
 * where their notches lie on the glass. The shared layouts describe a picture window, a hung
 * window, sliders and a door. Tests add glass sizes, bar counts and options to them, and a field
 * added later replaces an earlier one. The last test reads notches that were typed into a memo
 * instead of calculated.
 */
#include "geometry/grid_bars.h"
#include "geometry/grid_notches.h"
#include "geometry/test_rows.h"
#include "platform/base/format.h"

namespace rvde {
namespace {

const FieldValues kPicture = litesOf("3010", 1, 1, 0, "P", 0);
const FieldValues kHung = litesOf("3221", 1, 2, 1, "O", 1);
const FieldValues kSlider = litesOf("3121", 1, 2, 1, "S", 1);
const FieldValues kEndVents = litesOf("3132", 1, 3, 2, "S", 2);
const FieldValues kFourLiteDoor = litesOf("4842", 0, 4, 2, "S", 2);

// The second lite defaults to zero, which stands for a unit that has one glass size.
FieldValues glass(Decimal width1, Decimal height1, Decimal width2 = 0, Decimal height2 = 0) {
  return {{fhorgl1, width1}, {fvergl1, height1}, {fhorgl2, width2}, {fvergl2, height2}};
}

FieldValues bars(int vertical1, int horizontal1, int vertical2 = 0, int horizontal2 = 0) {
  return {{fvergrid1, vertical1}, {fhorgrid1, horizontal1}, {fvergrid2, vertical2}, {fhorgrid2, horizontal2}};
}

TEST(GridBars, FollowPlacementAndPattern) {
  const std::tuple<FieldValues, const char*, const char*, Sizes> cases[] = {
      {kPicture, "PT", "SD", {1, 2, 1, 0, 0}},
      {kPicture, "CM", "DP", {1, 4, 4, 0, 0}},
      {kHung, "TB", "SD", {1, 3, 1, 3, 4}},
      {kHung, "BP", "PR", {0.5, 0, 0, 2, 1}},
      {kHung, "TB", "DV", {1, 3, 2, 0, 0}},
      {kHung + bars(5, 5), "BP", "VA", {0.5, 0, 0, 0, 0}},
      {kHung + bars(5, 0), "TB", "SD", {1, 5, 0, 0, 0}},
      {kHung, "LP", "SD", {0, 0, 0, 0, 0}},
      {kHung + FieldValues{{fgrid, "D"}}, "TP", "SD", {0.5, 0, 0, 0, 0}},
      {kSlider, "LR", "", {1, 2, 4, 3, 4}},
      {kSlider, "RP", "QA", {0.5, 0, 0, 2, 2}},
      {kEndVents, "CS", "DP", {1, 0, 4, 2, 4}},
      {kEndVents, "LS", "VA", {0.25, 0, 0, 3, 1}},
      {kPicture + FieldValues{{fmodelno, "G100"}}, "CP", "SD", {0.5, 2, 4, 0, 0}},
      {kPicture + FieldValues{{fmodelno, "g100"}}, "CP", "SD", {0.5, 2, 4, 0, 0}},
      {kFourLiteDoor, "SP", "PR", {1, 1, 2, 0, 2}},
      {kFourLiteDoor, "RP", "SD", {0.25, 2, 4, 0, 0}},
  };
  for (const auto& [layout, placement, pattern, expected] : cases) {
    // The layout comes last so that its own fields win. Bars that it already carries can stand, as
    // the 5 and 0 of the hung TB case do, or be cleared, as under BP with VA.
    Row unit = lineWith(glass(39.9, 19.9, 40, 50) +
                        FieldValues{{fgrid, "C"}, {fsashgrid, placement}, {fgridpattn, pattern}} + layout);
    comcalcgrids(unit);
    EXPECT_EQ(sizesOf(unit, {fgridcount, fvergrid1, fhorgrid1, fvergrid2, fhorgrid2}), expected)
        << unit[fmodelno] << " " << placement << " " << pattern;
  }
}

TEST(GridNotches, LieWhereTheBarsCross) {
  const FieldValues picture = kPicture + glass(30, 40);
  const FieldValues hung = kHung + glass(30.5, 20, 30, 18);
  const FieldValues slider = kSlider + glass(30, 40, 29, 38) + FieldValues{{fventopn, "R"}};
  const FieldValues leftVent = {{fventopn, "L"}};
  const FieldValues endVents = kEndVents + glass(30, 38, 20, 40) + bars(2, 2, 1, 2);
  const std::tuple<FieldValues, const char*, const char*> cases[] = {
      {picture + bars(3, 2), "SD", "[1 V=7.75;15.;22.25 H=13.5;26.5][2  ]"},
      {picture + glass(30.0625, 40) + bars(3, 0), "SD", "[1 V=7.78125;15.03125;22.28125 H=][2  ]"},
      {picture + glass(246.0625, 40) + bars(1, 0), "SD", "[1 V=123.0313 H=][2  ]"},
      {picture + bars(4, 4), "DQ", "[1 V=5.;7.;23.;25. H=5.;7.;33.;35.][2  ]"},
      {picture + bars(0, 2), "QA", "[1  H=5.;35.][2  ]"},
      {picture + bars(1, 3) + FieldValues{{fmodelno, "6010"}}, "PR", "[1 V=4.5 H=4.5;35.5][2  ]"},
      {picture + bars(2, 2), "SP", "[1  ][2  ]"},
      {hung + bars(2, 1, 2, 1), "PR", "[1 V=5.;25.5 H=5.][2 V=4.75;25.25 H=13.25]"},
      {hung + bars(2, 1, 2, 1), "VA", "[1 V=10.34375;20.15625 H=10.5][2  ]"},
      {hung + bars(0, 1) + FieldValues{{fgridhght, 12}}, "DV", "[1  H=6.5;12.5][2  ]"},
      {hung + bars(2, 1, 2, 1) + FieldValues{{fvergl1, 19}, {fvntl, true}}, "SD",
       "[1 V=10.34375;20.15625 H=8.875][2 V=10.09375;19.90625 H=9.]"},
      {slider + bars(2, 2, 2, 2), "SD",
       "[1 V=10.15625;19.8125 H=13.5;26.5][2 V=9.84375;19.15625 H=12.5;25.5]"},
      {slider + leftVent + bars(1, 0), "SD", "[1  ][2 V=14.5 H=]"},
      {slider + leftVent + bars(2, 4, 2, 4), "DP",
       "[1 V=23.;25. H=5.;7.;33.;35.][2 V=4.;6. H=4.;6.;32.;34.]"},
      {endVents + FieldValues{{fsashgrid, "CS"}}, "PR", "[2 V=5. H=5.;35.][2 V=15. H=5.;35.][1 V= H=4.;34.]"},
      {endVents + FieldValues{{fsashgrid, "RS"}}, "PR", "[2  ][2 V=15. H=5.;35.][1  ]"},
      {{}, "SD", "[0  ]"},
  };
  // The offset is taken off both ends before the glass is divided. With 3 bars on 30 inches, 29 /
  // 4 is 7.25, so the first notch lies at 7.75. fvntl_adj shortens the first lite's height when
  // fvntl is set: (19 - 1.25) / 2 gives 8.875, while the second lite's 18 stays at 9.
  const Row model = filled(Row(kxwin::table.layout()), {{kxwin::fgrid_ofst, 0.5}, {kxwin::fvntl_adj, 1.25}});
  for (const auto& [unit, pattern, expected] : cases) {
    std::string table;
    // The rows come in the order in which the lites stand, so a slider with end vents gives
    // position 2, then 2 again, then 1. A unit with no layout still gives one row, at position 0.
    for (const GridNotches& row : getgridnotch(lineWith(unit + FieldValues{{fgridpattn, pattern}}), model)) {
      table += fmt::format("[{} {} {}]", row.position, row.vertical, row.horizontal);
    }
    EXPECT_EQ(table, expected);
  }
}

TEST(GridNotches, CustomOnesAreReadFromTheMemo) {
  // Carriage returns divide the two directions. A trailing semicolon adds no position, and "H="
  // with nothing after it reads as an empty list.
  const GridNotches notches = customNotchesOf(lineWith({{fgnotch, "V=4.5000;12.;\rH=\r"}}));
  EXPECT_EQ(notchPositions(notches.vertical), (Sizes{4.5, 12}));
  EXPECT_EQ(notchPositions(notches.horizontal), Sizes{});
  // Four characters or fewer hold no position.
  EXPECT_EQ(customNotchesOf(lineWith({{fgnotch, " V=12 "}})).vertical, "");
  // The full stop brings the text to five characters, so the same 12 is now read.
  EXPECT_EQ(notchPositions(customNotchesOf(lineWith({{fgnotch, "V=12."}})).vertical), Sizes{12});
}

}  // namespace
}  // namespace rvde
