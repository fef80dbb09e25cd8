#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/base/text.h"
#include "platform/forms/control.h"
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

// From the keyboard alone, as SUPER at the plant: the plant assignment of a received work order, and back.
TEST(PlantWindow, SuperReachesThePlantAssignmentFromTheKeyboard) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  const SampleInstallation files(sample::Kind::Plant);
  fillPlant(files);
  const XDisplay display;
  const auto program = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  ASSERT_TRUE(display.logsIn("plant", "super", "SUPER")) << display.paintedText();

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

  display.press({"F12"});
  EXPECT_EQ(program->exitStatus(), 0);
}

/// Logs in as SUPER at the plant from the keyboard, and waits for the home screen.
void logInAsSuper(const XDisplay& display) {
  ASSERT_TRUE(display.logsIn("plant", "super", "SUPER")) << display.paintedText();
}

/// The lines of the painted text, each trimmed.
std::vector<std::string> paintedLines(const XDisplay& display) {
  std::vector<std::string> lines;
  std::istringstream text(display.paintedText());
  for (std::string line; std::getline(text, line);) lines.push_back(trim(line));
  return lines;
}

// The process button's caption breaks after "Process Batch ", as the screen's own words do.
TEST(PlantWindow, TheIguOrdersProcessButtonShowsTheBatchOnALineOfItsOwn) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  const SampleInstallation files(sample::Kind::Plant);
  const XDisplay display;
  const auto program = display.startRvde(files.folder());
  ASSERT_TRUE(eventually([&] { return display.showsLogin(); }));
  logInAsSuper(display);
  display.press({"F6"});
  ASSERT_TRUE(display.comesToShow("Paint PO")) << display.paintedText();
  display.press({"F2"});
  ASSERT_TRUE(display.comesToShow("Create IGU PO")) << display.paintedText();
  display.type("12");
  display.press({"slash"});
  display.type("01");
  display.press({"slash"});
  display.type("2026");
  display.press({"Tab"});
  display.type("7");
  display.press({"Tab"});
  const auto twoLines = [&] {
    const std::vector<std::string> lines = paintedLines(display);
    const auto first = std::ranges::find(lines, "Process Batch");
    return first != lines.end() && std::next(first) != lines.end() && *std::next(first) == "12/01/2026 - 7";
  };
  EXPECT_TRUE(eventually(twoLines)) << display.paintedText();
  display.press({"Escape", "F12", "F12"});
  EXPECT_EQ(program->exitStatus(), 0);
}

/// The front dialog's card, found by its title band: a modal dialog veils whatever lies behind it, so only
/// the card shows the accent colour as it is.
std::optional<ScreenArea> frontCard(const XDisplay& display) {
  return display.areaOf(forms::kAccentColour);
}

/// Whether the front card shows the white cross of a close box at the right end of its title band. The cross
/// is drawn smooth, so a near white is enough.
bool showsCloseBox(const XDisplay& display) {
  const std::optional<ScreenArea> card = frontCard(display);
  if (!card) return false;
  constexpr Colour kCross{255, 255, 255};
  const ScreenArea corner{card->left + card->width - 40, card->top + 4, 36, 30};
  return display.shows(kCross, corner, 40);
}

/// Waits for the words to be painted.
void waitFor(const XDisplay& display, std::string_view words) {
  ASSERT_TRUE(display.comesToShow(words)) << display.paintedText();
}

// The login, the account editor and the pricing calculator are left through their buttons alone, so their
// title bands have no close box; the dialogs around them have one. The program draws a dialog's close box
// itself, in the main window; a bare display shows that window whole, where a manager's frame pushes the
// right end of a wide dialog off the screen.
TEST(PlantWindow, TheLoginTheAccountEditorAndTheCalculatorHaveNoCloseBox) {
  if (!XDisplay::isAvailable()) GTEST_SKIP() << "Xvfb, xdotool or tesseract is missing";
  const SampleInstallation files(sample::Kind::Plant);
  fillPlant(files);
  const XDisplay display;
  const auto program = display.startRvde(files.folder());
  waitFor(display, "System Login");
  EXPECT_FALSE(showsCloseBox(display)) << "the login";
  logInAsSuper(display);

  display.press({"F2"});
  waitFor(display, "Data Entry Settings");
  EXPECT_TRUE(showsCloseBox(display)) << "the settings, which have one";
  display.press({"F8"});
  waitFor(display, "Dealer");
  display.press({"Return", "Return"});
  waitFor(display, "Edit Account Information");
  EXPECT_FALSE(showsCloseBox(display)) << "the account editor";
  display.press({"F12"});
  waitFor(display, "Do you want to continue?");
  display.press({"alt+y"});
  waitFor(display, "Dealer Search");
  display.press({"F12"});
  waitFor(display, "Data Entry Settings");
  display.press({"F12"});
  ASSERT_TRUE(eventually([&] { return display.showsHomeScreen(); }));

  display.press({"F5"});
  waitFor(display, "Display or Create a Work Order");
  display.type("200007");
  display.press({"Return"});
  waitFor(display, "Dealer Profile");
  display.press({"F6"});
  waitFor(display, "open the Calclulator now?");
  display.press({"alt+y"});
  waitFor(display, "Purchase Total");
  EXPECT_FALSE(showsCloseBox(display)) << "the pricing calculator";
}

void openWorkOrders(const XDisplay& display) {
  ASSERT_TRUE(display.logsIn("plant", "super", "SUPER")) << display.paintedText();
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
