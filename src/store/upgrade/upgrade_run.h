#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <source_location>
#include <string>

#include "store/upgrade/step.h"

namespace rvde {
class Session;
}

namespace rvde::upgrade {

/// One pass over one data folder: takes steps, and decides what a fault in one of them means.
///
/// From the first change on the failure routine is armed, and a fault ends the program, which must not work
/// on tables that are half upgraded. While it is not, a fault is reported and the run goes on.
class UpgradeRun {
 public:
  /// Tells the user why the program cannot go on, and ends it. `line` is the source line of the statement
  /// that failed.
  using FailureRoutine = void (*)(const Session& session, const TableError& fault, int line);

  /// `fail` is the database's own routine unless another is given.
  UpgradeRun(const Session& session, std::filesystem::path folder, FailureRoutine fail = nullptr)
      : session_(session), folder_(std::move(folder)), fail_(fail) {}

  const std::filesystem::path& folder() const { return folder_; }

  void take(const Step& step);

  /// Does other work on tables under the same rule for faults.
  void attempt(const std::function<void()>& work);

  void arm() { armed_ = true; }
  void disarm() { armed_ = false; }

  /// Opens the table for exclusive use, letting go of the program's own shared opening first.
  Table openAlone(const std::filesystem::path& file) const;

  /// Logs a fault and shows it, once however many steps meet it.
  void report(const std::string& fault);

  /// False once a step was left out, unless only for want of its table.
  bool isComplete() const { return complete_; }

  /// The run records its version also past a step that it left out, so that step is not tried again at the
  /// next start, and the report of its fault does not say that it will be.
  void recordsPastLeftOutSteps() { triesAgain_ = false; }

 private:
  void change(const Step& step, const std::filesystem::path& file);
  void migrate(const Step& step, const std::filesystem::path& file);

  /// Runs one statement of a step, keeping its source line for the failure routine.
  template <typename Work>
  auto statement(const Work& work, std::source_location where = std::source_location::current()) {
    line_ = static_cast<int>(where.line());
    return work();
  }
  void handle(const TableError& fault);

  const Session& session_;
  std::filesystem::path folder_;
  FailureRoutine fail_;
  bool armed_ = false;
  bool complete_ = true;
  bool triesAgain_ = true;
  int stepNumber_ = 0;
  int line_ = 0;
  std::set<std::string> reported_;
};

/// Takes a step that is seen to at every start, outside any run: the table is looked at shared, and opened
/// alone only when a change is due. A fault is the caller's.
void takeAtStart(const Session& session, const std::filesystem::path& file, const Step& step);

}  // namespace rvde::upgrade
