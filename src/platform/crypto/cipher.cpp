#include "platform/crypto/cipher.h"

#include <sodium.h>

#include <algorithm>
#include <span>
#include <stdexcept>

// A Feistel network over keyed BLAKE2b. Its two halves are the high and the low four bits of every byte,
// which serves any length down to one. Stored login rows rely on every constant here.

namespace rvde {
namespace {

using Key = std::span<const unsigned char>;

constexpr int kRounds = 12;
constexpr size_t kBlockSize = 64;
constexpr std::string_view kBarredAtEnds{" \t\r\n\0", 5};

enum class Direction { Forward, Back };

void hash(std::span<unsigned char> digest, std::string_view message, Key key) {
  crypto_generichash_blake2b(digest.data(), digest.size(),
                             reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                             key.data(), key.size());
}

std::string_view stripped(std::string_view text) {
  const size_t first = text.find_first_not_of(kBarredAtEnds);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBarredAtEnds) + 1 - first);
}

/// Masks one half with a hash of the other. Doing it again undoes it.
void mixRound(std::string& value, int round, Key key) {
  const unsigned char changed = round % 2 == 0 ? 0xF0 : 0x0F;
  std::string kept = value;
  for (char& byte : kept) byte = static_cast<char>(byte & ~changed);

  for (size_t start = 0; start < value.size(); start += kBlockSize) {
    std::array<unsigned char, kBlockSize> mask{};
    hash(mask, std::to_string(round) + ":" + std::to_string(start) + ":" + kept, key);
    for (size_t i = start; i < std::min(start + kBlockSize, value.size()); ++i) {
      value[i] = static_cast<char>(value[i] ^ (mask[i - start] & changed));
    }
  }
}

/// Goes round again until both ends are allowed. The way back passes the same barred values and so stops at
/// the text.
std::string permuted(std::string_view text, Direction direction, Key key) {
  std::string value(stripped(text));
  do {
    for (int step = 0; step < kRounds; ++step) {
      mixRound(value, direction == Direction::Forward ? step : kRounds - 1 - step, key);
    }
  } while (stripped(value).size() != value.size());
  return value;
}

}  // namespace

Cipher::Cipher(std::string_view keyPhrase) {
  if (sodium_init() < 0) throw std::runtime_error("The cipher could not be started.");
  hash(key_, "rvde credentials:" + std::string(keyPhrase), {});
}

std::string Cipher::protect(std::string_view text) const {
  return permuted(text, Direction::Forward, key_);
}

std::string Cipher::unprotect(std::string_view stored) const {
  return permuted(stored, Direction::Back, key_);
}

}  // namespace rvde
