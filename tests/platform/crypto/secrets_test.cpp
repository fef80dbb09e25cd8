/*
 * Checks password hashes, message signatures and random text, each with input that must pass and
 * input that must be turned down. Checking functions answer false to malformed input, while
 * `signMessage` and `randomText` throw when they are given a key or an alphabet they cannot work
 * with.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/crypto/password_hash.h"
#include "platform/crypto/random_text.h"
#include "platform/crypto/signature.h"

namespace rvde {
namespace {

TEST(PasswordHash, ChecksTheSecretAndNeverRepeats) {
  const std::string first = hashPassword("Jamb 7", HashCost::Lowest);
  const std::string second = hashPassword("Jamb 7", HashCost::Lowest);
  // Equal passwords give different hashes, so a password can be checked by `passwordMatches` but
  // not by comparing hashes.
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.starts_with("$argon2id$"));
  EXPECT_LE(std::ssize(first), kLongestPasswordHash);
  for (const std::string& hash : {first, second}) {
    EXPECT_TRUE(passwordMatches(hash, "Jamb 7"));
    EXPECT_FALSE(passwordMatches(hash, "jamb 7"));
    EXPECT_FALSE(passwordMatches(hash, "Jamb 7 "));
  }
  // The default cost is checked too, since the hashes above use the lowest.
  EXPECT_TRUE(passwordMatches(hashPassword("Jamb 7"), "Jamb 7"));
}

TEST(PasswordHash, AnythingElseIsNoHash) {
  for (const char* stored : {"", "Jamb", "$argon2", "$2y$10$abcdefghijklmnopqrstuv", "\x8a\x17\xcb"}) {
    // The stored value is also given as the password, so a fallback to comparing plain text would
    // show up here.
    EXPECT_FALSE(passwordMatches(stored, stored)) << stored;
  }
  EXPECT_FALSE(isPasswordHash("argon2id$"));
  EXPECT_TRUE(isPasswordHash("$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"));
}

TEST(Signature, OnlyTheSameMessageUnderTheSameKeyPasses) {
  const SigningKeys keys = makeSigningKeys();
  const SigningKeys others = makeSigningKeys();
  // The public key is text of 64 hexadecimal digits, for 32 bytes.
  EXPECT_EQ(keys.publicKey.size(), 64u);
  const std::string signature = signMessage("1.6.0\r\n", keys.secretKey);
  EXPECT_TRUE(isSignedBy("1.6.0\r\n", signature, keys.publicKey));
  EXPECT_FALSE(isSignedBy("1.6.1\r\n", signature, keys.publicKey));
  EXPECT_FALSE(isSignedBy("1.6.0\r\n", signature, others.publicKey));
  EXPECT_FALSE(isSignedBy("1.6.0\r\n", signature.substr(1), keys.publicKey));
  for (const std::string& key :
       {std::string(""), keys.publicKey.substr(2), keys.publicKey + "00", "zz" + keys.publicKey.substr(2)}) {
    EXPECT_FALSE(isSignedBy("1.6.0\r\n", signature, key)) << key;
  }
  EXPECT_THROW(signMessage("x", keys.publicKey), std::invalid_argument);
}

TEST(RandomText, DrawsOnlyFromItsAlphabet) {
  std::set<std::string> drawn;
  for (int draw = 0; draw < 50; ++draw) {
    const std::string text = randomText(10, "ab3");
    EXPECT_EQ(text.size(), 10u);
    EXPECT_EQ(text.find_first_not_of("ab3"), std::string::npos);
    drawn.insert(text);
  }
  // Three letters in ten places make 59,049 texts, so 50 draws should hardly ever repeat.
  EXPECT_GT(drawn.size(), 45u);
  EXPECT_EQ(randomText(0, "a"), "");
  EXPECT_THROW(randomText(3, ""), std::invalid_argument);
}

}  // namespace
}  // namespace rvde
