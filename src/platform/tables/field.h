#pragma once

// Fields and tags as constants. A field is found in a row by its name, so column order does not matter and
// one constant serves every table that has the field.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace rvde {

/// The letter is the one in the file. The last five are only read, from other programs' tables.
enum class FieldType : char {
  Text = 'C',
  Number = 'N',
  Logical = 'L',
  Date = 'D',
  DateTime = 'T',
  Memo = 'M',
  General = 'G',
  Float = 'F',
  Integer = 'I',
  Double = 'B',
  Currency = 'Y',
};

/// A field's name, in any letter case, packed into one number that compares and hashes at once.
/// Any text converts to it, for names that are computed. Only its first ten characters count.
class FieldName {
 public:
  static constexpr size_t kLongest = 10;

  constexpr FieldName(std::string_view name) {
    for (const char c : name.substr(0, kLongest)) key_ = key_ << 6 | codeOf(c);
  }
  constexpr FieldName(const char* name) : FieldName(std::string_view(name)) {}
  FieldName(const std::string& name) : FieldName(std::string_view(name)) {}

  constexpr std::uint64_t key() const { return key_; }

  /// In lower case.
  std::string name() const;

  friend constexpr bool operator==(FieldName, FieldName) = default;

 private:
  static constexpr std::uint64_t codeOf(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    if (c >= '0' && c <= '9') return c - '0' + 27;
    return c == '_' ? 37 : 38;
  }

  std::uint64_t key_ = 0;
};

/// A field of any type, as a layout lists it.
struct Field : FieldName {
  constexpr Field(FieldName name, FieldType type, int width, int decimals = 0, bool nullable = false)
      : FieldName(name), type(type), width(width), decimals(decimals), nullable(nullable) {}

  /// The same field in a table that gives it another width.
  constexpr Field resized(int newWidth, int newDecimals = 0) const {
    return {*this, type, newWidth, newDecimals, nullable};
  }

  /// The same field in a table where it can be null.
  constexpr Field orNull() const { return {*this, type, width, decimals, true}; }

  FieldType type;
  int width;
  int decimals;
  bool nullable;
};

struct TextField : Field {
  constexpr TextField(FieldName name, int width) : Field(name, FieldType::Text, width) {}

  /// `text` as this field stores it, for putting keys together.
  std::string padded(std::string_view text) const;
};

struct MemoField : Field {
  explicit constexpr MemoField(FieldName name) : Field(name, FieldType::Memo, 4) {}
};

/// A size, an amount or a rate. The width counts the sign and the point.
struct NumberField : Field {
  constexpr NumberField(FieldName name, int width, int decimals)
      : Field(name, FieldType::Number, width, decimals) {}
};

/// A count or a code: a number without decimals, read as an int.
struct IntegerField : Field {
  constexpr IntegerField(FieldName name, int width) : Field(name, FieldType::Number, width) {}
};

struct LogicalField : Field {
  explicit constexpr LogicalField(FieldName name) : Field(name, FieldType::Logical, 1) {}
};

struct DateField : Field {
  explicit constexpr DateField(FieldName name) : Field(name, FieldType::Date, 8) {}
};

struct DateTimeField : Field {
  explicit constexpr DateTimeField(FieldName name) : Field(name, FieldType::DateTime, 8) {}
};

/// An index of a table. Seeks find it by name, in any letter case; the rest says how to make it.
struct Tag {
  std::string_view name;

  /// An expression over the row's fields, which it sees padded: "UPPER(fdealerno)+fwkorderno".
  std::string_view key;

  /// When given, only rows for which this expression holds are listed.
  std::string_view filter;

  /// Lists only the first row of each key.
  bool oneRowAKey = false;
  bool descending = false;
};

}  // namespace rvde
