#pragma once

// Locks are on single bytes of the .dbf file, far past the end of its data.

#include "platform/tables/storage/row_file.h"

namespace rvde::storage {

/// Every opener shares this one, and exclusive use holds it alone.
constexpr Offset kUseLock = 0x7FFFFFFF;

constexpr Offset kHeaderLock = 0x7FFFFFFE;

constexpr Offset lockOfRow(std::int32_t number) {
  return kHeaderLock - number;
}

/// The header's lock, for as long as this lives: held alone by the one writer, or shared by readers who need
/// all writers kept away. It is never held while a person is waited for, so taking it simply waits.
class HeaderLock {
 public:
  HeaderLock(const RowFile& rows, LockMode mode);
  ~HeaderLock() { file_.tryLock(kHeaderLock, LockMode::Released); }
  HeaderLock(const HeaderLock&) = delete;
  HeaderLock& operator=(const HeaderLock&) = delete;

 private:
  ByteFile& file_;
};

}  // namespace rvde::storage
