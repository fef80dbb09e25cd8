/*
 * Makes index entries from row bytes according to a tag's key and filter expressions. The
 * constructor binds both texts to the layout's columns and measures the key, so a tag that does
 * not fit the layout throws before it yields an entry. For a row, entryFor asks admits and then
 * makeEntry, which copies field bytes where the key is a plain run of text fields and otherwise
 * evaluates it and passes the value to keyFor. Sought values go through keyFor as well, which
 * gives them the same form as stored keys.
 */
#include "platform/tables/storage/tag_keys.h"

#include <algorithm>
#include <bit>

#include "platform/base/text.h"
#include "platform/tables/storage/field_bytes.h"
#include "platform/tables/table_error.h"

namespace rvde::storage {
namespace {

constexpr std::string_view kDeleted = "deleted()";
constexpr std::string_view kRowNumber = "recno()";
constexpr size_t kNumberKeyLength = 8;

/// A tag's header has this much room for its key and filter.
constexpr size_t kLongestTexts = 510;

bool isNameCharacter(char c) {
  return isLetter(c) || isDigit(c) || c == '_';
}

/// A double whose bytes sort as the numbers do.
std::string sortableNumber(double number) {
  constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  // Minus zero becomes plain zero, so that the two equal numbers share one key.
  const auto bits = std::bit_cast<std::uint64_t>(number == 0 ? 0.0 : number);
  std::string key(kNumberKeyLength, '\0');
  // Setting the sign bit puts numbers from zero up above the negatives, and flipping the bits of
  // negatives turns their order round. The leading bytes of -2, -1 and 1 become 3F FF, 40 0F and
  // BF F0, which sort in that order.
  writeBig64(key.data(), number < 0 ? ~bits : bits | kSign);
  return key;
}

double daysOf(DateTime moment) {
  // The time is the fraction of a day, so noon adds 0.5 and midnight gives the same key as the
  // bare date.
  return moment.date().julianDay() + static_cast<double>(moment.secondOfDay()) / DateTime::kSecondsInDay;
}

/// A row on which a key that trims its fields comes out longest.
std::string fullRowOf(const Layout::Columns& columns) {
  std::string row = columns.blankRow;
  for (const Column& column : columns.all) {
    if (column.type == FieldType::Text || column.type == FieldType::Number) {
      // The digit 1 is valid in number fields as well as in text, so both kinds can be read from
      // this row.
      std::fill_n(&row[column.offset], column.width, '1');
    }
  }
  return row;
}

}  // namespace

TagDescription TagDescription::of(const Tag& tag) {
  return {upper(tag.name.substr(0, FieldName::kLongest)), std::string(tag.key), std::string(tag.filter),
          tag.oneRowAKey, tag.descending};
}

// The order of the members matters here: bind adds to columnsRead_ and uses layout_ and table_
// while key_ is being made, so those three must be declared before it.
TagKeys::TagKeys(TagDescription description, const Layout& layout, std::filesystem::path table)
    : description_(std::move(description)),
      name_(description_.name),
      layout_(layout),
      table_(std::move(table)),
      key_(bind(description_.key)),
      pieces_(piecesOfKey()) {
  if (description_.name.empty()) refuse("it has no name");
  if (description_.key.size() + description_.filter.size() > kLongestTexts) refuse("its texts are too long");
  if (!description_.filter.empty()) filter_ = bind(description_.filter);
  // Deleting or recalling a row changes whether admits lets it into such a tag, so the deletion
  // mark counts as a column read even if no expression names it.
  if (description_.oneRowAKey) columnsRead_.push_back(static_cast<int>(layout_.fields().size()));
  measureKey();
}

void TagKeys::refuse(std::string_view why) const {
  throw TableError(TableError::Kind::Misuse, table_, "tag " + description_.name + ": " + std::string(why));
}

TagKeys::Formula TagKeys::bind(const std::string& text) try {
  Formula formula{Expression(text)};
  for (const std::string& name : formula.expression.names()) {
    const bool isField = name != kDeleted && name != kRowNumber;
    const Column* column = isField ? layout_.columns().find(name) : nullptr;
    if (isField && !column) throw TableError(TableError::Kind::NoSuchField, table_, name);
    if (column && column->isMemo()) refuse("a memo cannot be indexed");
    // Kept in step with the expression's names, one pointer for each; null stands for deleted() or
    // recno(), which evaluate works out without a column.
    formula.columns.push_back(column);
    columnsRead_.push_back(column ? column->index : static_cast<int>(layout_.fields().size()));
  }
  return formula;
} catch (const ScriptError& error) {
  refuse(error.what());
}

// Splits the key at its plus signs: upper(name)+city gives name in capitals and then city, if both
// are text fields. One term of another kind makes the whole answer empty, and makeEntry then
// evaluates the key.
std::vector<TagKeys::Piece> TagKeys::piecesOfKey() const {
  constexpr std::string_view kUpper = "upper(";
  std::vector<Piece> pieces;
  for (std::string term : split(lower(withoutChars(description_.key, " ")), '+')) {
    const bool inCapitals = term.starts_with(kUpper) && term.ends_with(')');
    if (inCapitals) term = term.substr(kUpper.size(), term.size() - kUpper.size() - 1);
    const Column* column =
        std::ranges::all_of(term, isNameCharacter) ? layout_.columns().find(term) : nullptr;
    if (!column || column->type != FieldType::Text) return {};
    pieces.push_back({column, inCapitals});
  }
  return pieces;
}

void TagKeys::measureKey() {
  // A blank row is enough to learn the key's type, which must be known before its length can be.
  const Value ofBlanks = evaluate(key_, layout_.columns().blankRow, 1);
  type_ = ofBlanks.type();
  if (type_ == Value::Type::Null) refuse("its key has no value");
  if (!isText()) {
    description_.keyLength = type_ == Value::Type::Logical ? 1 : kNumberKeyLength;
  } else if (keyLength() == 0) {
    // A text key without a given length gets the longer of its results on a blank and a full row.
    // A key that trims a field 10 wide gives nothing on the blank row and 10 on the full one.
    const Value ofFull = evaluate(key_, fullRowOf(layout_.columns()), 1);
    description_.keyLength = std::max(ofBlanks.text().size(), ofFull.shown().size());
  }
  if (keyLength() == 0 || keyLength() > kLongestKey) refuse("its key is empty or too long");
}

Value TagKeys::evaluate(const Formula& formula, std::string_view row, Rank rank) const try {
  const auto read = [&](int i) -> Value {
    if (const Column* column = formula.columns[i]) return decodeValue(column->type, column->bytesIn(row));
    return formula.expression.names()[i] == kDeleted ? Value(isDeleted(row)) : Value(rank);
  };
  return formula.expression.evaluate(std::cref(read));
} catch (const ScriptError& error) {
  refuse(error.what());
}

bool TagKeys::admits(std::string_view row, Rank rank) const {
  if (description_.oneRowAKey && isDeleted(row)) return false;
  // A filter must come out as true; another result keeps the row out.
  return !filter_ || evaluate(*filter_, row, rank) == Value(true);
}

void TagKeys::makeEntry(std::string_view row, Rank rank, std::string& entry) const {
  entry.clear();
  for (const Piece& piece : pieces_) {
    const size_t start = entry.size();
    entry += piece.column->bytesIn(row);
    for (size_t i = start; piece.inCapitals && i < entry.size(); ++i) entry[i] = upper(entry[i]);
  }
  if (pieces_.empty()) entry = keyFor(evaluate(key_, row, rank));
  // The rank has to start at the same place in all of a tag's entries, so text is padded or cut to
  // the key's length. Keys of other types already have it.
  entry.resize(keyLength(), ' ');
  appendRank(entry, rank);
}

std::string TagKeys::entryFor(std::string_view row, Rank rank) const {
  std::string entry;
  if (admits(row, rank)) makeEntry(row, rank, entry);
  return entry;
}

std::string TagKeys::keyFor(const Value& value) const try {
  // For numbers and dates this is eight zero bytes, which sort before the key of every finite
  // number.
  if (value.isNull()) return std::string(keyLength(), fill());
  switch (type_) {
    case Value::Type::Text:
      return padRight(value.text(), static_cast<int>(keyLength()));
    case Value::Type::Logical:
      return value.logical() ? "T" : "F";
    case Value::Type::Number:
      return sortableNumber(value.number().toDouble());
    case Value::Type::Date:
      return sortableNumber(value.date().julianDay());
    default:
      return sortableNumber(daysOf(value.dateTime()));
  }
} catch (const TypeError&) {
  refuse("the key " + value.shown() + " is of another type");
}

std::string withFieldRenamed(std::string_view expression, FieldName from, FieldName to) {
  std::string renamed;
  while (!expression.empty()) {
    const char first = expression[0];
    size_t length = std::ranges::find_if_not(expression, isNameCharacter) - expression.begin();
    // A quoted string is passed over whole, so names inside it stay. Without a closing quote the
    // length wraps round to 0, and the minimum of one character below keeps the loop moving.
    if (first == '"' || first == '\'') length = expression.find(first, 1) + 1;
    const std::string_view word = expression.substr(0, std::max<size_t>(length, 1));
    expression.remove_prefix(word.size());
    // A word followed by a bracket is a function. Renaming name in upper(name)+"name" changes just
    // the middle word.
    const bool isField = isLetter(first) && FieldName(word) == from && !expression.starts_with('(');
    renamed += isField ? to.name() : std::string(word);
  }
  return renamed;
}

}  // namespace rvde::storage
