#pragma once

#include <string>

namespace rvde {

/// While this lives, writes to table files go wrong:
///
///     const FailingWrites failing({.file = "kxwot"});
///     EXPECT_FALSE(lines.commit());
///
/// It stands in for the system calls that write, cut, sync and rename, so it reaches tables opened anywhere
/// in the program, and no tables in memory. One can be alive at a time.
class FailingWrites {
 public:
  enum class Fault {
    DiskFull,
    /// Only one call fails, after writing half of its bytes.
    Hiccup,
    /// The process is killed, after writing half of the call's bytes.
    Kill,
    /// The power goes at a sync: every write since the last sync of its file is lost, and the process ends.
    /// Only syncs are counted.
    PowerCut,
  };

  struct Plan {
    /// A piece of the file's path; empty for every file.
    std::string file;

    /// How many calls still succeed.
    int after = 0;
    Fault fault = Fault::DiskFull;
  };

  explicit FailingWrites(Plan plan);
  ~FailingWrites();
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

  /// Whether a call has failed yet.
  bool struck() const { return calls_ > plan_.after; }

  /// For the system calls: counts one on `path`, and answers whether it is to go wrong.
  bool strikes(const std::string& path);
  bool concerns(const std::string& path) const;
  Fault fault() const { return plan_.fault; }

 private:
  Plan plan_;
  int calls_ = 0;
};

}  // namespace rvde
