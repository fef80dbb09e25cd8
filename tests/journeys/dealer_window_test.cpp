#include <gtest/gtest.h>

#include "support/sample_installation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

// From the keyboard alone, as ADMIN at the dealer: a new work order with one slider sized by hand, saved,
// and found again with its line after the order is opened anew.
TEST(DealerWindow, AdminEntersAWorkOrderLineFromTheKeyboardAndFindsItSaved) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  const SampleInstallation files(sample::Kind::Dealer);
  const XDisplay display;
  const auto program = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  // The account is filled in; the user name has the focus.
  display.type("ADMIN");
  display.press({"F4"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); })) << display.paintedText();

  display.press({"F5"});
  ASSERT_TRUE(display.comesToShow("Display or Create a Work Order")) << display.paintedText();
  display.press({"F5"});
  // The magnifier beside Ship to Dealer leads the reader to skip the row of tabs, which stands whole on the
  // screen; the headings of the cards below are read at once.
  ASSERT_TRUE(display.comesToShow("Special Screen Handling")) << display.paintedText();
  display.type("DEMO");
  display.press({"Tab"});
  ASSERT_TRUE(display.comesToShow("1420 CANNERY ROAD")) << "the dealer's address: " << display.paintedText();

  display.press({"F4"});
  ASSERT_TRUE(display.comesToShow("Line Items")) << display.paintedText();
  display.type("3121");
  display.press({"Tab"});
  // The package list, which has the focus once the slider's options are shown, drops keys struck before.
  ASSERT_TRUE(display.comesToShow("Vent Side")) << "the slider's options: " << display.paintedText();
  // Past the colour and the quantity to the width.
  display.press({"Tab", "Tab", "Tab"});
  display.type("60");
  display.press({"Tab"});
  display.type("48");
  display.press({"Tab"});
  EXPECT_TRUE(display.comesToShow("@ 60 x 48")) << "a slider of that size: " << display.paintedText();
  display.press({"F5", "F12"});
  ASSERT_TRUE(display.comesToShow("Work Order 200000")) << display.paintedText();
  display.press({"F12"});
  ASSERT_TRUE(display.comesToShow("Enter a Work Order Number")) << display.paintedText();
  display.type("200000");
  display.press({"Return"});
  ASSERT_TRUE(display.comesToShow("1420 CANNERY ROAD")) << display.paintedText();
  display.press({"F4"});
  // The list's row: its colour and its size, which no other part of the form shows side by side.
  EXPECT_TRUE(display.comesToShow("WH 60 x 48 1")) << "the line in the list: " << display.paintedText();

  display.press({"F12", "F12", "F12"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); }));
  display.press({"F12"});
  EXPECT_EQ(program->exitStatus(), 0);
}

}  // namespace
}  // namespace rvde
