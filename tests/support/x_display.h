#pragma once

// The built program as a user gets it: a process of its own, in a window on an X display.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/shapes.h"
#include "support/project_folders.h"

namespace rvde {

/// Tries until `done` holds, and answers false when half a minute was not enough.
[[nodiscard]] bool eventually(const std::function<bool()>& done);

/// A process that is killed, if it still runs, when this is destroyed.
class ChildProcess {
 public:
  /// `words` go to env(1): its options and NAME=VALUE settings, then the program and its arguments.
  explicit ChildProcess(std::vector<std::string> words);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool isRunning();

  /// Waits for its end. Nothing when it goes on running, or a signal ended it.
  std::optional<int> exitStatus();

  double residentMegabytes() const;
  void signal(int number);

 private:
  int id_ = 0;
  std::optional<int> status_;
};

/// Who places the windows of a display and frames them.
enum class WindowManager {
  /// Nobody: a window has the keyboard only when a program gives it the focus.
  None,
  /// twm, the smallest of the classic managers: the keyboard follows the pointer.
  Twm,
};

/// A part of the screen, in pixels from its top left corner.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

/// A private X server. Programs on it take no notice of copies elsewhere.
class XDisplay {
 public:
  /// Whether this machine has the X server and the tools that drive and read it; a test without them skips.
  static bool isAvailable();

  /// Whether this machine has that window manager.
  static bool hasWindowManager(WindowManager manager);

  explicit XDisplay(WindowManager manager = WindowManager::None);
  ~XDisplay();

  /// Starts rvde in an installation's folder.
  std::unique_ptr<ChildProcess> startRvde(const std::filesystem::path& installation) const;

  /// Whether the login form, or the home screen with the sample's picture, has been painted.
  bool showsLogin() const;
  bool showsHomeScreen() const;

  /// Fills in the painted login from its account box on and presses F4: whether the home screen comes.
  bool logsIn(std::string_view account, std::string_view user, std::string_view password) const;

  /// Gives the program's window the focus and presses keys, named as X names them: "A", "Tab", "F4".
  void press(const std::vector<std::string>& keys) const;

  /// Presses keys as the keyboard does: they go to whichever window has the focus, and to none when nothing
  /// has it.
  void pressWhereFocused(const std::vector<std::string>& keys) const;

  /// The caption of the window that has the keyboard; empty when none of the program's has it.
  std::string focusedWindow() const;

  /// Presses the key of each character of `text`.
  void type(std::string_view text) const;

  /// The least part of the screen that holds every pixel painted in that colour; nothing when none is.
  std::optional<ScreenArea> areaOf(Colour colour) const;

  /// Whether a pixel there comes within `tolerance` of the colour in each of red, green and blue.
  bool shows(Colour colour, const ScreenArea& within, int tolerance = 0) const;

  /// The text painted on the screen now, as an optical reader makes it out.
  std::string paintedText() const;

  /// Whether the painted text comes to hold `text`, letter case and spaces aside, within half a minute.
  [[nodiscard]] bool comesToShow(std::string_view text) const;

 private:
  bool shows(Colour colour) const;
  void startTwm();

  /// Runs a shell command on this display; its output lands in `answer` in the scratch folder.
  [[nodiscard]] bool ask(const std::string& command) const;
  void xdotool(std::vector<std::string> words) const;

  ScratchFolder folder_;
  ChildProcess server_;
  std::string displaySetting_;
  std::unique_ptr<ChildProcess> manager_;
};

}  // namespace rvde
