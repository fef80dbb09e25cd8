#pragma once

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;
class Table;

/// The lock on an order's header for the length of one piece of work, as an edit holds it, so that nobody
/// else edits, deletes or converts the order meanwhile.
///
/// Taking it reads the header afresh. Where this opener holds the lock already, as in edit mode, it is left
/// as it is, and it is still held when this ends.
class HeaderLock {
 public:
  /// Tries for as long as a lock is tried for.
  explicit HeaderLock(const OpenOrder& order);
  ~HeaderLock();
  HeaderLock(const HeaderLock&) = delete;
  HeaderLock& operator=(const HeaderLock&) = delete;

  /// False when another workstation holds it.
  bool isHeld() const { return isHeld_; }

 private:
  Table& headers_;
  Row header_;
  bool wasHeld_;
  bool isHeld_;
};

}  // namespace rvde
