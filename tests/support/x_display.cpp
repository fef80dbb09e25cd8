#include "support/x_display.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/forms/control.h"
#include "platform/os/files.h"

namespace rvde {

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
  words.insert(words.begin(), "env");
  std::vector<char*> arguments;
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
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return !status_;
}

std::optional<int> ChildProcess::exitStatus() {
  if (!eventually([this] { return !isRunning(); }) || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

double ChildProcess::residentMegabytes() const {
  std::ifstream memory("/proc/" + std::to_string(id_) + "/statm");
  long pages = 0;
  long residentPages = 0;
  if (!(memory >> pages >> residentPages)) throw std::runtime_error("The process has ended");
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void ChildProcess::signal(int number) {
  if (isRunning()) kill(id_, number);
}

// The server finds a free display, and writes its number as one line once it takes connections.
XDisplay::XDisplay()
    : server_({"--chdir", folder_.path(), "sh", "-c",
               "exec Xvfb -displayfd 1 -screen 0 1400x850x24 -fbdir . -nolisten tcp -noreset >number"}) {
  std::string number;
  const auto hasAnswered = [&] {
    if (fileExists(folder_ / "number")) number = readFile(folder_ / "number");
    return number.ends_with('\n') || !server_.isRunning();
  };
  if (!eventually(hasAnswered) || number.empty()) throw std::runtime_error("Xvfb did not start");
  number.pop_back();
  displaySetting_ = "DISPLAY=:" + number;
}

/// A server that is killed outright leaves its socket behind.
XDisplay::~XDisplay() {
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

bool XDisplay::shows(Colour colour) const {
  // The screen is the second part of that file, after a colour map that holds greys alone.
  const std::string point{static_cast<char>(colour.blue), static_cast<char>(colour.green),
                          static_cast<char>(colour.red)};
  return readFile(folder_ / "Xvfb_screen0").find(point) != std::string::npos;
}

void XDisplay::press(const std::vector<std::string>& keys) const {
  const auto xdotool = [this](std::vector<std::string> words) {
    words.insert(words.begin(), {displaySetting_, "xdotool"});
    if (ChildProcess(std::move(words)).exitStatus() != 0) throw std::runtime_error("xdotool failed");
  };
  xdotool({"search", "--onlyvisible", "--name", "Kestrel", "windowfocus", "--sync"});
  for (const std::string& key : keys) xdotool({"key", key});
}

}  // namespace rvde
