/*
 * Runs the program on an X server that needs no screen, sends it keys and reads what it paints.
 * The constructor starts Xvfb and waits for its display number, which reaches the X clients
 * through `displaySetting_`. Input goes out through xdotool, one finished process at a time; the
 * screen is read from the file that Xvfb keeps in the display's folder, by colour or, through
 * tesseract, as text. Since the program paints in its own time, `eventually` repeats a question
 * until it holds or 30 seconds have passed.
 */
#include "support/x_display.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/forms/control.h"
#include "platform/os/files.h"

namespace rvde {
namespace {

bool isOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path == nullptr ? "" : path;
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::filesystem::path folder(rest.substr(0, colon));
    if (access((folder / program).c_str(), X_OK) == 0) return true;
    rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
  }
  return false;
}

/// The screen that Xvfb keeps in an XWD file. The header's fields are 32-bit numbers, most significant byte
/// first; each pixel is four bytes, blue first.
class KeptScreen {
 public:
  explicit KeptScreen(std::string dump) : dump_(std::move(dump)) {
    // These count 32-bit fields, not bytes: field 4, the width, is at bytes 16 to 19.
    constexpr int kHeaderSize = 0;
    constexpr int kWidth = 4;
    constexpr int kHeight = 5;
    constexpr int kBytesPerLine = 12;
    constexpr int kColours = 19;
    constexpr size_t kColourSize = 12;
    width = field(kWidth);
    height = field(kHeight);
    // Between header and pixels stands a colour map of 12 bytes an entry: a 160-byte header and
    // 256 entries put the first pixel at byte 160 + 3072 = 3232.
    start_ = field(kHeaderSize) + field(kColours) * kColourSize;
    lineBytes_ = field(kBytesPerLine);
  }

  size_t width = 0;
  size_t height = 0;

  // Rows are `lineBytes_` apart, which may be more than the pixels of a row take up. Reading past
  // the end of the dump throws std::out_of_range.
  Colour at(size_t column, size_t row) const {
    const auto channel = [&](int offset) {
      return static_cast<unsigned char>(dump_.at(start_ + row * lineBytes_ + column * 4 + offset));
    };
    return {channel(2), channel(1), channel(0)};
  }

 private:
  size_t field(int index) const {
    std::uint32_t value = 0;
    // Bytes 0, 0, 5 and 120 give 5 * 256 + 120 = 1400. Without the cast a byte above 127 could
    // count as negative and spoil the higher bits.
    for (int at = index * 4; at < index * 4 + 4; ++at)
      value = value << 8 | static_cast<unsigned char>(dump_.at(at));
    return static_cast<size_t>(value);
  }

  std::string dump_;
  size_t start_ = 0;
  size_t lineBytes_ = 0;
};

/// As a grey PGM picture, which the optical reader takes.
std::string screenAsPicture(const KeptScreen& screen) {
  std::string picture =
      "P5\n" + std::to_string(screen.width) + " " + std::to_string(screen.height) + "\n255\n";
  for (size_t row = 0; row < screen.height; ++row) {
    for (size_t column = 0; column < screen.width; ++column) {
      const Colour pixel = screen.at(column, row);
      // The weights 1, 6 and 3 add up to 10, so white stays 255; red 200, green 100 and blue 50
      // give (50 + 600 + 600) / 10 = 125.
      picture += static_cast<char>((pixel.blue + 6 * pixel.green + 3 * pixel.red) / 10);
    }
  }
  return picture;
}

}  // namespace

bool XDisplay::isAvailable() {
  return isOnPath("Xvfb") && isOnPath("xdotool") && isOnPath("tesseract");
}

bool XDisplay::hasWindowManager(WindowManager manager) {
  return manager == WindowManager::None || (isOnPath("twm") && isOnPath("xwininfo"));
}

// Asks at least once and sleeps 2 ms between tries. The limit is looked at only between calls, so
// a slow `done` can overrun it.
bool eventually(const std::function<bool()>& done) {
  using namespace std::chrono;
  const auto limit = steady_clock::now() + 30s;
  while (!done()) {
    if (steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

ChildProcess::ChildProcess(std::vector<std::string> words) {
  // env takes `--chdir` and NAME=value words before the program, then replaces itself with it, so
  // `id_` is the program's own. A program that env cannot find shows as exit status 127, not as a
  // failed spawn.
  words.insert(words.begin(), "env");
  std::vector<char*> arguments;
  // Only after the insertion, which moves the strings that these pointers refer to.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (posix_spawnp(&id_, "env", nullptr, nullptr, arguments.data(), environ) != 0)
    throw std::runtime_error("No process could be started");
}

ChildProcess::~ChildProcess() {
  if (!isRunning()) return;
  signal(SIGKILL);
  waitpid(id_, nullptr, 0);
}

bool ChildProcess::isRunning() {
  // waitpid reports an ended child once, so its status is kept; after that the system may give the
  // id to another process, and `signal` must not use it.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return !status_;
}

std::optional<int> ChildProcess::exitStatus() {
  // Empty when the process still runs after the limit or was ended by a signal. `status_` is read
  // only once it is set.
  if (!eventually([this] { return !isRunning(); }) || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

double ChildProcess::residentMegabytes() const {
  std::ifstream memory("/proc/" + std::to_string(id_) + "/statm");
  long pages = 0;
  long residentPages = 0;
  if (!(memory >> pages >> residentPages)) throw std::runtime_error("The process has ended");
  // statm counts in pages: 2560 resident pages of 4096 bytes are 10 megabytes.
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void ChildProcess::signal(int number) {
  if (isRunning()) kill(id_, number);
}

// The server finds a free display, and writes its number as one line once it takes connections.
XDisplay::XDisplay(WindowManager manager)
    : server_({"--chdir", folder_.path(), "sh", "-c",
               "exec Xvfb -displayfd 1 -screen 0 1400x850x24 -fbdir . -nolisten tcp -noreset >number"}) {
  std::string number;
  const auto hasAnswered = [&] {
    if (fileExists(folder_ / "number")) number = readFile(folder_ / "number");
    // The closing newline proves the number complete; a server that has ended stops the wait
    // early.
    return number.ends_with('\n') || !server_.isRunning();
  };
  if (!eventually(hasAnswered) || number.empty()) throw std::runtime_error("Xvfb did not start");
  number.pop_back();
  displaySetting_ = "DISPLAY=:" + number;
  if (manager == WindowManager::Twm) startTwm();
}

/// Its settings place each window at once, where the program asks or anywhere, rather than waiting for the
/// user to drag out its outline. It is ready once it has made its own windows on the bare display.
void XDisplay::startTwm() {
  writeFile(folder_ / "twmrc", "RandomPlacement\nUsePPosition \"on\"\n");
  manager_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      "--chdir", folder_.path(), displaySetting_, "sh", "-c", "exec twm -f twmrc >/dev/null 2>&1"});
  const auto managing = [this] { return ask("xwininfo -root -children | grep -q '^ *[1-9][0-9]* child'"); };
  if (!eventually(managing)) throw std::runtime_error("twm did not take the display");
}

bool XDisplay::ask(const std::string& command) const {
  // exec with redirections alone applies them to the rest of the shell's command. Each call
  // overwrites `answer`, so read it before asking again.
  const std::string redirected = "exec >answer 2>/dev/null; " + command;
  return ChildProcess({"--chdir", folder_.path(), displaySetting_, "sh", "-c", redirected}).exitStatus() == 0;
}

/// A server that is killed outright leaves its socket behind.
XDisplay::~XDisplay() {
  // The manager goes while its display still stands. The server is then asked to end, and
  // `exitStatus` gives it up to 30 seconds to do so.
  manager_.reset();
  server_.signal(SIGTERM);
  server_.exitStatus();
}

std::unique_ptr<ChildProcess> XDisplay::startRvde(const std::filesystem::path& installation) const {
  return std::make_unique<ChildProcess>(std::vector<std::string>{
      "--chdir", installation, displaySetting_, "QT_QPA_PLATFORM=xcb", "TMPDIR=" + folder_.path().native(),
      "XDG_RUNTIME_DIR=" + folder_.path().native(), programFolder() / "rvde"});
}

/// The Login button is the first thing in the accent colour.
bool XDisplay::showsLogin() const {
  return shows(forms::kAccentColour);
}

bool XDisplay::showsHomeScreen() const {
  constexpr Colour kFrontDoor{168, 80, 60};
  return shows(kFrontDoor);
}

// Expects the focus in the account box, with user and password next in Tab order.
bool XDisplay::logsIn(std::string_view account, std::string_view user, std::string_view password) const {
  type(account);
  press({"Tab"});
  type(user);
  press({"Tab"});
  type(password);
  press({"F4"});
  return eventually([&] { return showsHomeScreen(); });
}

bool XDisplay::shows(Colour colour) const {
  // The screen is the second part of that file, after a colour map that holds greys alone.
  const std::string point{static_cast<char>(colour.blue), static_cast<char>(colour.green),
                          static_cast<char>(colour.red)};
  // Blue comes first in the file: red 168, green 80 and blue 60 are sought as 60, 80, 168.
  return readFile(folder_ / "Xvfb_screen0").find(point) != std::string::npos;
}

std::optional<ScreenArea> XDisplay::areaOf(Colour colour) const {
  const KeptScreen screen(readFile(folder_ / "Xvfb_screen0"));
  std::optional<ScreenArea> area;
  for (size_t row = 0; row < screen.height; ++row) {
    for (size_t column = 0; column < screen.width; ++column) {
      if (screen.at(column, row) != colour) continue;
      const int x = static_cast<int>(column);
      const int y = static_cast<int>(row);
      if (!area) area = ScreenArea{x, y, 1, 1};
      // Taken before `left` moves, because the width counts from the old `left`. Pixels (10, 5)
      // and then (7, 6) give right 11, left 7, width 4 and height 2. Rows come from the top down,
      // so `top` stays as first set.
      const int right = std::max(area->left + area->width, x + 1);
      area->left = std::min(area->left, x);
      area->width = right - area->left;
      area->height = y + 1 - area->top;
    }
  }
  return area;
}

// The tolerance holds for each channel by itself: with 10, a red of 168 accepts 158 to 178.
// `within` must lie inside the screen, as it is not clipped.
bool XDisplay::shows(Colour colour, const ScreenArea& within, int tolerance) const {
  const KeptScreen screen(readFile(folder_ / "Xvfb_screen0"));
  const auto near = [&](int one, int other) { return std::abs(one - other) <= tolerance; };
  for (int row = within.top; row < within.top + within.height; ++row) {
    for (int column = within.left; column < within.left + within.width; ++column) {
      const Colour pixel = screen.at(static_cast<size_t>(column), static_cast<size_t>(row));
      if (near(pixel.red, colour.red) && near(pixel.green, colour.green) && near(pixel.blue, colour.blue))
        return true;
    }
  }
  return false;
}

void XDisplay::xdotool(std::vector<std::string> words) const {
  words.insert(words.begin(), {displaySetting_, "xdotool"});
  if (ChildProcess(std::move(words)).exitStatus() != 0) throw std::runtime_error("xdotool failed");
}

void XDisplay::press(const std::vector<std::string>& keys) const {
  // Waits until the window has the focus, or the keys could go elsewhere.
  xdotool({"search", "--onlyvisible", "--name", "Kestrel", "windowfocus", "--sync"});
  pressWhereFocused(keys);
}

void XDisplay::pressWhereFocused(const std::vector<std::string>& keys) const {
  for (const std::string& key : keys) xdotool({"key", key});
}

/// The root window, which has the keyboard when no window does, has no name.
std::string XDisplay::focusedWindow() const {
  if (!ask("exec xdotool getwindowfocus getwindowname")) return {};
  std::string name = readFile(folder_ / "answer");
  while (name.ends_with('\n')) name.pop_back();
  return name;
}

void XDisplay::type(std::string_view text) const {
  std::vector<std::string> keys;
  // Letters and digits are their own key names in X, so "DEMO" becomes D, E, M, O.
  for (const char letter : text) keys.emplace_back(1, letter);
  press(keys);
}

std::string XDisplay::paintedText() const {
  const std::filesystem::path picture = folder_ / "screen.pgm";
  writeFile(picture, screenAsPicture(KeptScreen(readFile(folder_ / "Xvfb_screen0"))));
  // One thread reads a screen soonest on a machine that is busy with other tests.
  const std::string command = "OMP_THREAD_LIMIT=1 exec tesseract screen.pgm painted 2>/dev/null";
  if (ChildProcess({"--chdir", folder_.path(), "sh", "-c", command}).exitStatus() != 0)
    throw std::runtime_error("tesseract could not read the screen");
  return readFile(folder_ / "painted.txt");
}

bool XDisplay::comesToShow(std::string_view text) const {
  // Letter case and the spaces between close letters are what the reader is least sure of.
  const auto lower = [](std::string_view from) {
    std::string lowered;
    for (const char letter : from) {
      const auto code = static_cast<unsigned char>(letter);
      if (std::isspace(code) == 0) lowered += static_cast<char>(std::tolower(code));
    }
    return lowered;
  };
  // Both sides are folded alike, so "Log in" matches "LOGIN". Each try reads the screen anew.
  return eventually([&] { return lower(paintedText()).find(lower(text)) != std::string::npos; });
}

}  // namespace rvde
