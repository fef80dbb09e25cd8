#include "support/failing_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <vector>

#include "platform/base/text.h"

namespace rvde {
namespace {

/// The system calls below have no other way to learn the plan.
FailingWrites* active = nullptr;

std::string pathOf(int descriptor) {
  std::error_code closed;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), closed);
}

bool isCuttingPower() {
  return active && active->fault() == FailingWrites::Fault::PowerCut;
}

bool strikes(int descriptor) {
  if (!active) return false;
  if (isCuttingPower()) return false;
  return active->strikes(pathOf(descriptor));
}

/// What a file held before a write that is not synced yet.
struct Unsynced {
  std::string path;
  off_t offset;
  std::string bytes;
  off_t size;
};
std::vector<Unsynced> unsynced;

off_t sizeOf(int descriptor) {
  struct stat status {};
  fstat(descriptor, &status);
  return status.st_size;
}

void noteBeforeWriting(int descriptor, off_t offset, off_t count) {
  if (!isCuttingPower()) return;
  const std::string path = pathOf(descriptor);
  if (!active->concerns(path)) return;
  const off_t size = sizeOf(descriptor);
  std::string bytes(std::max<off_t>(0, std::min(offset + count, size) - offset), '\0');
  if (!bytes.empty()) syscall(SYS_pread64, descriptor, bytes.data(), bytes.size(), offset);
  unsynced.push_back({path, offset, std::move(bytes), size});
}

/// Puts back what every write since its file's last sync changed, latest first.
void loseUnsyncedWrites() {
  for (auto undone = unsynced.rbegin(); undone != unsynced.rend(); ++undone) {
    const int descriptor = static_cast<int>(syscall(SYS_openat, AT_FDCWD, undone->path.c_str(), O_WRONLY));
    if (descriptor < 0) continue;
    syscall(SYS_ftruncate, descriptor, undone->size);
    syscall(SYS_pwrite64, descriptor, undone->bytes.data(), undone->bytes.size(), undone->offset);
    syscall(SYS_close, descriptor);
  }
}

void forgetSynced(int descriptor) {
  const std::string path = pathOf(descriptor);
  std::erase_if(unsynced, [&](const Unsynced& write) { return write.path == path; });
}

/// At the planned sync the power goes; any other sync makes its file's writes last.
bool cutsPower(int descriptor) {
  if (!isCuttingPower()) return false;
  const std::string path = pathOf(descriptor);
  if (!active->strikes(path)) {
    forgetSynced(descriptor);
    return false;
  }
  loseUnsyncedWrites();
  std::raise(SIGKILL);
  return true;
}

int goWrong() {
  if (active->fault() == FailingWrites::Fault::Kill) std::raise(SIGKILL);
  errno = active->fault() == FailingWrites::Fault::DiskFull ? ENOSPC : EIO;
  return -1;
}

}  // namespace

FailingWrites::FailingWrites(Plan plan) : plan_(std::move(plan)) {
  active = this;
  unsynced.clear();
}

FailingWrites::~FailingWrites() {
  active = nullptr;
  unsynced.clear();
}

bool FailingWrites::concerns(const std::string& path) const {
  return plan_.file.empty() || containsAnyCase(path, plan_.file);
}

bool FailingWrites::strikes(const std::string& path) {
  if (!concerns(path)) return false;
  ++calls_;
  return plan_.fault == Fault::Hiccup ? calls_ == plan_.after + 1 : struck();
}

}  // namespace rvde

// A program's own definitions take the place of the C library's.
extern "C" {

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  rvde::noteBeforeWriting(descriptor, offset, static_cast<off_t>(count));
  if (!rvde::strikes(descriptor)) return syscall(SYS_pwrite64, descriptor, bytes, count, offset);
  // No disk tears the few bytes of a header, which lie in one sector.
  constexpr size_t kNeverTorn = 32;
  if (rvde::active->fault() != rvde::FailingWrites::Fault::DiskFull && count > kNeverTorn) {
    syscall(SYS_pwrite64, descriptor, bytes, count / 2, offset);
  }
  return rvde::goWrong();
}

int ftruncate(int descriptor, off_t size) noexcept {
  const off_t before = rvde::sizeOf(descriptor);
  if (before > size) rvde::noteBeforeWriting(descriptor, size, before - size);
  if (before < size) rvde::noteBeforeWriting(descriptor, before, 0);
  return rvde::strikes(descriptor) ? rvde::goWrong()
                                   : static_cast<int>(syscall(SYS_ftruncate, descriptor, size));
}

int fdatasync(int descriptor) {
  if (rvde::cutsPower(descriptor)) return -1;
  return rvde::strikes(descriptor) ? rvde::goWrong() : static_cast<int>(syscall(SYS_fdatasync, descriptor));
}

int rename(const char* from, const char* to) noexcept {
  // A power cut falls at a sync alone; a rename that went through stays.
  if (rvde::active && !rvde::isCuttingPower() && rvde::active->strikes(to)) return rvde::goWrong();
  return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
}
