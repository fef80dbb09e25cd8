/*
 * Hashes and checks passwords with libsodium's password hashing, whose result is text that carries
 * its own salt and cost. That is why `passwordMatches` needs no `HashCost`.
 */
#include "platform/crypto/password_hash.h"

#include <sodium.h>

#include <stdexcept>

#include "platform/crypto/sodium_start.h"

namespace rvde {

std::string hashPassword(std::string_view secret, HashCost cost) {
  startSodium();
  const bool isLowest = cost == HashCost::Lowest;
  const auto operations = isLowest ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = isLowest ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, secret.data(), secret.size(), operations, memory) != 0) {
    throw std::runtime_error("There was not enough memory to protect a password.");
  }
  // The library ends the hash with a zero byte, where the conversion to a string stops.
  return hash;
}

bool passwordMatches(std::string_view hash, std::string_view secret) {
  // Longer values cannot be hashes: the library's size counts the closing zero. The check below
  // needs that zero, hence the copy.
  if (!isPasswordHash(hash) || hash.size() >= crypto_pwhash_STRBYTES) return false;
  startSodium();
  const std::string terminated(hash);
  return crypto_pwhash_str_verify(terminated.c_str(), secret.data(), secret.size()) == 0;
}

bool isPasswordHash(std::string_view stored) {
  return stored.starts_with("$argon2");
}

}  // namespace rvde
