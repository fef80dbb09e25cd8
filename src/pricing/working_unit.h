#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pricing/pricing_run.h"
#include "pricing/size_search.h"

namespace rvde::pricing {

/// The line, or one of its sub-units, while it is being priced.
///
/// `unit[field]` reads a working copy, which the substitutions change so that a unit prices as another
/// model or another glass. The order's own row is `stored`. The copy has every field of a line; those that a
/// sub-unit lacks are empty.
class WorkingUnit {
 public:
  WorkingUnit(PricingRun& run, const Row& stored);

  template <class Field>
  auto operator[](const Field& field) const {
    return copy[field];
  }

  bool isSubUnit() const { return stored != run.line; }
  Size netFrame() const;

  /// The rows that carry the unit's glass and screens: the sub-units of a T-bar line, or else the copy.
  std::span<const Row> panels() const {
    return run.isTbarLine() ? std::span(run.subUnits) : std::span(&copy, 1);
  }

  /// By the copy's discount, or by the pseudo discount when it has none.
  OnFactor factor() const;

  /// Writes a breakdown row with the unit's quantity. `charge` also adds the amount to the running price.
  void show(std::string text, Decimal amount);
  void charge(std::string text, Decimal amount);

  /// Charges an option at its price, and then the dealer's adjustment of that option.
  void chargeOption(std::string text, std::string_view option, Decimal price);

  /// Adds an option's price and its adjustment, with no row for the price.
  void addOption(std::string_view option, Decimal price);

  /// The paint of this unit alone. The run sums it over the units of a mulled line.
  Decimal paintAddOn() const { return run.paintAddOn - paintOfEarlierUnits_; }

  /// The dealer's adjustment of an option that lists at `price`, for the caller to add. Only an increase gets
  /// a row.
  [[nodiscard]] Decimal priceadjustment(std::string_view option, Decimal price);

  PricingRun& run;
  Row stored;
  Row copy;

 private:
  Decimal paintOfEarlierUnits_;
};

/// Where the books price a unit.
struct BookEntry {
  /// The `kxwin` row of the model that the unit came in as.
  Row model;
  const Table* book;
  Row prices;

  /// The unit's own model, when it prices as a plainer one: a special shape, or lites joined by T-bars.
  std::string ownModel;

  /// How the row was found, for the "Book List Price" row.
  std::string method;

  bool fromPackageBook = false;
  bool standardPicture = false;
  bool stockDoor = false;
  bool foundBySize = false;
};

/// The book prices that later adders are a share of.
struct BasePrices {
  /// In the unit's frame colour.
  Decimal colour;

  /// The same, but black capstock keeps its own column even where it prices as painted white.
  Decimal forShape;
  Decimal forSpacer;
};

/// The price in a column whose name is put together from a code. Throws NoPrice when there is none.
Decimal priceColumn(const Row& prices, const std::string& name);

/// The same where a missing column means that there is nothing to pay.
Decimal optionalColumn(const Row& prices, const std::string& name);

/// A part of a whole, kept as a fraction so that a third of a price is exact.
struct Share {
  Decimal part;
  Decimal whole = 1;

  Decimal of(Decimal amount) const { return whole == 0 ? Decimal() : amount * part / whole; }
  Decimal value() const { return of(1); }
  Share atMostAll() const { return {min(part, whole), whole}; }
};

}  // namespace rvde::pricing
