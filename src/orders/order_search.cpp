#include "orders/order_search.h"

#include <algorithm>

#include "platform/base/text.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

std::string keyOf(const SearchColumn& column, std::string_view text) {
  const std::string key = left(trim(text), column.field.width);
  return column.keys == SearchColumn::Keys::SmallLetters ? lower(key) : upper(key);
}

}  // namespace

bool belongsHere(const OrderTables& tables, const Row& header) {
  return !tables.isHeld() || trim(header[fplantcode]) == trim(tables.session().database().gplantcode);
}

OrderSearch::OrderSearch(const OrderTables& tables)
    : tables_(tables), access_(tables.session(), tables.kind()) {}

void OrderSearch::keepToDealer(std::string_view dealerNumber) {
  dealer_ = trim(dealerNumber);
}

Rows OrderSearch::sortedBy(const Tag& tag) const {
  return listed(tables_.headers().rows(tag));
}

std::optional<Row> OrderSearch::match(const SearchColumn& column, std::string_view text) const {
  const std::string key = keyOf(column, text);
  if (column.keys == SearchColumn::Keys::AsTyped) return matchInAnyCase(column.seekTag, "", key);
  return listed(tables_.headers().rowsBeginning(column.seekTag, key)).first();
}

std::optional<Row> OrderSearch::nearest(const SearchColumn& column, std::string_view text) const {
  return listed(tables_.headers().rowsFrom(column.seekTag, keyOf(column, text))).first();
}

Rows OrderSearch::listed(const Rows& headers) const {
  // Mends: listing every header would show a dealer's user, or a viewer without the right to see them all,
  // the orders and prices of every other account.
  // Without a filter the list comes from the tag alone, and no row is read until it is in view.
  if (!tables_.isHeld() && !access_.isLimitedToAccount() && dealer_.empty()) return headers;
  return headers.where([this](const Row& header) {
    const std::string dealer = trim(header[fdealerno]);
    return belongsHere(tables_, header) && access_.maySee(dealer) && beginsWith(dealer, dealer_);
  });
}

/// The tag keeps letter case, so each letter is tried both ways, for as long as some key goes on like that.
std::optional<Row> OrderSearch::matchInAnyCase(const Tag& tag, const std::string& matched,
                                               std::string_view rest) const {
  const Rows candidates = tables_.headers().rowsBeginning(tag, matched);
  if (rest.empty()) return listed(candidates).first();
  if (candidates.empty()) return std::nullopt;

  const std::optional<Row> found = matchInAnyCase(tag, matched + upper(rest.front()), rest.substr(1));
  if (found || upper(rest.front()) == lower(rest.front())) return found;
  return matchInAnyCase(tag, matched + lower(rest.front()), rest.substr(1));
}

bool mentions(const Row& header, std::string_view text) {
  const auto holdsText = [&](const TextField& field) { return containsAnyCase(header[field], text); };
  return holdsText(frepnotes) || std::ranges::any_of(kSearchColumns, holdsText, &SearchColumn::field);
}

}  // namespace rvde
