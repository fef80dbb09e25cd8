#include "platform/os/machine.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/encoding.h"
#include "platform/base/text.h"

namespace rvde {

std::string machineName() {
  utsname system{};
  uname(&system);
  return upper(textBefore(fromUtf8(system.nodename), "."));
}

std::string systemUserName() {
  const passwd* user = getpwuid(geteuid());
  return user != nullptr ? fromUtf8(user->pw_name) : std::to_string(geteuid());
}

namespace {

/// The desktop's folder named by `variable` when it holds a whole path, and `inHome` in the user's home
/// otherwise. A relative one means nothing, as the desktop's own programs take it.
std::filesystem::path desktopFolder(const char* variable, const char* inHome) {
  if (const char* configured = std::getenv(variable); configured && configured[0] == '/') return configured;
  const char* home = std::getenv("HOME");
  const passwd* user = getpwuid(geteuid());
  if ((home == nullptr || home[0] != '/') && user != nullptr) home = user->pw_dir;
  return std::filesystem::path(home != nullptr ? home : "/") / inHome;
}

}  // namespace

std::filesystem::path userConfigurationFolder() {
  return desktopFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path userCacheFolder() {
  return desktopFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path runningProgram() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace rvde
