/*
 * Turns decimals into text of a fixed width, or with separators, and reads the number at the start
 * of a text.
 */
#include "platform/base/number_text.h"

#include <algorithm>

#include "platform/base/text.h"

namespace rvde {
namespace {

std::string withoutLeadingZero(std::string text) {
  if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
  return text;
}

}  // namespace

std::optional<std::string> fittedNumber(Decimal number, int width, int decimals) {
  // Each try rounds the number itself, not the previous text: 123.456 in width 5 goes from
  // "123.456" to "123.46" to "123.5".
  for (int kept = std::clamp(decimals, 0, std::max(width, 0)); kept >= 0; --kept) {
    std::string text = number.text(kept);
    if (std::ssize(text) > width) text = withoutLeadingZero(text);
    if (std::ssize(text) <= width) return padLeft(text, width);
  }
  return std::nullopt;
}

std::string str(Decimal number, int width, int decimals) {
  return fittedNumber(number, width, decimals).value_or(padLeft("", width, '*'));
}

std::string trimmedStr(Decimal number, int width, int decimals) {
  return trimLeft(str(number, width, decimals));
}

Decimal val(std::string_view text) {
  text = trimmedView(text);
  size_t end = endOfDigits(text, text.starts_with('-') || text.starts_with('+') ? 1 : 0);
  if (end < text.size() && text[end] == '.') end = endOfDigits(text, end + 1);
  // "in" leaves an empty text, which `parse` refuses, hence 0.
  return Decimal::parse(text.substr(0, end)).value_or(0);
}

std::string groupedNumber(Decimal number, int decimals) {
  std::string text = number.text(decimals);
  const size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Working from the right leaves the positions still to come unmoved: "1234567" becomes
  // "1234,567", then "1,234,567".
  for (size_t end = endOfDigits(text, firstDigit); end > firstDigit + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

}  // namespace rvde
