#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/script/expression.h"
#include "platform/tables/storage/columns.h"
#include "platform/tables/storage/entry.h"

namespace rvde::storage {

/// A tag that owns its texts.
struct TagDescription {
  static TagDescription of(const Tag& tag);
  Tag view() const { return {name, key, filter, oneRowAKey, descending}; }

  std::string name;
  std::string key;
  std::string filter;
  bool oneRowAKey = false;
  bool descending = false;

  /// 0 until it has been worked out from a layout.
  size_t keyLength = 0;
};

/// Makes one tag's keys from the bytes of rows. Faults in its expressions throw TableError.
class TagKeys {
 public:
  static constexpr size_t kLongestKey = 240;

  TagKeys(TagDescription description, const Layout& layout, std::filesystem::path table);

  const TagDescription& description() const { return description_; }
  FieldName name() const { return name_; }
  size_t keyLength() const { return description_.keyLength; }
  bool isText() const { return type_ == Value::Type::Text; }

  /// What the index file leaves out at the end of a key.
  char fill() const { return isText() || type_ == Value::Type::Logical ? ' ' : '\0'; }

  /// The columns that decide a row's entry. The deletion mark is one more column, after the last.
  const std::vector<int>& columnsRead() const { return columnsRead_; }

  /// Whether the row passes the filter. A deleted row never stands for its key in a tag of one row a key.
  bool admits(std::string_view row, Rank rank) const;

  /// Sets `entry` to the row's key and rank, whether or not the tag lists it.
  void makeEntry(std::string_view row, Rank rank, std::string& entry) const;

  /// Empty when the row is not admitted.
  std::string entryFor(std::string_view row, Rank rank) const;

  /// The key for a sought value. Text is padded or cut.
  std::string keyFor(const Value& value) const;

 private:
  /// An expression with its names looked up. DELETED() and RECNO() have no column.
  struct Formula {
    Expression expression;
    std::vector<const Column*> columns;
  };

  /// A text field, or its capitals. Most keys are a few of these in a row, and need no evaluating.
  struct Piece {
    const Column* column;
    bool inCapitals;
  };

  Formula bind(const std::string& text);
  std::vector<Piece> piecesOfKey() const;
  Value evaluate(const Formula& formula, std::string_view row, Rank rank) const;
  void measureKey();
  [[noreturn]] void refuse(std::string_view why) const;

  TagDescription description_;
  FieldName name_;
  Layout layout_;
  std::filesystem::path table_;
  std::vector<int> columnsRead_;
  Formula key_;
  std::optional<Formula> filter_;
  std::vector<Piece> pieces_;
  Value::Type type_ = Value::Type::Text;
};

/// An expression's text with one field's name changed.
std::string withFieldRenamed(std::string_view expression, FieldName from, FieldName to);

}  // namespace rvde::storage
