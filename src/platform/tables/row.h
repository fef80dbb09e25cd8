#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/value.h"
#include "platform/tables/field.h"
#include "platform/tables/layout.h"

namespace rvde {

/// A row's place in its table, from 1. An appended row has a negative one until it is committed.
using RowNumber = std::int32_t;

/// A handle on one row, of a table or detached.
///
/// Copying a Row copies the handle, and all handles that one Table gives out for a row share its values: what
/// one sets, the others read. `copy()` makes a row of its own. A `set` on a buffered table stays pending
/// until the commit, and on an unbuffered one is written at once. Another workstation's changes are seen when
/// the row is next found, refreshed or locked. A row that outlives its table can still be read, but not
/// written.
///
/// Naming a field that the row lacks throws TableError.
class Row {
 public:
  /// A detached row with every field blank.
  explicit Row(const Layout& layout);

  /// Text comes without its trailing blanks; see `padded`. Blank and null read as "", 0, false or no date.
  std::string operator[](const TextField& field) const;
  std::string operator[](const MemoField& field) const;
  Decimal operator[](const NumberField& field) const;
  int operator[](const IntegerField& field) const;
  bool operator[](const LogicalField& field) const;
  Date operator[](const DateField& field) const;
  DateTime operator[](const DateTimeField& field) const;

  /// The text at the field's full width, for keys and for tests in which its blanks count.
  std::string padded(const TextField& field) const;

  /// Text is padded or cut. A number is rounded to the field's decimals, and gives up decimals when it is too
  /// wide; one that still does not fit throws TableError and changes nothing.
  void set(const TextField& field, std::string_view text);
  void set(const MemoField& field, std::string_view text);
  void set(const NumberField& field, Decimal number);
  void set(const IntegerField& field, Decimal number);
  void set(const LogicalField& field, bool logical);
  void set(const DateField& field, Date date);
  void set(const DateTimeField& field, DateTime time);

  /// Adds to the end of a memo. On a buffered table the commit adds the text to the memo as it is then
  /// stored, so that two workstations that write to one log lose none of each other's lines.
  void append(const MemoField& field, std::string_view text);

  /// Blank means never set, which differs from false and from 0. Only a nullable field can be null.
  bool isBlank(FieldName name) const;
  bool isNull(FieldName name) const;
  void setBlank(FieldName name);
  void setNull(FieldName name);

  /// By computed name, or by column from 0. Text comes without trailing blanks, and null as a null Value.
  bool has(FieldName name) const { return layout().has(name); }
  Value value(FieldName name) const;
  Value valueAt(int column) const;
  void setValue(FieldName name, const Value& value);
  void setValueAt(int column, const Value& value);

  /// Takes one field, or every field of the same name, from a row of any layout. Blank and null survive.
  void copyField(FieldName name, const Row& source);
  void copyFieldsFrom(const Row& source);

  /// A detached row with the same values, in this layout or another.
  [[nodiscard]] Row copy() const;
  [[nodiscard]] Row copyAs(const Layout& layout) const;

  const Layout& layout() const;

  /// 0 for a detached row.
  RowNumber number() const;
  bool isDetached() const { return number() == 0; }

  /// An appended row that was reverted counts as deleted.
  bool isDeleted() const;
  void remove();
  void recall();

  /// Whether the row has changes that are not committed, and whether it has never been.
  bool isPending() const;
  bool isAppended() const;

  /// Whether the two are handles on one row.
  friend bool operator==(const Row& a, const Row& b) { return a.state_ == b.state_; }

  struct State;
  explicit Row(std::shared_ptr<State> state) : state_(std::move(state)) {}
  State& state() const { return *state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace rvde
