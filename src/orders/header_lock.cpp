/*
 * Takes a header's lock for a scope and gives back only what it took.
 */
#include "orders/header_lock.h"

#include "orders/order_commit.h"
#include "session/open_order.h"

namespace rvde {

// `wasHeld_` is read before `passedrecordlock` runs; afterwards a newly taken lock would pass for
// an earlier one and stay held.
HeaderLock::HeaderLock(const OpenOrder& order)
    : headers_(order.tables().headers()),
      header_(order.header()),
      wasHeld_(headers_.holdsLock(header_)),
      isHeld_(wasHeld_ || passedrecordlock(order)) {}

HeaderLock::~HeaderLock() {
  if (isHeld_ && !wasHeld_) headers_.unlock(header_);
}

}  // namespace rvde
