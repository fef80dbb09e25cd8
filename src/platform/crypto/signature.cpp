/*
 * Makes signing keys, signs messages and checks signatures with libsodium. Keys cross this
 * interface as hexadecimal text and are turned into raw bytes for each call, while signatures stay
 * raw. Signing throws on a malformed key; checking answers false.
 */
#include "platform/crypto/signature.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/crypto/sodium_start.h"

namespace rvde {
namespace {

using Bytes = std::vector<unsigned char>;

std::string hexOf(const Bytes& bytes) {
  // The library also writes a closing zero, so there is one byte more than the digits need,
  // removed again below.
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

std::optional<Bytes> bytesOfHex(std::string_view hex, size_t size) {
  Bytes bytes(size);
  size_t length = 0;
  const char* end = nullptr;
  const int result =
      sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, &end);
  // Decoding stops at the first character that is no hexadecimal digit without calling that a
  // failure, so `end` must be compared too. A 32-byte key needs exactly 64 digits.
  if (result != 0 || length != size || end != hex.data() + hex.size()) return std::nullopt;
  return bytes;
}

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

SigningKeys makeSigningKeys() {
  startSodium();
  Bytes publicKey(crypto_sign_PUBLICKEYBYTES);
  Bytes secretKey(crypto_sign_SECRETKEYBYTES);
  crypto_sign_keypair(publicKey.data(), secretKey.data());
  SigningKeys keys{hexOf(publicKey), hexOf(secretKey)};
  // Wipes the raw copy before its memory is released; the caller gets the secret as text in
  // `keys`.
  sodium_memzero(secretKey.data(), secretKey.size());
  return keys;
}

std::string signMessage(std::string_view message, std::string_view secretKey) {
  startSodium();
  std::optional<Bytes> key = bytesOfHex(secretKey, crypto_sign_SECRETKEYBYTES);
  if (!key) throw std::invalid_argument("That is no secret signing key.");
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr, bytesOf(message),
                       message.size(), key->data());
  sodium_memzero(key->data(), key->size());
  return signature;
}

bool isSignedBy(std::string_view message, std::string_view signature, std::string_view publicKey) {
  startSodium();
  const std::optional<Bytes> key = bytesOfHex(publicKey, crypto_sign_PUBLICKEYBYTES);
  // The length is tested first because the library takes the signature as a bare pointer and reads
  // a fixed number of bytes.
  if (!key || signature.size() != crypto_sign_BYTES) return false;
  return crypto_sign_verify_detached(bytesOf(signature), bytesOf(message), message.size(), key->data()) == 0;
}

}  // namespace rvde
