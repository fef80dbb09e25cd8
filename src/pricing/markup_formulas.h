#pragma once

// What a dealer adds to the prices that its customers see. The formulas are kept with the account, and each
// quote keeps a copy of the line formulas that it was made with.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// "QMT,NET,*2.75,48*,4821". Each part is trimmed and in lower case.
struct MarkupFormula {
  /// Part of a series' `markupNames`, or empty for every line.
  std::string productLine;

  /// "list" or "book" works on the list price, and anything else on the net price.
  std::string application;

  /// Arithmetic with "$" for the price. Without a "$" the price goes in front.
  std::string formula;

  /// Model numbers and words such as "48*". No inclusion means every model.
  std::string inclusions;
  std::string exclusions;

  bool isOnList() const;

  friend bool operator==(const MarkupFormula&, const MarkupFormula&) = default;
};

/// The formulas of a memo, one to a line. A line with a ";" anywhere in it is a comment. A memo without
/// any formula gives one empty formula.
std::vector<MarkupFormula> parseMarkupFormulas(std::string_view memo);

/// The markups in force for an order: `order.group<Markups>()`. No screen edits the second set.
struct Markups {
  /// Never empty: without line formulas each holds one empty formula, which adds nothing. A first formula
  /// with an application or a formula is the sign that there are line formulas.
  std::vector<MarkupFormula> glinemu{MarkupFormula{}};
  std::vector<MarkupFormula> glinemu2{MarkupFormula{}};

  /// The whole-order formula, such as "+ 75.00", and the words that a quote prints beside its amount.
  std::string gwomu;
  std::string gwomudesc;
  std::string gwomu2;
  std::string gwomudesc2;
};

/// The `rvdeini` row of the order's dealer, or a blank one when it has none.
Row accountSettingsOf(const OpenOrder& order);

enum class MarkupSource {
  /// The settings of the order's dealer, whose line formulas also replace those in the header.
  Account,
  /// The header's own copies.
  Order,
};

/// Loads all of the order's Markups anew.
void comsetmarkups(const OpenOrder& order, MarkupSource source = MarkupSource::Account);

/// The line formulas come from the header, but the whole-order formula from the account as it is now.
void getmarkups(const OpenOrder& order);

/// A total continued by a whole-order formula. Nothing when that cannot be evaluated.
std::optional<Decimal> markedUpTotal(Decimal total, std::string_view formula);

}  // namespace rvde
