#include <gtest/gtest.h>

#include "support/sample_installation.h"
#include "support/x_display.h"

namespace rvde {
namespace {

/// The plant sample as a newcomer gets it: with its quotes, work orders, invoices and received orders.
void fillPlant(const SampleInstallation& files) {
  for (const char* tool : {"rvde-sample-quotes", "rvde-sample-production"}) {
    const std::string command = "exec \"$0\" \"$1\" >/dev/null 2>&1";
    ChildProcess filling({"sh", "-c", command, programFolder() / tool, files.folder()});
    ASSERT_EQ(filling.exitStatus(), 0) << tool;
  }
}

// From the keyboard alone, as SUPER at the plant: the plant assignment of a received work order, and the
// invoice search of the invoice printing, and back each time.
TEST(PlantWindow, SuperReachesThePlantAssignmentAndTheInvoicesFromTheKeyboard) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  const SampleInstallation files(sample::Kind::Plant);
  fillPlant(files);
  const XDisplay display;
  const auto program = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  display.type("plant");
  display.press({"Tab"});
  display.type("super");
  display.press({"Tab"});
  display.type("SUPER");
  display.press({"F4"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); })) << display.paintedText();

  display.press({"F5"});
  ASSERT_TRUE(display.comesToShow("Display or Create a Work Order")) << display.paintedText();
  // From the number box past New, Export / Import and the other plant runs.
  display.press({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space"});
  ASSERT_TRUE(display.comesToShow("Assign Work Orders to a Different Manufacturing Plant"))
      << display.paintedText();
  display.type("200007");
  display.press({"Return"});
  EXPECT_TRUE(display.comesToShow("200007 2 3221")) << "its second line: " << display.paintedText();
  display.press({"F12"});
  ASSERT_TRUE(display.comesToShow("Display or Create a Work Order")) << display.paintedText();
  display.press({"F12"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); }));

  display.press({"F2"});
  ASSERT_TRUE(display.comesToShow("Data Entry Settings")) << display.paintedText();
  display.press({"F10"});
  ASSERT_TRUE(display.comesToShow("Print an Individual Invoice")) << display.paintedText();
  display.press({"Down", "F3"});
  ASSERT_TRUE(display.comesToShow("Maple Court Kitchen")) << "an invoice's job: " << display.paintedText();
  display.press({"Escape"});
  EXPECT_TRUE(eventually([&] { return display.paintedText().find("Search Invoices") == std::string::npos; }));
  display.press({"F12", "F12"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); }));
  display.press({"F12"});
  EXPECT_EQ(program->exitStatus(), 0);
}

/// SUPER at the plant's work-order lookup, from the keyboard.
void openWorkOrders(const XDisplay& display) {
  display.type("plant");
  display.press({"Tab"});
  display.type("super");
  display.press({"Tab"});
  display.type("SUPER");
  display.press({"F4"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); })) << display.paintedText();
  display.press({"F5"});
  ASSERT_TRUE(display.comesToShow("Display or Create a Work Order")) << display.paintedText();
}

// The waiting-order lists are windows of their own. Once one closes, the keys go to the lookup below it
// without a click: the program hands them on where no window manager does.
void closeAWaitingList(WindowManager manager) {
  const SampleInstallation files(sample::Kind::Plant);
  const XDisplay display(manager);
  const auto program = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  openWorkOrders(display);
  display.press({"F4"});
  // Bare, a window shows no caption; the list's own line stands for it.
  constexpr std::string_view kListLine = "sessions current start time";
  ASSERT_TRUE(display.comesToShow(kListLine)) << display.paintedText();
  display.pressWhereFocused({"Escape"});
  ASSERT_TRUE(eventually([&] { return display.paintedText().find(kListLine) == std::string::npos; }));
  EXPECT_TRUE(eventually([&] { return display.focusedWindow().ends_with("Kestrel"); }))
      << "the keyboard is with \"" << display.focusedWindow() << "\"";
  display.pressWhereFocused({"F12"});
  EXPECT_TRUE(eventually([&] { return display.showsHomeScreen(); })) << display.paintedText();
  display.press({"F12"});
  EXPECT_EQ(program->exitStatus(), 0);
}

TEST(PlantWindow, TheLookupTakesTheKeysAgainWhenAWaitingListClosesOnABareDisplay) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  closeAWaitingList(WindowManager::None);
}

TEST(PlantWindow, TheLookupTakesTheKeysAgainWhenAWaitingListClosesUnderAWindowManager) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  if (!XDisplay::hasWindowManager(WindowManager::Twm)) GTEST_SKIP() << "twm or xwininfo is missing";
  closeAWaitingList(WindowManager::Twm);
}

}  // namespace
}  // namespace rvde
