#include "platform/crypto/random_text.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/crypto/sodium_start.h"

namespace rvde {

std::string randomText(int length, std::string_view alphabet) {
  if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("No alphabet to draw from.");
  startSodium();
  // Bytes past the last whole round of the alphabet are drawn again, so that no character is favoured.
  const unsigned limit = 256 - 256 % alphabet.size();
  std::string text;
  while (std::ssize(text) < length) {
    unsigned char byte = 0;
    randombytes_buf(&byte, 1);
    if (byte < limit) text += alphabet[byte % alphabet.size()];
  }
  return text;
}

}  // namespace rvde
