/*
 * Works the glass page of the line form and checks that lists, price and stored line follow the
 * choices. A test opens the form, enters a line and keeps its Row, through which the form's
 * changes can be read as they happen; a value wanted for a later comparison is copied out first,
 * as dualPrice is.
 */
#include "journeys/line_form_journey.h"
#include "option_controls/glass/glass_controls.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using namespace glass;
using forms::Key;

class GlassJourney : public LineFormJourney {};

TEST_F(GlassJourney, GlazingAndBreatherTubesChangeTheListsAndThePrice) {
  open();
  const Row line = enterWindow("3121", "48", "36");
  const Decimal dualPrice = line[fretail];
  EXPECT_EQ(user.text(kType1), "Clear");
  EXPECT_EQ(user.text(kCoating), "LoE2 270 NEAT");

  user.press(Key::F3);
  user.pick(kUpgrade, "Triple Glaze");
  EXPECT_EQ(user.text(kCoating), "270 Neat - No - 180");
  EXPECT_GT(line[fretail], dualPrice);
  user.shot("glass_triple");
  user.pick(kUpgrade, "None");
  EXPECT_EQ(user.text(kCoating), "LoE2 270 NEAT");
  EXPECT_EQ(line[fretail], dualPrice);

  // No to the question puts the box back to No, so the second pick asks again. Yes keeps the
  // tubes, reduces the gas list to None and takes the argon off the line.
  user.pick("optFbreather", "Yes");
  user.answer("Breather Tubes", Answer::No);
  EXPECT_EQ(user.text("optFbreather"), "No");
  user.pick("optFbreather", "Yes");
  user.answer("Breather Tubes", Answer::Yes);
  EXPECT_EQ(user.rows(kGas), (forms::TextRows{{"None", "N"}}));
  EXPECT_FALSE(line[fargon]);

  const size_t coatingsOfMr = user.rows(kCoating).size();
  user.pick("cmbFpackname", "QM");
  EXPECT_LT(user.rows(kCoating).size(), coatingsOfMr);
  user.pick(kType2, "Special");
  user.fill("optFgldesc2", "low iron");
  user.shot("glass_special");
}

TEST_F(GlassJourney, AnIguCannotBeLeftWithoutItsThickness) {
  open();
  // A package would give the unit its series' thickness: without one the user must choose it.
  order.lastChosen().set("fpackname", "SD");
  const Row line = enterWindow("IGU", "24", "36");
  user.press(Key::F3);
  EXPECT_EQ(user.focused(), kThickness);
  const User::Area list = user.areaOf(kThickness);
  // The edges of an area both belong to it, hence the one added: a list from 10 to 109 is 100
  // wide.
  EXPECT_EQ(list.right - list.left + 1, 100);
  user.press(Key::Tab);
  user.answer("Overall Thickness");
  EXPECT_EQ(user.focused(), kThickness);

  user.pick(kThickness, "7/8");
  user.press(Key::Down);
  EXPECT_EQ(user.focused(), kThickness) << "the closed list takes the arrows for its rows";
  EXPECT_NE(user.text(kThickness), "7/8");
  user.pick(kThickness, "7/8");
  user.press(Key::Tab);
  user.pick(kCoating, "340N");
  user.pickRow("Lines", 0);
  EXPECT_EQ(line[fgloa1], 0.875);
  EXPECT_EQ(line[flowe], "340N");
  user.shot("glass_igu");
}

}  // namespace
}  // namespace rvde
