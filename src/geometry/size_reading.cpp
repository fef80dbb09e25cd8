/*
 * Turns a trimmed text into a number and the notation it was typed in. readSize goes by the point
 * first, then the stroke, and takes the rest as whole inches unless it may be a call-out.
 * SizeReading::in converts afterwards, when the caller knows which form it needs.
 */
#include "geometry/size_reading.h"

#include <string>

#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

constexpr size_t kLongestWholeSize = 3;

bool areSixteenths(std::string_view digits) {
  if (digits.size() == 1) return digits == "0" || digits == "1";
  return digits.size() == 2 && isDigit(digits[0]) && isDigit(digits[1]) && between(val(digits), 1, 16);
}

// Sixteenths are tried before decimals, so 35.12 is 35 12/16, while 35.125 has three digits after
// the point and can only be decimal inches.
std::optional<SizeReading> readWithPoint(std::string_view text) {
  const std::string digits = textAfter(text, ".");
  if (areSixteenths(digits)) return SizeReading{val(text), SizeNotation::Sixteenths};
  if (isInchFraction(val("0." + digits))) return SizeReading{val(text), SizeNotation::DecimalInches};
  return std::nullopt;
}

std::optional<SizeReading> readFraction(std::string_view text) {
  const bool hasWhole = contains(text, " ");
  const std::optional<Decimal> part = inchFraction(hasWhole ? trim(textAfter(text, " ")) : text);
  if (!part) return std::nullopt;
  const std::string whole = hasWhole ? textBefore(text, " ") : "0";
  // The parts are joined as text, so that -35 1/2 becomes -35.5000; adding them would give -34.5.
  return SizeReading{val(whole + "." + textAfter(part->text(4), ".")), SizeNotation::Fractions};
}

}  // namespace

Decimal SizeReading::in(SizeForm form) const {
  if (!notation) return number;
  if (notation == SizeNotation::Sixteenths) return form == SizeForm::Packed ? number : kes1a(number);
  return form == SizeForm::Packed ? kes1b(number) : number;
}

std::optional<SizeReading> readSize(std::string_view typed) {
  if (contains(typed, ".")) return readWithPoint(typed);
  if (contains(typed, "/")) return readFraction(typed);
  if (mayBeCallOut(typed)) return std::nullopt;
  // A whole size is its leading number: "3a" is 3, and a text with none is 0.
  return SizeReading{val(typed)};
}

// Blanks do not count, so 120 is a size and 3050 may be a code.
bool mayBeCallOut(std::string_view typed) {
  return typed.find_first_of("./") == std::string_view::npos &&
         withoutChars(typed, " ").size() > kLongestWholeSize;
}

}  // namespace rvde
