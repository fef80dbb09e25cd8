/*
 * Unpacks a field's packed name into text and pads key text to the field's width.
 */
#include "platform/tables/field.h"

#include "platform/base/text.h"

namespace rvde {

std::string FieldName::name() const {
  constexpr std::string_view kCharacters = " abcdefghijklmnopqrstuvwxyz0123456789_?";
  std::string name;
  // Each character takes six bits, the last one lowest: 66 gives b, then a.
  for (std::uint64_t rest = key_; rest != 0; rest >>= 6) name.insert(name.begin(), kCharacters[rest & 63]);
  return name;
}

std::string TextField::padded(std::string_view text) const {
  return padRight(text, width);
}

}  // namespace rvde
