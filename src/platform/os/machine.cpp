#include "platform/os/machine.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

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

std::filesystem::path runningProgram() {
  return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace rvde
