#pragma once

// Values as the bytes of a field, and back. Bytes that make no sense read as a blank field does.

#include <array>
#include <string_view>

#include "platform/base/value.h"
#include "platform/tables/field.h"

namespace rvde::storage {

/// Room for the widest field.
using FieldBuffer = std::array<char, 256>;

/// What a blank field of this type is filled with.
char blankByteOf(FieldType type);

constexpr Value::Type valueTypeOf(FieldType type) {
  switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::General:
      return Value::Type::Text;
    case FieldType::Logical:
      return Value::Type::Logical;
    case FieldType::Date:
      return Value::Type::Date;
    case FieldType::DateTime:
      return Value::Type::DateTime;
    default:
      return Value::Type::Number;
  }
}

bool isBlankField(FieldType type, std::string_view bytes);

std::string_view withoutPadding(std::string_view bytes);
Decimal decodeNumber(FieldType type, std::string_view bytes);
bool decodeLogical(std::string_view bytes);

/// Of a date or a date-time field.
DateTime decodeMoment(FieldType type, std::string_view bytes);

/// Of any field but a memo. Text keeps its padding.
Value decodeValue(FieldType type, std::string_view bytes);

// Each of these fills the field's width at `bytes`.

void encodeText(const Field& field, std::string_view text, char* bytes);
void encodeMoment(const Field& field, DateTime moment, char* bytes);

/// False when the number does not fit.
[[nodiscard]] bool encodeNumber(const Field& field, Decimal number, char* bytes);

/// What a value becomes in a field of another type; null where it has no meaning there.
Value convertedValue(const Value& value, Value::Type type);

}  // namespace rvde::storage
