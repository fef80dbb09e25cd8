#include "support/sample_installation.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/crypto/password_hash.h"
#include "session/key_code.h"
#include "session/program_version.h"
#include "session/settings.h"
#include "support/program_files.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Keeps the test programs that run beside this one waiting while it lives.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0) {
      throw std::system_error(errno, std::generic_category(), folder.string());
    }
  }
  ~FolderLock() { close(descriptor_); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

fs::path maker() {
  return programFolder() / "rvde-sample";
}

/// Changes whenever the maker or one of the files that it reads does.
std::string fingerprint() {
  size_t sum = 0;
  const auto add = [&](const fs::path& file) {
    const auto written = fs::last_write_time(file).time_since_epoch().count();
    sum += std::hash<std::string>()(fmt::format("{} {}", file.string(), written));
  };
  add(maker());
  for (const fs::path& file : fs::recursive_directory_iterator(sourceFolder() / "sample")) add(file);
  return fmt::format("{:x}", sum);
}

void runMaker(sample::Kind kind, const fs::path& root) {
  std::string program = maker();
  std::string name(sample::nameOf(kind));
  std::string folder = root;
  char* const arguments[] = {program.data(), name.data(), folder.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  const bool started = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0;
  if (!started || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("{} could not make the {} sample.", program, name));
  }
}

/// A hash of the lowest cost checks as any other, and keeps the tests quick.
void giveKnownKeyCode(const fs::path& root) {
  for (const fs::path& site : fs::directory_iterator(root)) {
    const fs::path file = site / "configktr" / "rvde.ini";
    if (!fs::exists(file)) continue;
    Settings settings = Settings::read(file);
    settings.store(gmaintenancepasscode.key, hashPassCode(kSampleKeyCode, HashCost::Lowest));
  }
}

}  // namespace

fs::path masterSample(sample::Kind kind) {
  const fs::path masters = programFolder() / "samples" / sample::nameOf(kind);
  const fs::path master = masters / fingerprint();
  if (fs::exists(master)) return master;

  fs::create_directories(masters);
  const FolderLock lock(masters);
  if (fs::exists(master)) return master;
  for (const fs::path& stale : fs::directory_iterator(masters)) fs::remove_all(stale);
  // Made aside, so that no one finds half of it.
  runMaker(kind, masters / "new");
  giveKnownKeyCode(masters / "new");
  fs::rename(masters / "new", master);
  return master;
}

SampleInstallation::SampleInstallation(sample::Kind kind) {
  fs::copy(masterSample(kind), root(), fs::copy_options::recursive);
  // Each installation holds its program file, whose version its tables are upgraded to.
  for (const fs::path& site : fs::directory_iterator(root())) {
    if (fs::exists(site / "configktr")) writeProgramFile(site / "rvde", gprogramversion);
  }
}

Table SampleInstallation::open(const TableDefinition& definition, const OpenOptions& options) const {
  return Table::open(dataDirectory() / definition.name, options);
}

}  // namespace rvde
