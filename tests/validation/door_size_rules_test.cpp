/*
 * Enters door sizes into an order line and checks the last message shown, the size left in the
 * line and the outcome. Within a test the same desk, order and line serve each entry, so the
 * helper rewrites the model, measure type and sizes and clears the messages before it applies the
 * rules. Loose glass goes through a separate rule, which caps its area by the number of panes.
 */
#include "validation/door_size_rules.h"

#include <gmock/gmock.h>

#include "geometry/size_notation.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/workstation.h"
#include "validation/frame_size.h"

namespace rvde {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kRough = "1";
constexpr const char* kTipToTip = "2";

class DoorSizes : public testing::Test {
 protected:
  /// Answers what the user is told. The line's net size stays that of an earlier, valid 3310T.
  std::string enter(std::string_view model, const char* measure, FrameSize size) {
    line.set(fmodelno, model);
    line.set(fmeasurety, measure);
    line.set(fhorsize, kes1b(size.width));
    line.set(fversize, kes1b(size.height));
    // These are half an inch less each way than 35.375 x 75.75, the rough opening that a 3310T
    // takes without a message.
    line.set(fhormfsize, 34.875);
    line.set(fvermfsize, 75.25);
    desk.prompts.messages.clear();
    outcome = applyDoorSizeRules(order, line);
    return desk.prompts.messages.empty() ? "" : desk.prompts.messages.back().text;
  }

  Workstation desk;
  // A reference into the desk: members are initialised in the order they are declared, so the desk
  // must come before it and the line after it.
  OpenOrder& order = desk.newOrder();
  Row line = desk.addLine(order, {"3821"});
  DoorSizeOutcome outcome{};
};

TEST_F(DoorSizes, AreAdvisedOnCutBackOrZeroed) {
  const struct {
    const char* model;
    const char* measure;
    FrameSize entered;
    FrameSize stored;
    const char* words;
  } cases[] = {
      {"2831",
       kRough,
       {90, 80},
       {90, 80},
       "7/6 wide 3 lite patio door must be 89 inches, with a net frame width of 88.50"},
      {"2842",
       kRough,
       {192, 82},
       {192, 82},
       "setup is required.\r\rThe \"standard size\" rough opening width for a 16/0"},
      {"3821", kTipToTip, {100, 100}, {95.5, 95.5}, "The width will be reset to the 96\" limitation. "},
      {"3821T", kRough, {72, 121}, {72, 120}, "Patio Door plus transom cannot exceed 120\"."},
      {"6831", kRough, {145, 80}, {144.5, 80}, "cannot exceed 144\"."},
      {"6831", kTipToTip, {145, 80}, {143.5, 80}, "open frame"},
      {"6832", kTipToTip, {193, 100}, {0, 100}, "160 SF, or 16' in width"},
      {"6832",
       kTipToTip,
       {193, 121},
       {0, 0},
       "to 0\"\rThe Height will be changed to 0\"\r\rThe Width and Height"},
      {"6843", kTipToTip, {241, 121}, {0, 0}, "in height.\r\r\rThe Width and Height will be change to 0 x 0"},
      {"3310T", kRough, {30, 77.75}, {0, 0}, "Dedicated Picture Window Frame"},
  };
  // 6832 at 193 x 100 covers about 134 square feet, which is under 160, but 193 inches is past 16
  // feet (192), so the width goes to 0 and the height stays.
  for (const auto& test : cases) {
    EXPECT_THAT(enter(test.model, test.measure, test.entered), HasSubstr(test.words));
    EXPECT_EQ(enteredSizeOf(line).text(), test.stored.text()) << test.model;
  }
  // Each entry overwrites the outcome, so this is the one of the last case, the 3310T at 30 x
  // 77.75.
  EXPECT_EQ(outcome, DoorSizeOutcome::PickStockSize);
  EXPECT_EQ(enter("3310T", kRough, {35.375, 75.75}), "");
  EXPECT_THAT(enter("2842", kRough, {192, 83}), Not(HasSubstr("16/0")));
}

TEST_F(DoorSizes, OpenFrameAdviceGoesByTheSizeThatStands) {
  EXPECT_THAT(enter("3821", kRough, {130, 80}), Not(HasSubstr("open frame")));
  // With the override on, the entered 130 inches stay in the line and the advice speaks of them.
  order.state().goverrideminimumrestrictions = true;
  EXPECT_THAT(enter("3821", kRough, {130, 80}), HasSubstr("open frame"));
  EXPECT_EQ(line[fhorsize], 130);
}

TEST_F(DoorSizes, LooseGlassIsCappedByItsPanes) {
  // 80 x 80 is 6400 square inches, or about 44.4 square feet: past the 40 allowed to triple
  // glazing.
  Row glass = desk.addLine(order, {"IGU", 80, 80});
  EXPECT_FALSE(applyGlassAreaCaps(order, glass));
  glass.set(fig_lites, 3);
  EXPECT_TRUE(applyGlassAreaCaps(order, glass));
  EXPECT_EQ(glass[fhorsize], 0);
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("Triple Glaze IGU models over 40 square feet"));
}

}  // namespace
}  // namespace rvde
