/*
 * Checks a list of fields and works out where each column lies in a row, what a blank row holds
 * and how to find a column by name. Columns are placed first, the null flags go behind the last of
 * them, and only then is the lookup table filled. A Layout holds the result through a shared
 * pointer to const, so its copies share one set of columns.
 */
#include "platform/tables/layout.h"

#include <algorithm>
#include <bit>

#include "platform/tables/storage/columns.h"
#include "platform/tables/storage/field_bytes.h"
#include "platform/tables/table_error.h"

namespace rvde {
namespace {

// The file gives the lengths of its header and of a row in two bytes each.
constexpr size_t kMostFields = 2000;
constexpr int kLongestRow = 65535;

constexpr int kWidestText = 254;
constexpr int kWidestNumber = 32;

bool hasPossibleWidth(const Field& field) {
  using enum FieldType;
  switch (field.type) {
    case Text:
      return field.width >= 1 && field.width <= kWidestText;
    case Number:
    case Float:
      // Decimals from 0 to below the width also force a width of at least 1.
      return field.decimals >= 0 && field.decimals < field.width && field.width <= kWidestNumber;
    case Logical:
      return field.width == 1;
    case Memo:
    case General:
    case Integer:
      return field.width == 4;
    case Date:
    case DateTime:
    case Double:
    case Currency:
      return field.width == 8;
  }
  return false;
}

[[noreturn]] void refuse(std::string_view why) {
  throw TableError(TableError::Kind::Misuse, {}, why);
}

}  // namespace

Layout::Columns::Columns(std::vector<Field> fieldsInOrder) : fields(std::move(fieldsInOrder)) {
  if (fields.size() > kMostFields) refuse("it has too many fields");
  placeColumns();
  placeNullFlags();
  // Checked after the null flags are placed, as they lengthen the row too.
  if (rowLength() > kLongestRow) refuse("its rows are too long");

  // Ten fields give 41, rounded up to 64 slots and a mask of 63, so less than a quarter is taken.
  // A layout without fields still gets one slot.
  slots_.resize(std::bit_ceil(all.size() * 4 + 1));
  slotMask_ = slots_.size() - 1;
  // The slots point into `all`, so it must not grow from here on.
  for (const storage::Column& column : all) {
    if (find(column)) refuse("it has two fields named " + column.name());
    slots_[slotOf(column)] = &column;
  }
}

void Layout::Columns::placeColumns() {
  blankRow = storage::kLiveMark;
  for (const Field& field : fields) {
    if (!hasPossibleWidth(field)) refuse("the field " + field.name() + " has an impossible type or width");
    all.push_back({field, static_cast<int>(all.size()), rowLength()});
    blankRow.append(field.width, storage::blankByteOf(field.type));
    hasMemos |= all.back().isMemo();
  }
}

void Layout::Columns::placeNullFlags() {
  int count = 0;
  for (storage::Column& column : all) {
    if (!column.nullable) continue;
    // The ninth nullable column has count 8 and gets bit 0 of the second flag byte.
    column.nullOffset = rowLength() + count / 8;
    column.nullBit = static_cast<char>(1 << count % 8);
    ++count;
  }
  nullFlagBytes = (count + 7) / 8;
  blankRow.append(nullFlagBytes, '\0');
}

Layout::Layout(std::vector<Field> fields) : columns_(std::make_shared<const Columns>(std::move(fields))) {}

std::span<const Field> Layout::fields() const {
  return columns_->fields;
}

std::optional<int> Layout::columnOf(FieldName name) const {
  const storage::Column* column = columns_->find(name);
  return column ? std::optional(column->index) : std::nullopt;
}

const Field& Layout::field(FieldName name) const {
  const storage::Column* column = columns_->find(name);
  if (!column) throw TableError(TableError::Kind::NoSuchField, {}, name.name());
  return *column;
}

Layout Layout::with(std::span<const Field> more) const {
  std::vector<Field> fields = columns_->fields;
  for (const Field& field : more) {
    // Names are compared by key, so letter case is ignored. A name repeated within `more` is added
    // once, with the type and width it had first.
    if (std::ranges::find(fields, field.key(), &Field::key) == fields.end()) fields.push_back(field);
  }
  return fields;
}

}  // namespace rvde
