/*
 * Checks how a unit's glazing becomes a key into the energy-rating table, how the rating found
 * there is chosen, and how the ratings of an order are averaged. A test glazes a line or unit,
 * stores a rating row for that glazing with rate, and then calls the lookup. weightednfrc leaves
 * its averages in the order's state and its list of pieces in the RatedUnits group, so it has to
 * be called again after a row changes. The rating table starts empty, so a match can come only
 * from a row that the test added.
 */
#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "ratings/energy_rating.h"
#include "ratings/rated_units.h"
#include "ratings/rating_key.h"
#include "ratings/weighted_ratings.h"
#include "schema/glass_tables.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/rating_rows.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class Ratings : public testing::Test {
 protected:
  // This member hides the free function of the same name, so the call inside has to be qualified.
  // The defaults rate the fixed lite with foam F.
  void rate(const Row& unit, Decimal uValue, Decimal heatGain = 0.3, std::string_view foam = "F",
            Lite lite = Lite::Fixed) {
    rvde::rate(desk, table, unit, uValue, heatGain, foam, lite);
  }

  // The order and the table are references obtained from the desk, which must therefore be
  // declared first.
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  Table& table = desk.emptyTable(kxnfrc::table);
};

TEST_F(Ratings, TheKeyFollowsTheGlazing) {
  // The expected text leaves out the model, which takes the first 15 characters of the key.
  struct Case {
    const char* model;
    RatingFields changes;
    const char* afterModel;
    Lite lite = Lite::Fixed;
  };
  // After the model come two characters of strength, three groups of five for coatings and glass
  // types, three single letters, two strengths of two characters and a last letter. The first of
  // the single letters is the foam passed to key. The first case reads 22, 270, CL, an empty
  // group, FTN, 22, a blank strength and N. The pair with 35.5 and 35.49 shows that the last
  // letter turns to S from 35.5 on.
  const Case cases[] = {
      {"3010", {}, "22270  CL        FTN22  N"},
      {"3010", {{"fgrid", "P"}, {"fargon", false}, {"fkargon", true}}, "22270  CL        FKS22  N"},
      {"3010", {{"flowe", "452"}}, "39340  CL        FTN39  N"},
      {"6010", {{"flowe", "452"}}, "22CL   CL        FTN22  N"},
      {"6121", {{"flowe", "452"}}, "22452  CL        FTN22  N", Lite::Vent},
      {"3010", {{"flowe", "180"}}, "30180  CL        FTN30  N"},
      {"3010", {{"flowe", "31N"}}, "22366  180       FTN22  N"},
      {"3010",
       {{"fglstr", "22"}, {"fglassty1", "84"}, {"fglselect1", "T-22-I89"}},
       "22270  81        FTN30  N"},
      {"3010", {{"fglassty1", "SG"}, {"fglselect1", "39-CL"}}, "22270  CL        FTN22  N"},
      {"3010",
       {{"fglstr", "39"},
        {"fglovride1", "TS"},
        {"fglassty1", "84"},
        {"fglstr1", "30"},
        {"fglseleca1", "22-CL"}},
       "22270  81        FTN2239N"},
      {"3010", {{"fglstr1", "47"}, {"fglovride1", "TS"}}, "22270  CL        FTN47  N"},
      {"3121", {{"fglassty2", "SG"}}, "22SG   270       FTN22  N", Lite::Vent},
      {"3121",
       {{"fig_lites", 3}, {"flowe", "P1N"}, {"fglassty2", "84"}, {"fglselecb1", "31-180"}},
       "22340  180  81   FTN3022N",
       Lite::Vent},
      {"3010", {{"fig_lites", 3}, {"flowe", "3C1N"}, {"fglseleca1", "22-CL"}}, "22366  CL   180  FTN2222N"},
      {"3010", {{"fig_lites", 3}, {"fglseleca1", "22-CL"}}, "22FTN2222N"},
      {"1121", {{"fmfstiff", "F"}, {"fvermfsize", 35.5}}, "22270  CL        FTN22  S"},
      {"1121", {{"fmfstiff", "F"}, {"fvermfsize", 35.49}}, "22270  CL        FTN22  N"},
      {"4621", {{"fmfstiff", ""}}, "22270  CL        FTN22  G"},
      {"3421", {}, "22270  CL        FTN     ", Lite::Vent},
      {"3821", {{"fargon", false}}, "22270  CL        FNN22  N", Lite::Vent},
  };
  for (const Case& test : cases) {
    Row unit = glazed(desk.addLine(order), test.changes);
    // The model is set after the glazing, so the glazing stays that of the added line plus the
    // changes of the case.
    unit.set(fmodelno, test.model);
    EXPECT_EQ(RatedLite(desk.session, unit, test.lite).key("F"), padRight(test.model, 15) + test.afterModel);
  }
  // These models are rated under the number of another: the four-panel door 3842 under 3821, and
  // the others without their letters. Just the 15 characters of the model are compared.
  for (const auto& [model, rated] : {std::pair{"3842", "3821"}, {"3010LR", "3010"}, {"3310T", "3310"}}) {
    const Row unit = glazed(desk.addLine(order), {{"fmodelno", model}});
    EXPECT_EQ(left(RatedLite(desk.session, unit, Lite::Fixed).key("F"), 15), padRight(rated, 15)) << model;
  }
  // A shape is known by the beginning of its class.
  Table& models = desk.changeReference(kxwin::table);
  // The copy keeps the other fields of 3010LR, so the new number and the longer class are what the
  // lookup has to cope with.
  Row shape = models.find(kxwin::FMODELNO, "3010LR")->copy();
  shape.set(kxwin::fmodelno, "3010RT");
  shape.set(kxwin::fclass, "SPECIALRT");
  models.append(shape);
  const Row unit = glazed(desk.addLine(order), {{"fmodelno", "3010RT"}});
  EXPECT_EQ(left(RatedLite(desk.session, unit, Lite::Fixed).key("F"), 15), padRight("3010", 15));
}

TEST_F(Ratings, FoamFallsBackAndTwoLitesNeedBothRows) {
  Row unit = glazed(desk.addLine(order), {{"ffoam", "T"}, {"fglassty2", "BZ"}});
  // The unit has foam T and the row foam F, so the rating is found by falling back.
  rate(unit, 0.31);
  EXPECT_EQ(rvshpla(desk.session, unit).uValue, 0.31);

  // With a second lite the unit needs a vent row too, and until one exists its rating is 0.
  unit.set(fglass, 2);
  unit.set(fglsqinch2, 100);
  EXPECT_EQ(rvshpla(desk.session, unit).uValue, 0);
  rate(unit, 0.31, 0.2, "F", Lite::Vent);
  EXPECT_EQ(rvshpla(desk.session, unit).solarHeatGain, 0.2) << "the vent wins a tie";

  // Foam M is tried before F. The fixed lite matches here and the vent does not, so the search
  // stops at 0 although both F rows exist.
  rate(unit, 0.27, 0.3, "M");
  EXPECT_EQ(rvshpla(desk.session, unit).uValue, 0) << "one match ends the passes";
  rate(unit, 0.29, 0.3, "M", Lite::Vent);
  // With both M rows present, the fixed lite's 0.27 is taken over the vent's 0.29.
  EXPECT_EQ(rvshpla(desk.session, unit).uValue, 0.27);
}

TEST_F(Ratings, AveragesAreWeightedByTheAreaOfEachRatedPiece) {
  glazed(desk.addLine(order, {"3221", 30, 30}));
  rate(glazed(desk.addLine(order, {"3010", 25, 40})), 0.30);
  Row mull = desk.addLine(order, {"N7MULL", 50, 30, 2});
  mull.set(fline, "qarn3");
  rate(glazed(desk.addUnit(order, mull, {"3121", 50, 30})), 0.26);
  // This line shares the glazing of the rated 3010, yet its QARN2 keeps it out of both the average
  // and the list.
  glazed(desk.addLine(order, {"3010", 90, 90}), {{"fline", "QARN2"}});

  weightednfrc(order);
  // The 3010 weighs 25 x 40 = 1000 and the two mulled units 2 x 1500 = 3000, so (0.30 x 1000 +
  // 0.26 x 3000) / 4000 = 0.27.
  EXPECT_EQ(order.state().guvalweightedave, 0.27);
  const std::vector<RatedUnit>& pieces = order.group<RatedUnits>().gweightednfrc;
  ASSERT_EQ(pieces.size(), 4u);
  // The unrated line stays in the list but has no area, so it does not pull the average down.
  EXPECT_EQ(pieces[0].area, 0);
  EXPECT_EQ(pieces[3].model, "N7MULL - 3121");
  EXPECT_EQ(pieces[3].size, "50.0000  x  30.0000");
  // Quantity 2 gives two pieces, each with its own share of 1500 / 4000.
  EXPECT_EQ(pieces[3].share, 0.375);
}

// The detail report lists the pieces as the lines were stored, not by their item numbers.
TEST_F(Ratings, PiecesFollowTheOrderInWhichTheLinesWereStored) {
  Row stored = glazed(desk.addLine(order, {"3010", 25, 40}));
  rate(stored, 0.30);
  Row later = glazed(desk.addLine(order, {"3010", 30, 40}));
  // The item numbers run against the stored order, so sorting by them would swap the pieces.
  stored.set(fitemno, 2);
  later.set(fitemno, 1);

  weightednfrc(order);
  const std::vector<RatedUnit>& pieces = order.group<RatedUnits>().gweightednfrc;
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].itemNumber, 2);
  EXPECT_EQ(pieces[0].size, "25.0000  x  40.0000");
  EXPECT_EQ(pieces[1].itemNumber, 1);
  EXPECT_EQ(pieces[1].size, "30.0000  x  40.0000");
}

TEST_F(Ratings, ATBarLinePrintsItsWorstUnitButIsWeighedByItsLowestHeatGain) {
  Row line = desk.addLine(order);
  line.set(ftbar, true);
  rate(glazed(desk.addUnit(order, line, {"3010"})), 0.25, 0.20);
  rate(glazed(desk.addUnit(order, line, {"3121"})), 0.30, 0.22);
  rate(glazed(desk.addUnit(order, line, {"3221"})), 0.25, 0.28);

  EXPECT_EQ(ratingOfTBarLine(order, line, UnratedTBarLine::TakesLastUnit).uValue, 0.30);
  weightednfrc(order);
  // The average uses 0.25 and 0.28, the figures of the third unit, and not the 0.30 that is
  // printed.
  EXPECT_EQ(order.state().guvalweightedave, 0.25);
  EXPECT_EQ(order.state().gshgweightedave, 0.28);

  // The line now claims four units but has three, which makes it unrated for the average and for
  // the lookup.
  line.set(fnumunits, 4);
  weightednfrc(order);
  EXPECT_EQ(order.state().guvalweightedave, 0) << "its last unit is missing";
  EXPECT_EQ(ratingOfTBarLine(order, line, UnratedTBarLine::IsZero).uValue, 0) << "its last unit is missing";
}

TEST_F(Ratings, OfTheUnitsWithTheHighestUValueATBarLineTakesTheOneWithMostHeatGain) {
  Row line = desk.addLine(order);
  line.set(ftbar, true);
  Row units[] = {glazed(desk.addUnit(order, line, {"3010"})), glazed(desk.addUnit(order, line, {"3121"})),
                 glazed(desk.addUnit(order, line, {"3221"}))};
  EXPECT_EQ(ratingOfTBarLine(order, line, UnratedTBarLine::IsZero).uValue, 0) << "no unit is rated";

  rate(units[0], 0.30, 0.25);
  rate(units[1], 0.30, 0.31);
  // This unit has the most heat gain of the three, but its lower U-value rules it out before heat
  // gain is compared.
  rate(units[2], 0.28, 0.40);
  for (const UnratedTBarLine unrated : {UnratedTBarLine::TakesLastUnit, UnratedTBarLine::IsZero}) {
    const EnergyRating worst = ratingOfTBarLine(order, line, unrated);
    EXPECT_EQ(worst.uValue, 0.30);
    EXPECT_EQ(worst.solarHeatGain, 0.31);
  }
}

TEST_F(Ratings, ATBarLineWithoutAUValueIsPrintedWithItsLastUnitButShownOnScreenAsUnrated) {
  Row line = desk.addLine(order);
  line.set(ftbar, true);
  // Rating rows exist for both units, but a U-value of 0 counts as unrated. The two modes then
  // differ: one returns the last unit's row, the other zeros throughout.
  rate(glazed(desk.addUnit(order, line, {"3010"})), 0, 0.25);
  rate(glazed(desk.addUnit(order, line, {"3121"})), 0, 0.40);

  const EnergyRating printed = ratingOfTBarLine(order, line, UnratedTBarLine::TakesLastUnit);
  EXPECT_EQ(printed.uValue, 0);
  EXPECT_EQ(printed.solarHeatGain, 0.40);

  const EnergyRating shown = ratingOfTBarLine(order, line, UnratedTBarLine::IsZero);
  EXPECT_EQ(shown.uValue, 0);
  EXPECT_EQ(shown.solarHeatGain, 0) << "all nine values are zero";
}

TEST_F(Ratings, PiecesWorkedOutAgainFollowWhatChangedInTheirRows) {
  Row picture = desk.addLine(order, {"3010", 25, 40});
  rate(glazed(picture), 0.30);
  Row mull = desk.addLine(order, {"N7MULL", 50, 30});
  mull.set(fline, "QARN3");
  Row unit = glazed(desk.addUnit(order, mull, {"3121", 50, 30}));
  rate(unit, 0.26);
  // The first call fills the list from the old values. The second must replace it, since appending
  // would give five pieces and not three.
  weightednfrc(order);

  picture.set(fhormfsize, 30);
  picture.set(flocation, "KITCHEN");
  picture.set(fqty, 2);
  // The unit keeps its own model, so its rating is still found while the printed name follows the
  // mull.
  mull.set(fmodelno, "N8MULL");
  weightednfrc(order);
  const std::vector<RatedUnit>& pieces = order.group<RatedUnits>().gweightednfrc;
  ASSERT_EQ(pieces.size(), 3u);
  for (const RatedUnit& piece : {pieces[0], pieces[1]}) {
    EXPECT_EQ(piece.size, "30.0000  x  40.0000");
    EXPECT_EQ(piece.location, "KITCHEN");
    EXPECT_EQ(piece.area, 1200);
  }
  EXPECT_EQ(pieces[2].model, "N8MULL - 3121");
  EXPECT_EQ(pieces[2].uValue, 0.26);
  EXPECT_EQ(order.state().guvalweightedave, 0.285) << "(0.30 x 2400 + 0.26 x 1500) / 3900 = 0.2846";
}

}  // namespace
}  // namespace rvde
