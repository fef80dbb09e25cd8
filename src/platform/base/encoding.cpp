/*
 * Converts between single-byte Windows-1252 text and Unicode, one character at a time. `unicodeOf`
 * and `characterOf` are the two directions of one table, which the UTF-8 and UTF-16 functions
 * share.
 */
#include "platform/base/encoding.h"

#include <bit>

namespace rvde {
namespace {

constexpr char kUnknown = '?';

/// The characters 0x80 to 0x9F. All others have the same number in Unicode.
constexpr unsigned kFirstSpecial = 0x80;
// The position is the code less 0x80, so the order matters. Codes without a character, such as
// 0x81, stand for themselves and survive a round trip.
constexpr std::u16string_view kSpecials =
    u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D\x008F"
    u"\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D\x017E\x0178";

bool isSpecial(unsigned code) {
  return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char16_t unicodeOf(char c) {
  // A plain char may be signed, which would make codes from 0x80 negative.
  const auto code = static_cast<unsigned char>(c);
  return isSpecial(code) ? kSpecials[code - kFirstSpecial] : code;
}

char characterOf(char32_t unicode) {
  if (unicode <= 0xFF && !isSpecial(unicode)) return static_cast<char>(unicode);
  // Without the range check, the cast would cut U+120AC to U+20AC and find the euro sign.
  const size_t special = unicode <= 0xFFFF ? kSpecials.find(static_cast<char16_t>(unicode)) : kSpecials.npos;
  return special == kSpecials.npos ? kUnknown : static_cast<char>(kFirstSpecial + special);
}

char continuation(unsigned bits) {
  return static_cast<char>(0x80 | (bits & 0x3F));
}

/// Takes the first character off a text that is not empty.
char takeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  // The leading one bits give the sequence's length: 0 for ASCII, 3 for 0xE2. A count of 1 is a
  // stray continuation byte.
  const int length = std::countl_one(lead);
  utf8.remove_prefix(1);
  if (length == 0) return static_cast<char>(lead);
  if (length == 1 || length > 4) return kUnknown;

  char32_t unicode = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and starts the next character, so 0xE2 followed by "A"
    // gives "?A".
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kUnknown;
    unicode = unicode << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // A longer sequence for an ASCII character, such as 0xC0 0xAF for a slash, is refused.
  return unicode < 0x80 ? kUnknown : characterOf(unicode);
}

}  // namespace

std::string toUtf8(std::string_view text) {
  std::string utf8;
  for (const char c : text) {
    const char16_t unicode = unicodeOf(c);
    if (unicode < 0x80) {
      utf8 += c;
    } else if (unicode < 0x800) {
      utf8 += {static_cast<char>(0xC0 | unicode >> 6), continuation(unicode)};
    } else {
      // Three bytes suffice, as no table entry lies above 0xFFFF. The euro sign 0x20AC becomes
      // 0xE2 0x82 0xAC.
      utf8 += {static_cast<char>(0xE0 | unicode >> 12), continuation(unicode >> 6), continuation(unicode)};
    }
  }
  return utf8;
}

std::u16string toUtf16(std::string_view text) {
  std::u16string utf16;
  utf16.reserve(text.size());
  for (const char c : text) utf16 += unicodeOf(c);
  return utf16;
}

std::string fromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += takeCharacter(utf8);
  return text;
}

std::string fromUtf16(std::u16string_view utf16) {
  std::string text;
  for (const char16_t unit : utf16) {
    // The first half of a surrogate pair already gave a question mark; skipping the second keeps
    // it to one per character.
    const bool endsPair = unit >= 0xDC00 && unit <= 0xDFFF;
    if (!endsPair) text += characterOf(unit);
  }
  return text;
}

}  // namespace rvde
