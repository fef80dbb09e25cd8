/*
 * Starts libsodium; repeated calls pass, since only a negative result throws.
 */
#include "platform/crypto/sodium_start.h"

#include <sodium.h>

#include <stdexcept>

namespace rvde {

void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("The cryptographic library could not be started.");
}

}  // namespace rvde
