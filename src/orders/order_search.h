#pragma once

// The list of orders that the search window shows: which rows, in which order, and where a typed text leads.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "orders/order_access.h"
#include "schema/order_layouts.h"
#include "session/order_tables.h"

namespace rvde {

/// A header field by which orders are sorted and sought.
struct SearchColumn {
  /// How the field stands in its seek tag.
  enum class Keys { Numbers, Capitals, SmallLetters, AsTyped };

  TextField field;
  Tag sortTag;
  Tag seekTag;
  Keys keys;
};

inline constexpr std::array<SearchColumn, 7> kSearchColumns{{
    {fdealerno, kxwom::FDEALERNO, kxwom::FDEALERNO, SearchColumn::Keys::Capitals},
    {fmcompany, kxwom::FMCOMPANY, kxwom::FMCOMPANY, SearchColumn::Keys::SmallLetters},
    {fwkorderno, kxwom::FVALWKO, kxwom::FWKORDERNO, SearchColumn::Keys::Numbers},
    {fdlorderno, kxwom::FVALDLRO, kxwom::FDLORDERNO, SearchColumn::Keys::Numbers},
    {fpono, kxwom::FPONO, kxwom::FPONO, SearchColumn::Keys::SmallLetters},
    {fjobname, kxwom::FJOBNAME, kxwom::FJOBNAME, SearchColumn::Keys::SmallLetters},
    {fjobaddr1, kxwom::FJOBADDR1, kxwom::FJOBADDR1, SearchColumn::Keys::AsTyped},
}};

/// Whether the order is this plant's to review. Only held orders can be another plant's.
bool belongsHere(const OrderTables& tables, const Row& header);

/// The orders of a set that the user may see, perhaps narrowed to one dealer.
class OrderSearch {
 public:
  explicit OrderSearch(const OrderTables& tables);

  const OrderAccess& access() const { return access_; }

  /// Narrows the list to the dealers whose number begins with this one. An empty one widens it again.
  void keepToDealer(std::string_view dealerNumber);

  Rows sortedBy(const Tag& tag) const;

  /// The first order whose field begins with `text`, in any letter case.
  std::optional<Row> match(const SearchColumn& column, std::string_view text) const;

  /// Where `text` would stand: at the first order after it, or none past every key.
  std::optional<Row> nearest(const SearchColumn& column, std::string_view text) const;

 private:
  Rows listed(const Rows& headers) const;
  std::optional<Row> matchInAnyCase(const Tag& tag, const std::string& matched, std::string_view rest) const;

  const OrderTables& tables_;
  OrderAccess access_;
  std::string dealer_;
};

/// Whether `text` stands anywhere in the listed fields of an order, in any letter case.
bool mentions(const Row& header, std::string_view text);

}  // namespace rvde
