#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rvde {

/// Protects short values, such as user names and passwords, inside the fields that would hold them plain.
///
/// One text under one phrase always gives the same protected value, so that it can be part of a key. The
/// value is as long as the text and never begins or ends with a blank, a tab, a line end or a zero byte, so
/// trimming cannot harm it. Every byte depends on the whole text: knowing one value tells nothing about
/// another.
class Cipher {
 public:
  explicit Cipher(std::string_view keyPhrase);

  /// Each first drops those same characters from both ends. An empty text stays empty.
  std::string protect(std::string_view text) const;
  std::string unprotect(std::string_view stored) const;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace rvde
