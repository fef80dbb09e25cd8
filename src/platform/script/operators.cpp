/*
 * Applies the two-operand operators to values, and tells what each will cost. The evaluator calls
 * workOf first, to charge the budget, and then apply, which settles nulls before resultOf picks
 * the operation. The comparison operators all rest on compare, which the functions MIN, MAX,
 * BETWEEN and INLIST use too, so that they agree on what is equal.
 */
#include <algorithm>

#include "platform/base/text.h"
#include "platform/script/tree.h"

namespace rvde::script {
namespace {

using Type = Value::Type;

bool isMoment(const Value& value) {
  return value.type() == Type::Date || value.type() == Type::DateTime;
}

int signOf(std::strong_ordering order) {
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

/// As if the shorter text went on with blanks.
int compareTexts(std::string_view a, std::string_view b) {
  // Reading bytes as unsigned puts those above 127 after the ASCII letters. Since the missing tail
  // counts as blanks, "ab" equals "ab  " but comes after "ab" followed by a tab, as a tab is less
  // than a blank.
  const auto at = [](std::string_view text, size_t i) -> unsigned char {
    return i < text.size() ? text[i] : ' ';
  };
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (const int difference = at(a, i) - at(b, i)) return difference;
  }
  return 0;
}

/// A date moves by days, and a date-time by seconds.
Value later(const Value& moment, Decimal steps) {
  if (moment.type() == Type::Date) return moment.date() + steps.toInt();
  return moment.dateTime() + steps.toInt();
}

Value sum(const Value& a, const Value& b) {
  if (a.type() == Type::Text) {
    const size_t length = a.text().size() + b.text().size();
    // Checked before the memory is reserved, so an oversized sum is never built.
    if (length > kLongestResult) throw ScriptError("A text grows too long.");
    std::string joined;
    joined.reserve(length);
    joined.append(a.text()).append(b.text());
    return joined;
  }
  if (isMoment(a)) return later(a, b.number());
  // A number may stand before a date as well as after it, but difference() accepts a moment on the
  // left only with a number or another moment on its right.
  if (isMoment(b)) return later(b, a.number());
  return a.number() + b.number();
}

Value difference(const Value& a, const Value& b) {
  if (!isMoment(a)) return a.number() - b.number();
  if (!isMoment(b)) return later(a, -b.number());
  if (a.type() == Type::Date && b.type() == Type::Date) return a.date() - b.date();
  // With one date and one date-time, both are read as date-times.
  return a.dateTime() - b.dateTime();
}

Value resultOf(Operator operation, const Value& a, const Value& b) {
  switch (operation) {
    case Operator::Power:
      return power(a.number(), b.number());
    case Operator::Times:
      return a.number() * b.number();
    case Operator::Divide:
      return a.number() / b.number();
    case Operator::Remainder:
      return mod(a.number(), b.number());
    case Operator::Plus:
      return sum(a, b);
    case Operator::Minus:
      return difference(a, b);
    case Operator::Equal:
      return compare(a, b) == 0;
    case Operator::Unequal:
      return compare(a, b) != 0;
    case Operator::Less:
      return compare(a, b) < 0;
    case Operator::Greater:
      return compare(a, b) > 0;
    case Operator::AtMost:
      return compare(a, b) <= 0;
    case Operator::AtLeast:
      return compare(a, b) >= 0;
    case Operator::OccursIn:
      return occursIn(a.text(), b.text());
    case Operator::And:
      // In a chain the left operand has not decided the result by now, so the answer is the value
      // of `b`.
      return b.logical() && a.logical();
    case Operator::Or:
      return b.logical() || a.logical();
  }
  return {};
}

}  // namespace

// The type of `a` chooses how both are read, and a date is compared with a date-time as a
// date-time. Callers must deal with nulls first, as apply and callWith do. Only the sign of the
// result means anything, because texts give the difference of two bytes.
int compare(const Value& a, const Value& b) {
  switch (a.type()) {
    case Type::Text:
      return compareTexts(a.text(), b.text());
    case Type::Number:
      return signOf(a.number() <=> b.number());
    case Type::Logical:
      return signOf(a.logical() <=> b.logical());
    default:
      return signOf(a.dateTime() <=> b.dateTime());
  }
}

std::int64_t searchWork(std::string_view piece, std::string_view text) {
  const auto pieceSize = static_cast<std::int64_t>(piece.size());
  const auto textSize = static_cast<std::int64_t>(text.size());
  if (pieceSize == 0 || pieceSize > textSize) return textSize;
  // The worst case compares the whole piece at each place where it could start: 3 characters in 10
  // have 8 places and cost 24. A piece that is empty or longer than the text has no such count, so
  // it is charged the size of the text.
  return (textSize - pieceSize + 1) * pieceSize;
}

std::int64_t workOf(Operator operation, const Value& a, const Value& b) {
  // A null is no text either, so it costs nothing here and apply then returns null.
  if (a.type() != Type::Text || b.type() != Type::Text) return 0;
  if (operation == Operator::OccursIn) return searchWork(a.text(), b.text());
  // A sum builds both, and a comparison reads both to the end of the longer.
  return static_cast<std::int64_t>(a.text().size() + b.text().size());
}

Value apply(Operator operation, const Value& a, const Value& b) {
  if (a.isNull() || b.isNull()) return {};
  return resultOf(operation, a, b);
}

}  // namespace rvde::script
