/*
 * Reads and writes the fields of a row, which are held as bytes in their stored form. An access
 * finds the column by name or index, checks the type where the field constant implies one, and
 * then decodes or encodes the bytes, while memo text goes through the row's state. Changes are put
 * first and then closed with `finishChange`. Copying between rows moves bytes as they are where
 * both columns store them alike, and converts the values otherwise.
 */
#include "platform/tables/row.h"

#include <algorithm>

#include "platform/tables/row_state.h"
#include "platform/tables/storage/field_bytes.h"

namespace rvde {
namespace {

using storage::Column;
using storage::FieldBuffer;
using Kind = TableError::Kind;

const Column& columnOf(const Row::State& row, FieldName name) {
  const Column* column = row.columns().find(name);
  if (!column) row.fail(Kind::NoSuchField, name.name());
  return *column;
}

const Column& columnAt(const Row::State& row, int index) {
  if (index < 0 || index >= row.markColumn()) row.fail(Kind::NoSuchField, "column " + std::to_string(index));
  return row.columns().all[index];
}

// Lets a date field and a date-time field stand in for each other when types are compared; other
// types must match exactly.
Value::Type dateForDateTime(Value::Type type) {
  return type == Value::Type::DateTime ? Value::Type::Date : type;
}

/// A table may keep a text in a memo, or a date with its time, but not a number in a text field.
const Column& columnOf(const Row::State& row, FieldName name, Value::Type type) {
  const Column& column = columnOf(row, name);
  if (dateForDateTime(storage::valueTypeOf(column.type)) != dateForDateTime(type)) {
    row.fail(Kind::Misuse, "the field " + name.name() + " is of another type");
  }
  return column;
}

std::string textOf(const Row::State& row, const Column& column) {
  // Memo text is returned whole; only a fixed-width field has padding to strip.
  if (column.isMemo()) return row.memo(column);
  return std::string(storage::withoutPadding(column.bytesIn(row.bytes)));
}

Decimal numberOf(const Row::State& row, FieldName name) {
  const Column& column = columnOf(row, name, Value::Type::Number);
  return storage::decodeNumber(column.type, column.bytesIn(row.bytes));
}

DateTime momentOf(const Row::State& row, FieldName name) {
  const Column& column = columnOf(row, name, Value::Type::DateTime);
  return storage::decodeMoment(column.type, column.bytesIn(row.bytes));
}

Value valueOf(const Row::State& row, const Column& column) {
  // Null is settled before decoding, since it is kept as a flag apart from the field's own bytes.
  if (column.isNullIn(row.bytes)) return {};
  if (storage::valueTypeOf(column.type) == Value::Type::Text) return textOf(row, column);
  return storage::decodeValue(column.type, column.bytesIn(row.bytes));
}

bool isBlankIn(const Row::State& row, const Column& column) {
  // Null and blank exclude each other here: a null field is not blank, even if its bytes are.
  if (column.isNullIn(row.bytes)) return false;
  return column.isMemo() ? row.memo(column).empty()
                         : storage::isBlankField(column.type, column.bytesIn(row.bytes));
}

void putEncoded(Row::State& row, const Column& column, const FieldBuffer& buffer) {
  // The buffer may be larger than the field, so only the first `width` bytes are handed on.
  row.put(column, {buffer.data(), static_cast<size_t>(column.width)});
}

void putText(Row::State& row, const Column& column, std::string_view text) {
  if (column.isMemo()) return row.putMemo(column, text);
  FieldBuffer buffer;
  storage::encodeText(column, text, buffer.data());
  putEncoded(row, column, buffer);
}

void putNumber(Row::State& row, const Column& column, Decimal number) {
  FieldBuffer buffer;
  // The number is encoded aside first, so one that does not fit fails before the row's bytes are
  // touched.
  if (!storage::encodeNumber(column, number, buffer.data())) {
    row.fail(Kind::NumberTooWide, number.text() + " in the field " + column.name());
  }
  putEncoded(row, column, buffer);
}

void putLogical(Row::State& row, const Column& column, bool logical) {
  row.put(column, logical ? "T" : "F");
}

void putMoment(Row::State& row, const Column& column, DateTime moment) {
  FieldBuffer buffer;
  storage::encodeMoment(column, moment, buffer.data());
  putEncoded(row, column, buffer);
}

// Both leave the field without content; Null also sets its null flag, while Blank does not.
enum class Nothing { Blank, Null };

void putNothing(Row::State& row, const Column& column, Nothing nothing) {
  const bool null = nothing == Nothing::Null;
  if (column.isMemo()) return row.putMemo(column, "", null);
  // The blank row has the same layout, so the column's own offset finds the right filler there.
  row.put(column, column.bytesIn(row.columns().blankRow), null);
}

void putValue(Row::State& row, const Column& column, const Value& value) {
  if (value.isNull()) return putNothing(row, column, Nothing::Null);
  // The column's type picks the encoder, not the value's. Dates with and without a time share the
  // last branch.
  switch (storage::valueTypeOf(column.type)) {
    case Value::Type::Text:
      return putText(row, column, value.text());
    case Value::Type::Number:
      return putNumber(row, column, value.number());
    case Value::Type::Logical:
      return putLogical(row, column, value.logical());
    default:
      return putMoment(row, column, value.dateTime());
  }
}

bool areStoredAlike(const Field& a, const Field& b) {
  return a.type == b.type && a.width == b.width && a.decimals == b.decimals;
}

// Tries the most faithful way first: memo text, then the same bytes, then a converted value. The
// null flag is carried over in each case.
void putCopy(Row::State& row, const Column& column, const Row::State& source, const Column& from) {
  const bool null = from.isNullIn(source.bytes);
  // This must come before the comparison of formats: two memo columns look alike there, but their
  // four bytes are not the text itself.
  if (column.isMemo() && from.isMemo()) return row.putMemo(column, source.memo(from), null);
  if (areStoredAlike(column, from)) return row.put(column, from.bytesIn(source.bytes), null);
  if (null) return putNothing(row, column, Nothing::Null);

  const Value value = storage::convertedValue(valueOf(source, from), storage::valueTypeOf(column.type));
  // A blank source stays blank instead of becoming a value such as zero. A value that has no
  // counterpart in the other type also leaves the field blank, not null.
  if (value.isNull() || isBlankIn(source, from)) return putNothing(row, column, Nothing::Blank);
  putValue(row, column, value);
}

void putCommonFields(Row::State& row, const Row::State& source) {
  for (const Column& from : source.columns().all) {
    // Columns that the target lacks are passed over, and its own extra columns keep what they
    // hold.
    if (const Column* column = row.columns().find(from)) putCopy(row, *column, source, from);
  }
}

}  // namespace

Row::Row(const Layout& layout) : state_(std::make_shared<State>(layout, layout.columns().blankRow)) {}

std::string Row::operator[](const TextField& field) const {
  return textOf(*state_, columnOf(*state_, field, Value::Type::Text));
}

std::string Row::operator[](const MemoField& field) const {
  return textOf(*state_, columnOf(*state_, field, Value::Type::Text));
}

Decimal Row::operator[](const NumberField& field) const {
  return numberOf(*state_, field);
}

int Row::operator[](const IntegerField& field) const {
  return numberOf(*state_, field).toInt();
}

bool Row::operator[](const LogicalField& field) const {
  return storage::decodeLogical(columnOf(*state_, field, Value::Type::Logical).bytesIn(state_->bytes));
}

Date Row::operator[](const DateField& field) const {
  return momentOf(*state_, field).date();
}

DateTime Row::operator[](const DateTimeField& field) const {
  return momentOf(*state_, field);
}

std::string Row::padded(const TextField& field) const {
  const Column& column = columnOf(*state_, field, Value::Type::Text);
  // A text column comes back at the table's own width, whatever the constant says: with 10 in the
  // table and 8 in the constant, ten characters. A memo has no such width, so the constant's is
  // used.
  return column.isMemo() ? field.padded(state_->memo(column)) : std::string(column.bytesIn(state_->bytes));
}

void Row::set(const TextField& field, std::string_view text) {
  putText(*state_, columnOf(*state_, field, Value::Type::Text), text);
  state_->finishChange();
}

void Row::set(const MemoField& field, std::string_view text) {
  set(TextField(field, field.width), text);
}

void Row::set(const NumberField& field, Decimal number) {
  putNumber(*state_, columnOf(*state_, field, Value::Type::Number), number);
  state_->finishChange();
}

void Row::set(const IntegerField& field, Decimal number) {
  set(NumberField(field, field.width, 0), number);
}

void Row::set(const LogicalField& field, bool logical) {
  putLogical(*state_, columnOf(*state_, field, Value::Type::Logical), logical);
  state_->finishChange();
}

void Row::set(const DateField& field, Date date) {
  set(DateTimeField(field), DateTime(date));
}

void Row::set(const DateTimeField& field, DateTime time) {
  putMoment(*state_, columnOf(*state_, field, Value::Type::DateTime), time);
  state_->finishChange();
}

void Row::append(const MemoField& field, std::string_view text) {
  const Column& column = columnOf(*state_, field, Value::Type::Text);
  if (column.isMemo()) {
    state_->putMemoTail(column, text);
  } else {
    // The old text is read without its padding, so C appended to AB in a field of five gives ABC
    // and two bytes of padding.
    putText(*state_, column, textOf(*state_, column).append(text));
  }
  state_->finishChange();
}

bool Row::isBlank(FieldName name) const {
  return isBlankIn(*state_, columnOf(*state_, name));
}

bool Row::isNull(FieldName name) const {
  return columnOf(*state_, name).isNullIn(state_->bytes);
}

void Row::setBlank(FieldName name) {
  putNothing(*state_, columnOf(*state_, name), Nothing::Blank);
  state_->finishChange();
}

void Row::setNull(FieldName name) {
  // A default Value is null, and putValue handles null before it looks at the column's type.
  setValue(name, Value());
}

Value Row::value(FieldName name) const {
  return valueOf(*state_, columnOf(*state_, name));
}

Value Row::valueAt(int column) const {
  return valueOf(*state_, columnAt(*state_, column));
}

void Row::setValue(FieldName name, const Value& value) {
  setValueAt(columnOf(*state_, name).index, value);
}

void Row::setValueAt(int column, const Value& value) {
  putValue(*state_, columnAt(*state_, column), value);
  state_->finishChange();
}

void Row::copyField(FieldName name, const Row& source) {
  // Both rows must have the field; either lookup fails with NoSuchField otherwise.
  putCopy(*state_, columnOf(*state_, name), *source.state_, columnOf(*source.state_, name));
  state_->finishChange();
}

void Row::copyFieldsFrom(const Row& source) {
  // Converted first, so that a number that does not fit leaves this row as it was.
  const Row converted = source.copyAs(layout());
  for (const Column& column : state_->columns().all) {
    // The converted row has all of this row's columns, blank where the source had none. Asking the
    // source itself keeps those blanks from overwriting fields here.
    if (source.has(column)) putCopy(*state_, column, *converted.state_, column);
  }
  state_->finishChange();
}

Row Row::copy() const {
  auto twin = std::make_shared<State>(layout(), state_->bytes);
  // The copy of a deleted row starts out live.
  twin->bytes[0] = storage::kLiveMark;
  if (!state_->columns().hasMemos) return Row(std::move(twin));

  for (const Column& column : state_->columns().all) {
    if (!column.isMemo()) continue;
    // The memo's bytes are cleared and its text is carried along as a new memo, so the copy does
    // not share the original's stored memo. An empty memo just keeps the zeros.
    std::fill_n(&twin->bytes[column.offset], column.width, '\0');
    std::string text = state_->memo(column);
    if (!text.empty()) twin->newMemos.push_back({column.index, std::move(text), false});
  }
  return Row(std::move(twin));
}

Row Row::copyAs(const Layout& layout) const {
  // This compares addresses, so it holds for copies of one Layout. An equal layout built
  // separately takes the path field by field.
  if (&layout.columns() == &state_->columns()) return copy();
  Row twin(layout);
  putCommonFields(*twin.state_, *state_);
  return twin;
}

const Layout& Row::layout() const {
  return state_->layout;
}

RowNumber Row::number() const {
  return state_->number;
}

bool Row::isDeleted() const {
  return storage::isDeleted(state_->bytes);
}

void Row::remove() {
  // Only the mark changes, so the fields keep their contents and `recall` can bring the row back.
  state_->putMark(storage::kDeletedMark);
  state_->finishChange();
}

void Row::recall() {
  state_->putMark(storage::kLiveMark);
  state_->finishChange();
}

bool Row::isPending() const {
  // A row that belongs to no table is not pending, however much it was changed. An appended row is
  // pending even before a field is set.
  return state_->table && (state_->hasChanges() || isAppended());
}

bool Row::isAppended() const {
  // Appended rows have negative numbers; 0 does not count as appended.
  return state_->number < 0;
}

}  // namespace rvde
