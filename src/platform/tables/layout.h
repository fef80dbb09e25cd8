#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/tables/field.h"

namespace rvde {

/// The fields of a table, in column order. It never changes, and copies are cheap.
class Layout {
 public:
  /// Throws TableError when a name repeats or a width is impossible.
  Layout(std::vector<Field> fields);
  Layout(std::initializer_list<Field> fields) : Layout(std::vector<Field>(fields)) {}

  std::span<const Field> fields() const;
  bool has(FieldName name) const { return columnOf(name).has_value(); }

  /// Columns count from 0.
  std::optional<int> columnOf(FieldName name) const;

  /// The field as this table has it. Throws TableError when it has none of that name.
  const Field& field(FieldName name) const;

  /// This layout, followed by those of `more` that it lacks.
  Layout with(std::span<const Field> more) const;

  struct Columns;
  const Columns& columns() const { return *columns_; }

 private:
  std::shared_ptr<const Columns> columns_;
};

/// All that makes a table, as a constant.
struct TableDefinition {
  /// The file's name, in lower case and without extension.
  std::string_view name;
  std::span<const Field> fields;
  std::span<const Tag> tags;

  Layout layout() const { return std::vector<Field>(fields.begin(), fields.end()); }
};

}  // namespace rvde
