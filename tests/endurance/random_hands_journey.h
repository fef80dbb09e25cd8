#pragma once

// For a long run, set RVDE_RANDOM_STEPS and RVDE_RANDOM_SEED; RVDE_RANDOM_SHOW_FROM=N prints every move from
// step N on, to see what led to a failure.

#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <string>

#include "endurance/random_hands.h"
#include "endurance/soundness.h"
#include "journeys/shell_journey.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/accounts.h"
#include "support/peer_process.h"
#include "support/project_folders.h"

namespace rvde {

inline int fromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : otherwise;
}

/// Random hands at the whole program, on a private sample whose mail and FTP servers are ports on
/// 127.0.0.1 at which nobody listens: whatever the hands send is refused there, and reaches no one.
class RandomHandsJourney : public ShellJourney {
 protected:
  explicit RandomHandsJourney(sample::Kind kind) : ShellJourney(kind), kind_(kind) { keepServersAtHome(); }

  /// With the sample's logins, since the hands may have renamed or deleted their own user.
  void logIn() {
    desk.session.data().closeAll();
    const SampleInstallation fresh(kind_);
    for (const TableDefinition* table : {&rvaccount::table, &rvdeini::table}) {
      fresh.open(*table).copyTo(desk.files().dataDirectory() / table->name);
    }
    startAs(kind_ == sample::Kind::Plant ? "SUPER" : "ADMIN");
  }

  /// The sample's own quotes, and at a plant its work orders, invoices and production, as `./run` makes them.
  void addSampleOrders() {
    desk.session.data().closeAll();
    runTool("rvde-sample-quotes");
    if (kind_ == sample::Kind::Plant) runTool("rvde-sample-production");
  }

  /// `restart` is called whenever the program has ended, and when the hands have wandered off where
  /// `hasLeft` says so.
  void endure(const std::function<void()>& restart, int otherwiseSteps = 300,
              const std::function<bool()>& hasLeft = {}) {
    RandomHands hands(user, fromEnvironment("RVDE_RANDOM_SEED", 1));
    const int steps = fromEnvironment("RVDE_RANDOM_STEPS", otherwiseSteps);
    const int showFrom = fromEnvironment("RVDE_RANDOM_SHOW_FROM", std::numeric_limits<int>::max());
    for (int step = 0; step < steps || user.message(); ++step) {
      const std::string inFront = user.frontForm();
      SCOPED_TRACE("Step " + std::to_string(step) + ", in " + inFront + ", at " + focusedIn());
      if (!user.hasEnded() && hasLeft && hasLeft()) user.stop();
      ++stepsIn[inFront];
      user.hasEnded() ? restart() : hands.step();
      if (step >= showFrom) std::cerr << "Step " << step << ": " << hands.lastMove() << "\n";
      if (testing::Test::HasFatalFailure()) break;
    }
    user.cancelChooser();
    user.stop();
    expectSoundData(desk);
    for (const auto& [caption, count] : stepsIn) {
      testing::Test::RecordProperty(caption.empty() ? "(starting)" : caption, count);
    }
  }

  /// The steps taken, by the caption of the form in front.
  std::map<std::string, int> stepsIn;

 private:
  std::string focusedIn() const { return user.hasEnded() || user.message() ? "" : user.focused(); }

  void runTool(const std::string& name) {
    const StartResult ran = SystemPrograms().run({programFolder() / name, {desk.files().folder().string()}});
    ASSERT_TRUE(ran) << name << ": " << ran.problem;
  }

  void keepServersAtHome() {
    const std::filesystem::path ini = desk.files().folder() / "configktr" / "rvde.ini";
    const std::string nobody = std::to_string(unusedPort());
    std::string text = readFile(ini);
    replaceSetting(text, "guseftpservername", "127.0.0.1:" + nobody);
    replaceSetting(text, "gackmailserver", "127.0.0.1");
    replaceSetting(text, "gackmailport", nobody);
    replaceSetting(text, "ggatewaymailport", nobody);
    writeFile(ini, text);
  }

  static void replaceSetting(std::string& text, const std::string& key, const std::string& value) {
    const std::string line = "\n" + key + " = ";
    const size_t start = text.find(line);
    ASSERT_NE(start, std::string::npos) << key;
    const size_t valueStart = start + line.size();
    text.replace(valueStart, text.find('\n', valueStart) - valueStart, value);
  }

  sample::Kind kind_;
};

}  // namespace rvde
