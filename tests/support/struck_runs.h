#pragma once

// Striking a run at each of its writes in turn: the data folders are put back before each strike, a child
// process runs the work and is killed at the chosen write, and the caller looks at what it left.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "session/session.h"
#include "support/child_process.h"
#include "support/failing_writes.h"
#include "support/project_folders.h"

namespace rvde {

/// Folders as they were before the run that is struck, put back before each strike.
class FoldersAsBefore {
 public:
  explicit FoldersAsBefore(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
    for (size_t at = 0; at < folders_.size(); ++at) {
      std::filesystem::copy(folders_[at], kept_.path() / std::to_string(at),
                            std::filesystem::copy_options::recursive);
    }
  }

  void restore() const {
    for (size_t at = 0; at < folders_.size(); ++at) {
      std::filesystem::remove_all(folders_[at]);
      std::filesystem::copy(kept_.path() / std::to_string(at), folders_[at],
                            std::filesystem::copy_options::recursive);
    }
  }

 private:
  std::vector<std::filesystem::path> folders_;
  ScratchFolder kept_;
};

/// What a strike left: whether the run went through before any write was struck, and what it answered.
struct Strike {
  int writes = 0;
  bool ranThrough = false;
  bool succeeded = false;
};

struct Strikes {
  FailingWrites::Fault fault = FailingWrites::Fault::Kill;
  /// Every how many writes a strike falls, to keep a long run's test short.
  int stride = 1;
  int most = 1000;
};

/// Puts the folders back, runs `work` in a child that the fault strikes after `writes` writes, then has
/// `check` look, for each count of writes from 0 until the work runs through. Answers how many points were
/// struck.
inline int strikeEachWrite(const FoldersAsBefore& before, const Strikes& strikes,
                           const std::function<bool()>& work,
                           const std::function<void(const Strike&)>& check) {
  const FailingWrites::Fault fault = strikes.fault;
  const int most = strikes.most;
  int struck = 0;
  for (int writes = 0;; writes += strikes.stride) {
    SCOPED_TRACE(testing::Message() << (fault == FailingWrites::Fault::Kill ? "killed" : "power cut")
                                    << " after " << writes << " writes");
    if (writes >= most) {
      ADD_FAILURE() << "the run never ran through";
      return struck;
    }
    before.restore();
    const int status = statusOf(startProcess([&] {
      const FailingWrites failing({.after = writes, .fault = fault});
      return work();
    }));
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || status == 0) << "the run failed without being struck: " << status;
    check({writes, !killed});
    if (testing::Test::HasFatalFailure() || !killed) return struck;
    ++struck;
  }
}

/// Runs `work` as a screen's command does: a fault of a file that escapes it is shown to the user, and a
/// fatal one ends the program after telling; either answers failure, and `told` gets what was shown.
inline bool asACommand(const std::function<bool()>& work, std::string& told) {
  try {
    return work();
  } catch (const std::runtime_error& fault) {
    told = fault.what();
  } catch (const ProgramEnded&) {
    told = "The program ended.";
  }
  return false;
}

/// The same in this process, with the disk full from the write after `writes` on: `work` answers whether it
/// reported success, and `check` looks at what it left once the disk has room again.
inline int fillTheDiskAtEachWrite(const FoldersAsBefore& before, const std::function<bool()>& work,
                                  const std::function<void(const Strike&)>& check, int stride = 1) {
  int struck = 0;
  for (int writes = 0; writes < 1000; writes += stride) {
    SCOPED_TRACE(testing::Message() << "disk full after " << writes << " writes");
    before.restore();
    std::optional<FailingWrites> failing(std::in_place, FailingWrites::Plan{.after = writes});
    const bool succeeded = work();
    const bool ranThrough = !failing->struck();
    failing.reset();
    check({writes, ranThrough, succeeded});
    if (testing::Test::HasFatalFailure() || ranThrough) return struck;
    ++struck;
  }
  ADD_FAILURE() << "the run never ran through";
  return struck;
}

}  // namespace rvde
