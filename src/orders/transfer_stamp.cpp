/*
 * Cuts the stamp from a time's digits, counting from 1: 20260310093000 gives 260310-0930-00.
 */
#include "orders/transfer_stamp.h"

#include "platform/base/text.h"

namespace rvde {

std::string transferStamp(DateTime time) {
  const std::string digits = time.digits();
  return charsAt(digits, 3, 6) + "-" + charsAt(digits, 9, 4) + "-" + charsAt(digits, 13, 2);
}

}  // namespace rvde
