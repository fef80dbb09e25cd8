#pragma once

// The pricing calculator without its window: a working copy of an order's priced lines, with the sell price,
// purchase price and gross profit of each, the order's totals, and the ways a user aims a line or the whole
// order at a price or a profit. Discounts and add-ons that it changes go into the order's buffered lines,
// which `postChanges` reprices and commits, and `revert` drops.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/table.h"

namespace rvde {

class OpenOrder;

/// The fields of a working row, in the order in which an export lists them. They are wider than the order's
/// own, so that a row keeps the true figures of a line however large they are.
namespace calculator {
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr IntegerField fitemno{"fitemno", 5};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fline{"fline", 5};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr IntegerField fqty{"fqty", 5};
inline constexpr NumberField fretail{"fretail", 12, 2};     // list price of one unit
inline constexpr NumberField fdiscount{"fdiscount", 8, 2};  // standard discount
inline constexpr NumberField fdiscadj{"fdiscadj", 8, 2};    // the discount shown and edited
inline constexpr NumberField fnetaddon{"fnetaddon", 12, 2};
inline constexpr NumberField fupchgamt{"fupchgamt", 12, 2};
inline constexpr NumberField fmarkup{"fmarkup", 12, 2};
inline constexpr NumberField fnetprice{"fnetprice", 12, 2};  // sell price of one unit
inline constexpr NumberField fwhoprice{"fwhoprice", 12, 2};  // purchase price of one unit
inline constexpr NumberField fgrosspro{"fgrosspro", 12, 2};
inline constexpr NumberField fgrossprop{"fgrossprop", 12, 2};  // over the purchase price
inline constexpr NumberField fextended{"fextended", 14, 2};
inline constexpr NumberField fwhoextend{"fwhoextend", 14, 2};
inline constexpr LogicalField fmisc{"fmisc"};  // an accessory row

const Layout& layout();
}  // namespace calculator

/// What changed in a row, or what it is to reach.
enum class Rebuild { ListAddOn, Discount, NetAddOn, SellPrice, GrossProfit, GrossProfitPercent };

/// The order's totals, of the rows in view, each rounded to cents.
struct CalculatorTotals {
  Decimal gTotalNetPrice;
  Decimal gTotalWhoPrice;
  Decimal gTotalOrder;
  Decimal gTotalWho;
  Decimal gTotalGrossPro;
  Decimal gTotalGrossProP;
};

/// A line's discounts and add-ons as they were when the calculator opened.
struct DiscountSnapshot {
  std::string serial;
  Decimal discount;
  Decimal manualDiscount;
  Decimal listAddOn;
  Decimal netAddOn;
};

/// Where posting stopped: the file that could not be written, and why.
struct PostFailure {
  std::string file;
  std::string reason;
};

/// Which of the calculator's controls a user may work in this situation.
struct CalculatorAccess {
  /// On a plant's work order.
  bool showsLock = false;
  /// A plant's work order that is neither of STAFF's priorities: the lock in hand is taken from the header.
  bool readsLock = false;
  bool lockEnabled = false;
  /// The total boxes can be typed in; else they are read-only, or disabled outright.
  bool totalsEditable = false;
  bool totalsDisabled = false;
  bool hideEnabled = true;
  bool postEnabled = false;
  bool resetEnabled = false;
  bool discountsEnabled = false;
  /// Quotes only.
  bool showsFormulas = false;
  bool formulasEnabled = false;
  /// Only at a plant, for the users of `gpricetableusers`, on the two accounts with their own books.
  bool showsVersion = false;
};

class PricingCalculator {
 public:
  /// Takes the snapshots of the order as it is now, and stamps a header without a price-table version. The
  /// rows are built by `createCursor`.
  explicit PricingCalculator(const OpenOrder& order);

  const OpenOrder& order() const { return order_; }

  // The working rows.

  /// Loads a row for each priced line and every accessory, in item order, and totals them.
  void createCursor();

  /// The rows in view, in item order: window rows before accessory rows of the same item number.
  std::vector<Row> rows() const;

  /// The table that holds them, for a grid to show.
  const Table& table() const { return table_; }

  /// Loads one row from its line, and works out all its figures.
  void resetLine(Row& row, const Row& line, bool accessory);

  /// Recomputes a row after an input changed, or solves it for the target standing in its field. A target
  /// leaves the totals to the caller. A target that the search does not reach in `kMostSolvingPasses` is
  /// told once, and the row keeps its figures.
  void rebuildLine(Row& row, Rebuild basis);

  void calcTotalOrder();
  const CalculatorTotals& totals() const { return totals_; }

  /// Sum of the quantities in view.
  int quantityTotal() const;

  /// Hides the accessory rows, or brings them back, and totals again.
  void hideAccessories(bool hidden);
  bool accessoriesHidden() const { return gIgnoreMisc; }

  // The order's whole figures. Each spreads over the rows in view and totals again.

  /// Each row that has a purchase price or a list add-on aims at its share of `total`, by its share of
  /// `priorTotal`, the total shown before the user typed. A prior total of 0 spreads nothing.
  void basedOnTotalOrder(Decimal total, Decimal priorTotal);

  /// Each row with a purchase price aims at its share of the profit, by its share of the purchases.
  void basedOnTotalPro(Decimal grossProfit);
  void basedOnTotalProP(Decimal percent);

  // A row's figures, as the rules of the calculator work them out.

  /// Sell price: list and list add-on less the discount, then the net add-on and the markup.
  static Decimal getNetPrice(Decimal list, Decimal discount, Decimal listAddOn, Decimal netAddOn,
                             Decimal markup);
  static Decimal getGrossProfitP(Decimal grossProfit, Decimal purchase);

  /// The line formulas on the list price plus those on the net price, of `line`.
  Decimal getMarkup(Decimal list, Decimal net, const Row& line);

  /// Loads the formulas again from the header and the account.
  void reloadMarkups();

  /// What the dealer pays for one unit. A work order's line keeps the discount that this writes.
  Decimal getWholesalePrice(const Row& line, bool accessory);

  // What leaving a cell of the grid does. Each acts on the row as the cell left it.

  /// Whether a value typed into an add-on cell fits the line's own field, where leaving the cell stores
  /// it. Tells the user when it does not.
  bool takesEntry(const NumberField& cell, Decimal value) const;

  void leaveListAddOn(Row& row);
  void leaveDiscount(Row& row);
  void leaveNetAddOn(Row& row);
  /// These act only when the value differs from what the cell showed when it was entered.
  void leaveSellPrice(Row& row, Decimal shown);
  void leaveGrossProfit(Row& row, Decimal shown);
  /// False when the row has no list price: the caller puts `shown` back.
  bool leaveGrossProfitPercent(Row& row, Decimal shown);

  /// The row's line back as it was at the opening, and the row loaded from it anew. Nothing is repriced.
  void resetRow(Row& row);

  /// Every net add-on in view to 0, each row and the totals worked out again.
  void zeroNetAddOns();

  /// The dealer's assigned discounts, as the calculator shows them; nothing without a dealer record.
  std::optional<std::string> dealerDiscounts() const;

  // Writing back.

  /// Copies a row's add-ons and discounts into its line, and reprices it.
  void updateSingleWot(Row& row, Row line);
  void updateSingleWac(const Row& row, Row accessory);

  /// Reprices the lines, and commits the header, the lines, their sub-units and the accessories at once. When
  /// any of them cannot be written none is, and all stays pending.
  std::optional<PostFailure> postChanges();

  /// Drops every pending change of the order's four tables, and loads the markups and the price lock from the
  /// header as it is stored.
  void revert();

  // The snapshots.

  void resetWotDiscounts(std::string_view serial = {});
  void resetWacDiscounts(std::string_view serial = {});
  void resetDiscounts();
  void resetMarkupFormulas();

  /// Every snapshot back, then the rows loaded anew.
  void resetEntireOrder();

  // The price lock and the price-table version.

  bool isLocked() const;
  /// Locks or unlocks the order's prices in its buffer.
  void setLocked(bool locked);

  /// "1.5.150" or the prior version.
  std::string priceTableVersion() const;
  /// Clears the manual discounts where a newer book is chosen, and loads the rows anew.
  void choosePriceTable(std::string_view version);

  // What the window shows.

  CalculatorAccess access() const;
  std::string caption() const;
  std::string formulaLine() const;

  /// Set by every edit; the window asks before it throws such work away.
  bool gDirtyCalculator = true;

 private:
  Row appendRow(const Row& line, bool accessory);
  std::optional<Row> lineOf(const Row& row) const;
  Decimal effectiveDiscount(const Row& row) const;
  Decimal netWithoutMarkup(const Row& row) const;
  Decimal markupOf(const Row& row, const Row& line, Decimal net);

  void recompute(Row& row, const Row& line);
  void solve(Row& row, const Row& line, Rebuild basis);
  std::optional<Decimal> solveSellPrice(const Row& row, const Row& line, Decimal target);
  void setActiveValues(const Row& row);
  void restandardise(Row& row, Row line);
  void tellOnce(bool& told, std::string_view title, std::string_view text);
  std::optional<Row> wholesaleSource() const;

  const OpenOrder& order_;
  Table table_;
  std::vector<Row> ordered_;
  CalculatorTotals totals_;

  bool gIgnoreMisc = false;
  bool unsolvedTold_ = false;

  std::vector<DiscountSnapshot> gCurrentWotDiscounts;
  std::vector<DiscountSnapshot> gCurrentWacDiscounts;
  std::vector<Decimal> gCurrentDiscounts;
  std::vector<std::string> gCurrentMarkupFormulas;

 public:
  // What the grid and the total boxes compare a typed value with.
  Decimal gActiveNetPrice;
  Decimal gActiveGrossPro;
  Decimal gActiveGrossProP;
};

/// Solving a row for a target gives up after so many passes, and the row keeps its figures.
inline constexpr int kMostSolvingPasses = 1000;

}  // namespace rvde
