/*
 * Closes the descriptor on destruction, unless it is negative.
 */
#include "platform/os/descriptor.h"

#include <unistd.h>

namespace rvde {

OwnedDescriptor::~OwnedDescriptor() {
  if (number_ >= 0) close(number_);
}

}  // namespace rvde
