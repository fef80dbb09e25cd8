#include "platform/os/programs.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <thread>

#include "platform/base/encoding.h"
#include "platform/base/text.h"
#include "platform/os/descriptor.h"
#include "platform/os/paths.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDesktopOpener = "xdg-open";

/// The opener fails at once when no program suits, but may stay for as long as the viewer does.
constexpr std::chrono::milliseconds kOpenerPatience{400};

/// A started program, with whether it will have ended well; or why it did not start.
struct Child {
  StartResult start;
  std::future<bool> endedWell;
};

/// The other program gets our output streams, its own input, a session of its own and nothing else.
class SpawnSettings {
 public:
  SpawnSettings(const OwnedDescriptor& input, const fs::path& workingFolder) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.number(), STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!workingFolder.empty())
      posix_spawn_file_actions_addchdir_np(&actions, inAnyCase(workingFolder).c_str());

    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  }
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attributes{};
};

/// A file in memory rather than a pipe, so that a program that never reads cannot hold us up.
OwnedDescriptor inputHolding(std::string_view bytes) {
  OwnedDescriptor input(memfd_create("input", MFD_CLOEXEC));
  const bool filled = input && pwrite(input.number(), bytes.data(), bytes.size(), 0) == std::ssize(bytes);
  return filled ? std::move(input) : OwnedDescriptor();
}

/// Waits in the background, so that an ended program does not linger in the process table.
std::future<bool> watch(pid_t process) {
  std::packaged_task<bool()> wait([process] {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
      if (errno != EINTR) return false;
    }
    return status == 0;
  });
  std::future<bool> endedWell = wait.get_future();
  std::thread(std::move(wait)).detach();
  return endedWell;
}

/// `words` are the program and its arguments, in UTF-8.
Child spawn(std::vector<std::string> words, const fs::path& workingFolder = {}, std::string_view input = {}) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  const OwnedDescriptor inputFile = inputHolding(input);
  int error = errno;
  pid_t process = 0;
  if (inputFile) {
    const SpawnSettings settings(inputFile, workingFolder);
    error = posix_spawnp(&process, argv[0], &settings.actions, &settings.attributes, argv.data(), environ);
    if (error == 0) return {{}, watch(process)};
  }
  return {{fromUtf8(words[0]) + " could not be started: " + std::strerror(error) + "."}};
}

Child spawn(const ProgramCall& call) {
  std::vector<std::string> words = {call.program.has_parent_path() ? fs::absolute(inAnyCase(call.program))
                                                                   : call.program};
  for (const std::string& argument : call.arguments) words.push_back(toUtf8(argument));
  return spawn(std::move(words), call.workingFolder, toUtf8(call.input));
}

StartResult handToDesktop(const std::string& target) {
  Child opener = spawn({kDesktopOpener, target});
  if (!opener.start) return opener.start;
  const bool hasEnded = opener.endedWell.wait_for(kOpenerPatience) == std::future_status::ready;
  if (hasEnded && !opener.endedWell.get()) return {"No program could open " + fromUtf8(target) + "."};
  return {};
}

}  // namespace

StartResult SystemPrograms::start(const ProgramCall& call) {
  return spawn(call).start;
}

StartResult SystemPrograms::run(const ProgramCall& call) {
  Child child = spawn(call);
  if (child.start && !child.endedWell.get()) return {textOfPath(call.program) + " ended with an error."};
  return child.start;
}

StartResult SystemPrograms::openDocument(const fs::path& document) {
  const std::optional<fs::path> found = findInAnyCase(document);
  if (!found) return {textOfPath(document) + " does not exist."};
  return handToDesktop(fs::absolute(*found));
}

StartResult SystemPrograms::openAddress(std::string_view address) {
  if (!beginsWithOneOf(lower(address), {"http://", "https://", "mailto:"})) {
    return {std::string(address) + " is not a web or mail address."};
  }
  return handToDesktop(toUtf8(address));
}

}  // namespace rvde
