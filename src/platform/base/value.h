#pragma once

#include <compare>
#include <concepts>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace rvde {

/// A value was taken for another type than it has.
class TypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value whose type is known only while running: a field read by computed name, a key, a script's result.
class Value {
 public:
  enum class Type { Null, Logical, Number, Text, Date, DateTime };

  /// Null.
  Value() = default;

  template <std::same_as<bool> Logical>
  Value(Logical logical) : value_(logical) {}
  template <std::convertible_to<Decimal> Number>
  Value(Number number) : value_(Decimal(number)) {}
  Value(std::string text) : value_(std::move(text)) {}
  Value(std::string_view text) : value_(std::string(text)) {}
  Value(const char* text) : value_(std::string(text)) {}
  Value(Date date) : value_(date) {}
  Value(DateTime time) : value_(time) {}

  Type type() const { return static_cast<Type>(value_.index()); }
  bool isNull() const { return type() == Type::Null; }

  /// Whether it is null, false, 0, blank text or a blank date.
  bool isEmpty() const;

  /// Each throws TypeError for a value of another type. Dates and date-times convert to each other.
  bool logical() const;
  Decimal number() const;
  const std::string& text() const;
  Date date() const;
  DateTime dateTime() const;

  /// Any value as text: ".T.", "12.5", "12/26/2026", ".NULL.".
  std::string shown() const;

  /// Exact, trailing blanks included. Values of different types are ordered by type.
  friend bool operator==(const Value& a, const Value& b);
  friend std::strong_ordering operator<=>(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, Decimal, std::string, Date, DateTime> value_;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace rvde
