/*
 * Checks that protected values can be read back, keep their length and hold up when the text
 * around them is trimmed.
 */
#include "platform/crypto/cipher.h"

#include <gtest/gtest.h>

namespace rvde {
namespace {

TEST(Cipher, StoredValuesStayReadable) {
  const Cipher cipher("PHRASE");
  // The expected bytes are fixed, so a change to the cipher that would make values already stored
  // unreadable fails here.
  const std::string stored("\x59\x78\xD8\x58\x4C\xD3", 6);
  EXPECT_EQ(cipher.protect(" DEALER  "), stored);
  EXPECT_EQ(cipher.unprotect(stored + "    "), "DEALER");
  EXPECT_NE(Cipher("PHRASF").protect("DEALER"), stored);
  EXPECT_EQ(cipher.protect("  "), "");
  EXPECT_EQ(cipher.unprotect(""), "");
}

TEST(Cipher, KeepsTheLengthAndSurvivesTrimming) {
  const Cipher cipher("PHRASE");
  // The length is given because the list holds a zero byte, which would otherwise end it.
  const std::string barred(" \t\r\n\0", 5);
  for (const size_t length : {1, 2, 3, 12, 64, 65, 120}) {
    for (int byte = '!'; byte <= 0xFF; ++byte) {
      const std::string text(length, static_cast<char>(byte));
      const std::string stored = cipher.protect(text);
      ASSERT_EQ(stored.size(), length);
      // Neither end may be a blank, line end or zero byte, or trimming would shorten the stored
      // value.
      ASSERT_EQ(std::string({stored.front(), stored.back()}).find_first_of(barred), std::string::npos);
      ASSERT_EQ(cipher.unprotect(stored), text);
    }
  }
}

TEST(Cipher, OneChangedLetterChangesTheWholeValue) {
  const Cipher cipher("PHRASE");
  const std::string first = cipher.protect(std::string(119, 'x') + "a");
  const std::string second = cipher.protect(std::string(119, 'x') + "b");
  int alike = 0;
  // Two texts of 120 characters that differ in the last one may agree in at most four places.
  for (size_t i = 0; i < first.size(); ++i) alike += first[i] == second[i];
  EXPECT_LT(alike, 5);
}

}  // namespace
}  // namespace rvde
