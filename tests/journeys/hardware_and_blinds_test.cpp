/*
 * Changes a patio door and a casement on the line form and checks how size, hardware and blinds
 * act on one another. Pricing the door anew can raise an advice that has to be answered before the
 * next step, so the door test calls dismissStockAdvice after such changes; the casement test needs
 * none.
 */
#include "journeys/line_form_journey.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using testing::HasSubstr;

class HardwareJourney : public LineFormJourney {
 protected:
  /// It comes whenever a door that is not in stock is priced anew.
  void dismissStockAdvice() {
    while (user.message() && user.message()->title == "Non-Stock Patio Door")
      user.answer("Non-Stock Patio Door");
  }
};

TEST_F(HardwareJourney, APatioDoorGetsAKeyedHandleAndShrinksToItsBlinds) {
  open();
  Row door = enterModel("3821");
  user.fill("txtFhorsize", "96");
  user.fill("txtFversize", "80");
  dismissStockAdvice();
  user.pick("cmbFmeasurety", "RO");
  dismissStockAdvice();
  user.fill("txtFlocation", "Deck");
  dismissStockAdvice();
  user.pick("optFlock", "Multi-Pt Keyed");
  EXPECT_TRUE(door[fkeylock]);
  user.pick("optFplunglock", "Yes");
  EXPECT_TRUE(door[fplunglock]);
  const Decimal glassBefore = door[fhorgl1];

  user.pick("optFlowe", "366");
  dismissStockAdvice();
  // Blinds limit the width. The door entered at 96 comes down to 72 in fhormfsize, which measured
  // as RO is 72.08 in fhorsize, and its glass shrinks with it.
  user.pick("optFblind", "White");
  EXPECT_THAT(user.answer("Interior Blinds"), HasSubstr("cannot be more that 72\""));
  dismissStockAdvice();
  EXPECT_EQ(door[fblind], "W");
  EXPECT_EQ(door[fhormfsize], 72);
  EXPECT_EQ(door[fhorsize], 72.08);
  EXPECT_THAT(user.text("txtFhorsize"), HasSubstr("72"));
  EXPECT_LT(door[fhorgl1], glassBefore);
  EXPECT_FALSE(user.has("optFblindhnd"));
  user.shot("patio_door_blinds");
}

TEST_F(HardwareJourney, AChosenEgressHingeStaysUntilTheSizeChanges) {
  open();
  Row casement = enterWindow("3411", "29.5", "48");
  EXPECT_TRUE(casement[fhardware]);
  EXPECT_EQ(casement[fcatyp], "SH1");
  user.fill("txtFhorsize", "28");
  user.fill("txtFlocation", "Den");
  EXPECT_FALSE(casement[fhardware]);

  user.pick("optFhardware", "Yes");
  user.check("optFcdnlabel");
  // The last choice now says no hinge. Walking through the size boxes without a change must not
  // put it in the place of the user's own Yes.
  order.lastChosen().set("fhardware", false);
  user.click("txtFhorsize");
  user.press(forms::Key::Tab, 4);
  EXPECT_TRUE(casement[fhardware]);
  EXPECT_TRUE(casement[fcdnlabel]);
  user.shot("casement_hardware");

  // A new measure type gives a new net width, and the hinge is decided again.
  user.pick("cmbFmeasurety", "RO");
  EXPECT_NE(casement[fhormfsize], 28);
  EXPECT_FALSE(casement[fhardware]);
}

}  // namespace
}  // namespace rvde
