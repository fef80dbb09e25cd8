/*
 * Reads a value whose type is known only at run time. Typed getters go through `held`, which
 * throws on a mismatch, while `isEmpty` and `shown` switch on `type()` first and so accept every
 * type. `type()` is the variant's index, so the enum and the variant must list their types in the
 * same order.
 */
#include "platform/base/value.h"

#include <ostream>

#include "platform/base/text.h"

namespace rvde {
namespace {

template <class Wanted, class Variant>
const Wanted& held(const Variant& value) {
  const Wanted* wanted = std::get_if<Wanted>(&value);
  if (wanted == nullptr) throw TypeError("Data type mismatch.");
  return *wanted;
}

}  // namespace

bool Value::isEmpty() const {
  switch (type()) {
    case Type::Logical:
      return !logical();
    case Type::Number:
      return number() == 0;
    case Type::Text:
      return isBlank(text());
    case Type::Date:
    case Type::DateTime:
      return date().isBlank();
    case Type::Null:
      break;
  }
  return true;
}

bool Value::logical() const {
  return held<bool>(value_);
}

Decimal Value::number() const {
  return held<Decimal>(value_);
}

const std::string& Value::text() const {
  return held<std::string>(value_);
}

Date Value::date() const {
  // `dateTime()` finds its own type held and does not call back here, so the two conversions
  // cannot loop. Types other than the two dates reach `held` and throw.
  return type() == Type::DateTime ? dateTime().date() : held<Date>(value_);
}

DateTime Value::dateTime() const {
  return type() == Type::Date ? DateTime(date()) : held<DateTime>(value_);
}

std::string Value::shown() const {
  switch (type()) {
    case Type::Logical:
      return logical() ? ".T." : ".F.";
    case Type::Number:
      return number().text();
    case Type::Text:
      return text();
    case Type::Date:
      return date().text();
    case Type::DateTime:
      return dateTime().text();
    case Type::Null:
      break;
  }
  return ".NULL.";
}

bool operator==(const Value& a, const Value& b) {
  // The variant compares the held type before the content, so a logical never equals a number.
  return a.value_ == b.value_;
}

std::strong_ordering operator<=>(const Value& a, const Value& b) {
  return a.value_ <=> b.value_;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
  return stream << value.shown();
}

}  // namespace rvde
