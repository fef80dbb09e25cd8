#include "platform/tables/storage/file_mapping.h"

#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/vfs.h>

#include <csetjmp>
#include <csignal>
#include <cstring>

namespace rvde::storage {
namespace {

/// The file systems of a workstation's own disks, and the overlay that a container lays on them, whose pages
/// are those that every writer reaches. A share's may lag behind what another workstation wrote.
bool isOnLocalDisk(int descriptor) {
  struct statfs system {};
  if (fstatfs(descriptor, &system) != 0) return false;
  switch (system.f_type) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case OVERLAYFS_SUPER_MAGIC:
      return true;
    default:
      return false;
  }
}

// A page that the disk fails to give, or that a file cut short no longer holds, stops the copy with a bus
// error. It is turned into a failed read, and every other bus error goes where it went before.

// Volatile, so that the compiler keeps what the handler must see around a copy that it knows reads nothing.
thread_local sigjmp_buf* volatile copyInProgress = nullptr;
struct sigaction earlierBusHandler {};

void onBusError(int signal, siginfo_t* info, void* context) {
  if (copyInProgress != nullptr) siglongjmp(*copyInProgress, 1);
  if ((earlierBusHandler.sa_flags & SA_SIGINFO) != 0 && earlierBusHandler.sa_sigaction != nullptr) {
    return earlierBusHandler.sa_sigaction(signal, info, context);
  }
  if (earlierBusHandler.sa_handler != SIG_DFL && earlierBusHandler.sa_handler != SIG_IGN) {
    return earlierBusHandler.sa_handler(signal);
  }
  // The faulting instruction runs again, and the default action ends the program as it would have.
  sigaction(SIGBUS, &earlierBusHandler, nullptr);
}

void catchBusErrors() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction handler {};
    handler.sa_sigaction = onBusError;
    // Not blocked while it runs, so that leaving it by the jump leaves the signal open for the next time.
    handler.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&handler.sa_mask);
    sigaction(SIGBUS, &handler, &earlierBusHandler);
  });
}

bool copyUnlessFailing(char* to, const char* from, size_t count) {
  sigjmp_buf failed;
  if (sigsetjmp(failed, 0) != 0) {
    copyInProgress = nullptr;
    return false;
  }
  copyInProgress = &failed;
  std::memcpy(to, from, count);
  copyInProgress = nullptr;
  return true;
}

}  // namespace

FileMapping::FileMapping(int descriptor) : descriptor_(descriptor), isLocal_(isOnLocalDisk(descriptor)) {
  if (isLocal_) catchBusErrors();
}

FileMapping::~FileMapping() {
  if (pages_ != nullptr) munmap(const_cast<char*>(pages_), length_);
}

bool FileMapping::read(Offset offset, std::span<char> bytes, Offset fileSize) {
  if (!isLocal_ || bytes.size() < kLeastBytes) return false;
  const Offset end = offset + std::ssize(bytes);
  if (offset < 0 || end > fileSize) return false;
  const std::lock_guard lock(mutex_);
  if (!cover(end, fileSize)) return false;
  return copyUnlessFailing(bytes.data(), pages_ + offset, bytes.size());
}

/// Maps the whole file anew once it has grown past what is mapped.
bool FileMapping::cover(Offset end, Offset fileSize) {
  if (end <= length_) return true;
  if (pages_ != nullptr) munmap(const_cast<char*>(pages_), length_);
  pages_ = nullptr;
  length_ = 0;
  void* pages = mmap(nullptr, fileSize, PROT_READ, MAP_SHARED, descriptor_, 0);
  if (pages == MAP_FAILED) return false;
  pages_ = static_cast<const char*>(pages);
  length_ = fileSize;
  return true;
}

}  // namespace rvde::storage
