/*
 * Runs a table of models and net sizes through heldToBlindLimits and compares the size and the
 * message that come back with those expected. A model's limits may change the size, leave it
 * standing with advice, or say nothing.
 */
#include "validation/blind_sizes.h"

#include <gmock/gmock.h>

namespace rvde {
namespace {

TEST(BlindSizes, EachModelIsHeldToItsLimits) {
  struct Case {
    const char* model;
    FrameSize net;
    FrameSize held;
    const char* message;
  };
  // 4622 at 40 x 80 breaks both limits, yet its message speaks of the width alone, while 6821 at
  // 75 x 83 reports height and width together. 3410 at 30 x 85 keeps its size and still gets a
  // message.
  const Case cases[] = {
      {"4622",
       {40, 80},
       {36, 72},
       "Maximum window width cannot be more that 36\"\r\rThe window width will changed to 36.0000."},
      {"4622", {36, 72}, {36, 72}, ""},
      {"3511",
       {16, 23},
       {16.5, 23},
       "Minimum window width cannot be less that 16.50\"\r\rThe window width will changed to 16.5000."},
      {"4722",
       {40, 20},
       {40, 24},
       "Minimum window height cannot be less that 24\"\r\rThe window height will changed to 24.0000."},
      {"6821",
       {75, 83},
       {74, 82},
       "Maximum manufactured height cannot exceed 82\rThe manufactured height will changed to 82.0000.\r\r"
       "Maximum manufactured width cannot exceed 74\rThe manufactured width will changed to 74.0000.\r\r"},
      {"3410",
       {30, 85},
       {30, 85},
       "Maximum width/height combinations cannot exceed the following:\r\r"
       "\t28 x 82\r\t38 x 60\r\t52 x 39\r\r"},
      {"3411", {90, 5}, {90, 5}, ""},
  };
  for (const Case& given : cases) {
    const BlindSize held = heldToBlindLimits(given.model, given.net);
    EXPECT_EQ(held.net.text(), given.held.text()) << given.model;
    EXPECT_EQ(held.message, given.message);
  }
}

}  // namespace
}  // namespace rvde
