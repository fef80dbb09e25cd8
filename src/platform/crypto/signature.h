#pragma once

// Detached signatures, with which the maker vouches for a program before anyone here runs it.

#include <string>
#include <string_view>

namespace rvde {

/// Keys and signatures as text of hexadecimal digits, fit for a settings file.
struct SigningKeys {
  std::string publicKey;
  std::string secretKey;
};

SigningKeys makeSigningKeys();

/// The signature, as raw bytes, of `message` under `secretKey`.
std::string signMessage(std::string_view message, std::string_view secretKey);

/// Whether `signature` (raw bytes) is that of `message` under `publicKey`. False for a key or a signature of
/// the wrong form.
bool isSignedBy(std::string_view message, std::string_view signature, std::string_view publicKey);

}  // namespace rvde
