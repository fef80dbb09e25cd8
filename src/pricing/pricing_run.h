#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "costing/cost_scripts.h"
#include "pricing/dealer_terms.h"
#include "pricing/line_price.h"
#include "pricing/on_factor.h"
#include "pricing/price_breakdown.h"
#include "session/open_order.h"

namespace rvde::pricing {

// Mends: a line priced without a part that its books lack would be billed low unnoticed; it stores 0.00
// instead, which the check before a save reports.
/// Ends the pricing of a line that cannot be priced in full. It never leaves `comcalcprice`.
struct NoPrice {};

/// One pricing of one line: what its steps read, and the price and the breakdown that they build up.
class PricingRun {
 public:
  PricingRun(const OpenOrder& order, Row line, const PricingOptions& options);

  /// Lites in one frame, which are priced as a whole. The units of any other combination are priced one by
  /// one.
  bool isTbarLine() const;

  /// The sub-units of a T-bar line, or else the line itself, even while one of its mulled units is priced.
  std::span<const Row> orderedPanels() const { return isTbarLine() ? subUnits : std::span(&line, 1); }

  /// What the price of a combination is shared among. Never 0.
  int unitCount() const;

  // Which discount turns a net amount into list differs from adder to adder.

  /// The manual discount, else the line's, else the pseudo discount.
  OnFactor factorInForce() const;

  /// The line's discount, else the pseudo discount. A manual discount does not count.
  OnFactor seriesFactor() const;

  /// The manual discount, else the line's, else none.
  OnFactor statedFactor() const { return OnFactor(statedDiscount()); }
  Decimal statedDiscount() const;

  /// Writes a breakdown row that only explains.
  void note(std::string text);

  /// Writes a row with an amount. `charge` also adds it to the price, by default with the line's quantity.
  void show(std::string text, int quantity, Decimal amount);
  void charge(std::string text, int quantity, Decimal amount);
  void charge(std::string text, Decimal amount);

  /// Charges a net amount at list: "Coastal Hardware ( 10.00 Net / 0.4000)".
  void chargeNet(std::string_view label, Decimal net, OnFactor factor, int quantity, int netDecimals = 2);

  /// Shows a message and disarms its alert, unless it is disarmed or the pricing is quiet. True when shown.
  bool alertOnce(bool& armed, std::string title, std::string text, Icon icon = Icon::Information);

  /// Stores a value that pricing works out, unless it is there already or nothing is to be posted.
  template <class Field, class Value>
  void post(Row row, const Field& field, const Value& value) const {
    if (!options.doNotPost && row[field] != value) row.set(field, value);
  }

  std::optional<Row> findModel(std::string_view model) const;

  /// The scripts of the maker, and of its glass vendor.
  std::optional<CostScript> makerScript(std::string_view part) const;
  std::optional<CostScript> vendorScript(std::string_view part) const;

  /// A colour's description, or its code when it has none.
  std::string paintcolorlongname(std::string_view code) const;

  /// The dealer's default of a pseudo option such as "fspecpd" on a product line, or nothing. No step of the
  /// base price depends on such a default, so the pricing itself never asks for one.
  std::string specialoptions(std::string_view option, std::string_view productLine) const;

  const OpenOrder& order;
  Session& session;
  const Row& header;
  Row line;
  const std::vector<Row> subUnits;
  const PricingOptions options;
  const DealerTerms terms;
  const Decimal pseudoDiscount;
  PriceBreakdown& breakdown;

  /// The list price of one unit of the line, so far.
  Decimal price;

  /// The paint of all its units. It joins the price last, so that no surcharge or minimum counts it.
  Decimal paintAddOn;

  /// The unit priced last is a patio door of no stock size, with a screen. Stored as `fpow1flg`.
  bool doorScreenFlag = false;

  /// The `fstandard` of the sub-unit priced last, which the line takes over.
  std::optional<bool> lastUnitStandard;

  /// A unit's own model is not in the model table.
  bool modelMissing = false;

  /// The product line of the last unit that qualified for a model substitution.
  std::string lineBeforeSubstitution;
};

}  // namespace rvde::pricing
