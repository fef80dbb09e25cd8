#include "support/failing_writes.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "platform/base/text.h"

namespace rvde {
namespace {

/// The system calls below have no other way to learn the plan.
FailingWrites* active = nullptr;

bool strikes(int descriptor) {
  if (!active) return false;
  std::error_code closed;
  return active->strikes(
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), closed));
}

int goWrong() {
  if (active->fault() == FailingWrites::Fault::Kill) std::raise(SIGKILL);
  errno = active->fault() == FailingWrites::Fault::DiskFull ? ENOSPC : EIO;
  return -1;
}

}  // namespace

FailingWrites::FailingWrites(Plan plan) : plan_(std::move(plan)) {
  active = this;
}

FailingWrites::~FailingWrites() {
  active = nullptr;
}

bool FailingWrites::strikes(const std::string& path) {
  if (!plan_.file.empty() && !containsAnyCase(path, plan_.file)) return false;
  ++calls_;
  return plan_.fault == Fault::Hiccup ? calls_ == plan_.after + 1 : struck();
}

}  // namespace rvde

// A program's own definitions take the place of the C library's.
extern "C" {

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  if (!rvde::strikes(descriptor)) return syscall(SYS_pwrite64, descriptor, bytes, count, offset);
  // No disk tears the few bytes of a header, which lie in one sector.
  constexpr size_t kNeverTorn = 32;
  if (rvde::active->fault() != rvde::FailingWrites::Fault::DiskFull && count > kNeverTorn) {
    syscall(SYS_pwrite64, descriptor, bytes, count / 2, offset);
  }
  return rvde::goWrong();
}

int ftruncate(int descriptor, off_t size) noexcept {
  return rvde::strikes(descriptor) ? rvde::goWrong()
                                   : static_cast<int>(syscall(SYS_ftruncate, descriptor, size));
}

int fdatasync(int descriptor) {
  return rvde::strikes(descriptor) ? rvde::goWrong() : static_cast<int>(syscall(SYS_fdatasync, descriptor));
}

int rename(const char* from, const char* to) noexcept {
  if (rvde::active && rvde::active->strikes(to)) return rvde::goWrong();
  return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
}
