/*
 * Converts a value, according to its own type, to text, number, logical or date, with a plain
 * default where nothing can be read. `asValueOf` picks among these by the type of the field that
 * is to take the value.
 */
#include "platform/forms/conversions.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde::forms {

using Type = Value::Type;

std::string asText(const Value& value) {
  if (value.type() == Type::Text) return value.text();
  if (value.type() == Type::Logical) return value.logical() ? "Yes" : "No";
  // A number passes by the test for emptiness, so a zero is still shown.
  return value.type() != Type::Number && value.isEmpty() ? "" : value.shown();
}

Decimal asNumber(const Value& value) {
  if (value.type() == Type::Number) return value.number();
  // The commas of grouping go first, so "1,250" is read as 1250.
  if (value.type() == Type::Text) return val(withoutChars(value.text(), ","));
  return value.isEmpty() ? 0 : 1;
}

bool asLogical(const Value& value) {
  if (value.type() == Type::Text) return occursInAnyCase(left(trim(value.text()), 1), "YT");
  return !value.isEmpty();
}

Date asDate(const Value& value) {
  if (value.type() == Type::Text) return Date::parse(value.text()).value_or(Date());
  return value.type() == Type::Date || value.type() == Type::DateTime ? value.date() : Date();
}

bool holdsNumbers(const Field& field) {
  return occursIn(std::string(1, static_cast<char>(field.type)), "NFIBY");
}

Value asValueOf(const Field& field, const Value& value) {
  if (holdsNumbers(field)) return asNumber(value);
  if (field.type == FieldType::Logical) return asLogical(value);
  if (field.type == FieldType::Date) return asDate(value);
  // A value that already is a DateTime keeps its time; others come through their date alone.
  if (field.type == FieldType::DateTime)
    return value.type() == Type::DateTime ? value : DateTime(asDate(value));
  return asText(value);
}

}  // namespace rvde::forms
