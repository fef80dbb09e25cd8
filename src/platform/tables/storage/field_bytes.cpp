/*
 * Turns the stored bytes of a field into values and values into bytes, keeping no state between
 * calls. Reading goes by the field's type: decodeValue finds the value type and hands the bytes to
 * the decoder for it. Numbers kept as digits first try a path in machine integers, and go to the
 * general parser or formatter when that path declines. Binary types are read at fixed offsets, so
 * callers must pass the whole width of the field.
 */
#include "platform/tables/storage/field_bytes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/tables/storage/byte_order.h"

namespace rvde::storage {
namespace {

constexpr auto kPowersOfTen = [] {
  // Entry i is ten to the power i, so a difference in decimals serves directly as the index.
  std::array<std::uint64_t, Decimal::kDecimals + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

constexpr int kCurrencyScale = 10'000;

/// Sizes and prices are read millions of times, so those that fit a machine word take a short cut.
Decimal decodeDigits(std::string_view bytes) {
  // Eighteen digits stay below 10^18, which a signed 64-bit number holds, so the sums below cannot
  // overflow.
  constexpr int kDigitsInWord = 18;
  const char* next = bytes.data();
  const char* const end = next + bytes.size();
  while (next != end && *next == ' ') ++next;
  if (end - next > kDigitsInWord) return val(bytes);

  const bool negative = next != end && *next == '-';
  if (negative) ++next;
  std::int64_t digits = 0;
  int decimals = 0;
  for (; next != end && isDigit(*next); ++next) digits = digits * 10 + (*next - '0');
  if (next != end && *next == '.') {
    for (++next; next != end && isDigit(*next); ++next, ++decimals) digits = digits * 10 + (*next - '0');
  }
  // Whatever stops the digits early, be it a trailing blank, an exponent or a second point, is
  // left to the general parser.
  if (next != end || decimals > Decimal::kDecimals) return val(bytes);
  const Decimal::Units signedDigits = negative ? -digits : digits;
  // For "-12.50" the digits are 1250 with 2 decimals, so -1250 is scaled up by the decimals still
  // lacking.
  return Decimal::fromUnits(signedDigits * kPowersOfTen[Decimal::kDecimals - decimals]);
}

/// The same short cut for writing. False when the number needs more care, or does not fit as it is.
bool encodeSmallNumber(const Field& field, Decimal number, char* bytes) {
  const Decimal::Units size = abs(number).units();
  if (field.decimals > Decimal::kDecimals || size > std::numeric_limits<std::int64_t>::max()) return false;
  const std::uint64_t step = kPowersOfTen[Decimal::kDecimals - field.decimals];
  // Half a step is added to the size without its sign, so halves round away from zero: 2.345 at
  // two decimals gives 235.
  std::uint64_t digits = (static_cast<std::uint64_t>(size) + step / 2) / step;
  // At two decimals -0.001 rounds to 0, and is then written without a minus.
  const bool negative = number.units() < 0 && digits != 0;

  int place = field.width;
  // Digits go in from the right, at least one more than there are decimals, so that 5 hundredths
  // come out as 0.05 and not as .05.
  for (int written = 0; digits != 0 || written <= field.decimals; ++written, digits /= 10) {
    if (written == field.decimals && written > 0) bytes[--place] = '.';
    if (place == 0) return false;
    bytes[--place] = static_cast<char>('0' + digits % 10);
  }
  if (negative && place == 0) return false;
  if (negative) bytes[--place] = '-';
  std::fill_n(bytes, place, ' ');
  return true;
}

template <class Whole>
bool encodeWhole(Decimal number, char* bytes) {
  const Decimal whole = round(number, 0);
  // The range is checked after rounding but before the narrowing cast: 2147483647.4 still fits an
  // Integer, 2147483647.5 does not.
  if (!between(whole, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max())) return false;
  writeLittle(bytes, static_cast<Whole>(whole.toInt64()));
  return true;
}

Decimal decodeDouble(std::string_view bytes) {
  constexpr double kLargest = 1e23;
  const auto number = readLittle<double>(bytes.data());
  // A NaN fails this comparison too, and so reads like a number that is too large.
  return std::abs(number) < kLargest ? Decimal(number) : Decimal();
}

Value textAs(const std::string& text, Value::Type type) {
  if (isBlank(text)) return {};
  if (type == Value::Type::Number) return val(text);
  // ".T." is cut down to "T". The added blank leaves decodeLogical a first byte to look at when
  // nothing else remains.
  if (type == Value::Type::Logical) return decodeLogical(withoutChars(text, ". ") + ' ');
  const Date date = Date::fromDigits(trimmedView(text));
  return date.isBlank() ? Date::parse(text).value_or(date) : date;
}

}  // namespace

char blankByteOf(FieldType type) {
  using enum FieldType;
  return type == Text || type == Number || type == Float || type == Logical || type == Date ? ' ' : '\0';
}

bool isBlankField(FieldType type, std::string_view bytes) {
  // Binary fields have no separate mark for blank, so an Integer that holds 0 counts as blank.
  if (blankByteOf(type) == '\0') return bytes.find_first_not_of('\0') == std::string_view::npos;
  return withoutPadding(bytes).empty() || (type == FieldType::Logical && bytes[0] == '?');
}

std::string_view withoutPadding(std::string_view bytes) {
  constexpr std::string_view kEightBlanks = "        ";
  while (bytes.ends_with(kEightBlanks)) bytes.remove_suffix(kEightBlanks.size());
  while (bytes.ends_with(' ')) bytes.remove_suffix(1);
  return bytes;
}

Decimal decodeNumber(FieldType type, std::string_view bytes) {
  switch (type) {
    case FieldType::Integer:
      return readLittle<std::int32_t>(bytes.data());
    case FieldType::Currency:
      return Decimal(readLittle<std::int64_t>(bytes.data())) / kCurrencyScale;
    case FieldType::Double:
      return decodeDouble(bytes);
    default:
      return decodeDigits(bytes);
  }
}

bool decodeLogical(std::string_view bytes) {
  return bytes[0] == 'T' || bytes[0] == 't' || bytes[0] == 'Y' || bytes[0] == 'y';
}

DateTime decodeMoment(FieldType type, std::string_view bytes) {
  if (type == FieldType::Date) return DateTime(Date::fromDigits(bytes));
  const Date day = Date::fromJulianDay(readLittle<std::int32_t>(bytes.data()));
  const std::int64_t milliseconds = readLittle<std::uint32_t>(bytes.data() + 4);
  // Rounds to the nearest second: 43,199,999 ms become 43,200 s, which is noon.
  return DateTime(day) + (milliseconds + 500) / 1000;
}

Value decodeValue(FieldType type, std::string_view bytes) {
  switch (valueTypeOf(type)) {
    case Value::Type::Number:
      return decodeNumber(type, bytes);
    case Value::Type::Logical:
      return decodeLogical(bytes);
    case Value::Type::Date:
      return decodeMoment(type, bytes).date();
    case Value::Type::DateTime:
      return decodeMoment(type, bytes);
    default:
      return bytes;
  }
}

void encodeText(const Field& field, std::string_view text, char* bytes) {
  // Text longer than the field is cut at its width without notice.
  const size_t length = text.copy(bytes, field.width);
  std::fill(bytes + length, bytes + field.width, ' ');
}

void encodeMoment(const Field& field, DateTime moment, char* bytes) {
  if (field.type == FieldType::Date) return encodeText(field, moment.date().digits(), bytes);
  writeLittle<std::int32_t>(bytes, moment.date().julianDay());
  writeLittle<std::int32_t>(bytes + 4, moment.secondOfDay() * 1000);
}

bool encodeNumber(const Field& field, Decimal number, char* bytes) {
  if (field.type == FieldType::Integer) return encodeWhole<std::int32_t>(number, bytes);
  // Four decimals are kept: 12.34567 becomes 123456.7, is stored as 123457 and reads back as
  // 12.3457.
  if (field.type == FieldType::Currency) return encodeWhole<std::int64_t>(number * kCurrencyScale, bytes);
  if (field.type == FieldType::Double) {
    writeLittle(bytes, number.toDouble());
    return true;
  }
  // A refusal may leave some digits behind in the field. That does no harm when the general way
  // succeeds, as encodeText fills the whole width again; after a final false the bytes mean
  // nothing.
  if (encodeSmallNumber(field, number, bytes)) return true;
  const std::optional<std::string> text = fittedNumber(number, field.width, field.decimals);
  if (text) encodeText(field, *text, bytes);
  return text.has_value();
}

Value convertedValue(const Value& value, Value::Type type) {
  using enum Value::Type;
  const Value::Type from = value.type();
  // Null stays null whatever the target, so the cases below need not look for it.
  if (from == type || from == Null) return value;
  if (from == Text) return textAs(value.text(), type);
  if (type == Text) return from == Logical ? Value(value.logical() ? "T" : "F") : Value(value.shown());
  if (from == Logical && type == Number) return value.logical() ? 1 : 0;
  if (from == Number && type == Logical) return value.number() != 0;
  const bool bothMoments = (from == Date || from == DateTime) && (type == Date || type == DateTime);
  // Dates and date-times pass as they are, with their own type. Pairs without a meaning, such as a
  // date as a number, become null.
  return bothMoments ? value : Value();
}

}  // namespace rvde::storage
