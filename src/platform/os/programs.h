#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rvde {

/// An outside program and what it is given. No shell reads any of it.
struct ProgramCall {
  /// Found in any letter case. A name without a folder is looked for on the search path.
  std::filesystem::path program;

  /// Program text; the other program receives it as UTF-8.
  std::vector<std::string> arguments;

  /// Ours when empty.
  std::filesystem::path workingFolder;

  /// Its standard input: the place for a password, which other users could read among the arguments.
  std::string input;
};

struct [[nodiscard]] StartResult {
  /// Fit to show; empty when all went well.
  std::string problem;

  explicit operator bool() const { return problem.empty(); }
};

/// The one way to other programs, so that tests can watch it. They inherit none of our files or locks.
class Programs {
 public:
  virtual ~Programs() = default;

  /// Leaves the program running on its own.
  virtual StartResult start(const ProgramCall& call) = 0;

  /// Waits for the program's end. An exit status other than 0 is a problem.
  virtual StartResult run(const ProgramCall& call) = 0;

  /// Shows a file or a folder in the program that the desktop has for it.
  virtual StartResult openDocument(const std::filesystem::path& document) = 0;

  /// Shows an http, https or mailto address.
  virtual StartResult openAddress(std::string_view address) = 0;
};

class SystemPrograms final : public Programs {
 public:
  StartResult start(const ProgramCall& call) override;
  StartResult run(const ProgramCall& call) override;
  StartResult openDocument(const std::filesystem::path& document) override;
  StartResult openAddress(std::string_view address) override;
};

}  // namespace rvde
