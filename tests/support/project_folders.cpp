#include "support/project_folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace rvde {

std::filesystem::path sourceFolder() {
  return RVDE_SOURCE_DIR;
}

std::filesystem::path programFolder() {
  return RVDE_BINARY_DIR;
}

namespace {

/// The key phrases that the tests' installations keep for their user go to the build's own folder, which
/// every test program shares, and never into the home of whoever runs them.
const bool kOwnConfigurationFolder = [] {
  const std::filesystem::path folder = std::filesystem::path(RVDE_BINARY_DIR) / "test-home" / "config";
  return setenv("XDG_CONFIG_HOME", folder.c_str(), 1) == 0;
}();

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "rvde-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace rvde
