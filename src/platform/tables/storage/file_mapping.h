#pragma once

// A long read of a table on the local disk is taken from the file's pages where they lie in memory, which
// is several times quicker than having the system copy them out: a scan of a whole table is mostly such
// reads. Short reads, and every read of a file on a share, go through the system as before, and so does
// every write. The pages are the very ones that writes reach, so what is read is what a read through the
// system would give.

#include <mutex>
#include <span>

#include "platform/tables/storage/byte_file.h"

namespace rvde::storage {

class FileMapping {
 public:
  /// Nothing is mapped for a file that does not lie on a local disk.
  explicit FileMapping(int descriptor);
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  /// Worth it from a page on.
  static constexpr size_t kLeastBytes = 4096;

  /// Fills `bytes` from `offset`. False, with nothing promised of `bytes`, where it cannot: for a file
  /// elsewhere, for bytes past the file's end as it is now, or where the disk fails to give a page. The
  /// caller then reads through the system, which tells the fault as it always does.
  [[nodiscard]] bool read(Offset offset, std::span<char> bytes, Offset fileSize);

 private:
  bool cover(Offset end, Offset fileSize);

  int descriptor_;
  bool isLocal_;
  std::mutex mutex_;
  const char* pages_ = nullptr;
  Offset length_ = 0;
};

}  // namespace rvde::storage
