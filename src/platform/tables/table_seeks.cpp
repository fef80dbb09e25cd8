/*
 * Answers seeks and row selections by turning each into a range between two entries, strings made
 * of a key and a rank that separates rows with equal keys. Ranges looks up the tag and computes
 * both bounds, which lie outside the range themselves. The find methods then walk to the first row
 * at once, while the rows methods return a Rows that holds the range for later reading.
 */
#include <algorithm>

#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "platform/tables/walk.h"

namespace rvde {
namespace {

using storage::entryOf;
using storage::kAfterAll;
using storage::kBeforeAll;

std::optional<size_t> placeOf(const Table::State& table, const Tag& tag) {
  const auto tags = table.store().tags();
  const auto found = std::ranges::find(tags, FieldName(tag.name), &storage::TagKeys::name);
  return found == tags.end() ? std::nullopt : std::optional<size_t>(found - tags.begin());
}

/// Turns what a caller seeks into ranges of one tag's entries.
class Ranges {
 public:
  // Fails with NoSuchTag before any bound is computed, so the other members can rely on `keys_`.
  // It points into the store's tags, hence a Ranges is used up within one call.
  Ranges(const Table::State& table, const Tag& tag) : table_(table) {
    const std::optional<size_t> place = placeOf(table, tag);
    if (!place) table.fail(TableError::Kind::NoSuchTag, tag.name);
    tag_ = *place;
    keys_ = &table.store().tags()[tag_];
  }

  RowRange all() const { return {tag_, start(""), end("")}; }

  // Spans all ranks of one key, so duplicates are included. A value too long for the key equals
  // none, and cutting it would wrongly match "ABCDE" for "ABCDEF" in a tag of width 5.
  RowRange with(const Value& value) const {
    if (isTooLong(value)) return none();
    const std::string key = keys_->keyFor(value);
    return {tag_, entryOf(key, kBeforeAll), entryOf(key, kAfterAll)};
  }

  RowRange beginning(std::string_view text) const {
    if (!keys_->isText()) table_.fail(TableError::Kind::Misuse, "only a text key has a beginning");
    return isTooLong(text) ? none() : RowRange{tag_, start(text), end(text)};
  }

  // In an ascending tag of width 5, "ABCDEF" belongs after the rows keyed "ABCDE", so these are
  // skipped. In a descending tag they follow it and stay in the range.
  RowRange from(const Value& value) const {
    const bool skipsKey = isTooLong(value) && !isDescending();
    return {tag_, entryOf(keys_->keyFor(value), skipsKey ? kAfterAll : kBeforeAll), end("")};
  }

  RowRange after(const Row& row) const { return {tag_, entryOfRow(row), end("")}; }
  RowRange before(const Row& row) const { return {tag_, start(""), entryOfRow(row)}; }

 private:
  bool isDescending() const { return keys_->description().descending; }
  RowRange none() const { return {tag_, end(""), end("")}; }

  // Trailing blanks do not count: with width 5, "ABCDE  " still fits.
  bool isTooLong(std::string_view text) const {
    return text.find_first_not_of(' ', keys_->keyLength()) != std::string_view::npos;
  }
  bool isTooLong(const Value& value) const {
    return keys_->isText() && value.type() == Value::Type::Text && isTooLong(std::string_view(value.text()));
  }

  /// The bounds of all keys that begin with `text`.
  std::string start(std::string_view text) const {
    return bound(text, isDescending() ? '\xFF' : '\0', kBeforeAll);
  }
  std::string end(std::string_view text) const {
    return bound(text, isDescending() ? '\0' : '\xFF', kAfterAll);
  }

  std::string bound(std::string_view text, char fill, storage::Rank rank) const {
    return entryOf(padRight(text, static_cast<int>(keys_->keyLength()), fill), rank);
  }

  // Row numbers break ties, so rows sharing this row's key still fall on one definite side of it.
  // A row with other columns is first copied into this table's layout, because the key is read
  // from the row's raw bytes.
  std::string entryOfRow(const Row& row) const {
    const bool isOurs = &row.layout().columns() == &table_.layout.columns();
    const Row inOurLayout = isOurs ? row : row.copyAs(table_.layout);
    std::string entry;
    keys_->makeEntry(inOurLayout.state().bytes, storage::rankOfRow(row.number()), entry);
    return entry;
  }

  const Table::State& table_;
  size_t tag_;
  const storage::TagKeys* keys_;
};

// The range names its tag by position, so the selection also records the structure it was made
// under.
Rows rowsIn(const std::shared_ptr<Table::State>& table, RowRange range) {
  return Rows(std::make_shared<Rows::Selection>(Rows::Selection{table, table->structure, std::move(range)}));
}

std::optional<Row> firstIn(const std::shared_ptr<Table::State>& table, RowRange range) {
  const Rows::Selection selection{table, table->structure, std::move(range)};
  return Rows::Walk(selection, 1).next();
}

}  // namespace

bool Table::hasTag(const Tag& tag) const {
  return placeOf(*state_, tag).has_value();
}

std::optional<Row> Table::find(const Tag& tag, const Value& key) const {
  return firstIn(state_, Ranges(*state_, tag).with(key));
}

std::optional<Row> Table::findBeginning(const Tag& tag, std::string_view start) const {
  return firstIn(state_, Ranges(*state_, tag).beginning(start));
}

std::optional<Row> Table::findNear(const Tag& tag, const Value& key) const {
  return firstIn(state_, Ranges(*state_, tag).from(key));
}

// Names no tag, and with empty keys only the ranks bound the range.
Rows Table::rows() const {
  return rowsIn(state_, {.after = entryOf("", kBeforeAll), .before = entryOf("", kAfterAll)});
}

Rows Table::rows(const Tag& tag) const {
  return rowsIn(state_, Ranges(*state_, tag).all());
}

Rows Table::rowsWith(const Tag& tag, const Value& key) const {
  return rowsIn(state_, Ranges(*state_, tag).with(key));
}

Rows Table::rowsBeginning(const Tag& tag, std::string_view start) const {
  return rowsIn(state_, Ranges(*state_, tag).beginning(start));
}

Rows Table::rowsFrom(const Tag& tag, const Value& key) const {
  return rowsIn(state_, Ranges(*state_, tag).from(key));
}

Rows Table::rowsAfter(const Tag& tag, const Row& row) const {
  return rowsIn(state_, Ranges(*state_, tag).after(row));
}

Rows Table::rowsBefore(const Tag& tag, const Row& row) const {
  return rowsIn(state_, Ranges(*state_, tag).before(row));
}

}  // namespace rvde
