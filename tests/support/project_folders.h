#pragma once

#include <filesystem>

namespace rvde {

/// The checkout that the tests were built from.
std::filesystem::path sourceFolder();

/// The folder that holds the built programs.
std::filesystem::path programFolder();

/// A new empty folder that is removed, with all it holds, when the test is done with it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace rvde
