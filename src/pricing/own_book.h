#pragma once

// The own price book of the one dealer that is not priced from the maker's books. It exists as it is now and
// as it was up to version 1.5.149; the two differ only in the values and texts of an `OwnBookEdition`.

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/format.h"
#include "platform/tables/layout.h"
#include "pricing/working_unit.h"

namespace rvde::pricing {

/// What one edition of the book prices with. The row texts are formats with named arguments, each of
/// which a step gives whether or not the text shows it: `{f4}` is the on-factor as "0.6000", `{f2}` as
/// "0.60" and `{fshort}` as ".60".
struct OwnBookEdition {
  const TableDefinition& book;

  /// Where the two lock scripts are. The series discount always reads the live scripts.
  const TableDefinition& lockScripts;

  /// The product lines that the book prices, and those that are raised to the $25 net minimum.
  std::string_view pricedLines;
  std::string_view minimumLines;

  /// The net price of an added mull, up to 50 inches and beyond.
  Decimal addMullShort;
  Decimal addMullLong;

  /// `{feet}`, `{width}` (7.00 a foot), `{charge}` and the factor.
  std::string_view mullChargeRow;
  int mullChargeDecimals;

  /// The net price a square foot of the R4 upgrade. Nothing where the installation's setting holds it.
  std::optional<Decimal> r4PerSquareFoot;

  /// What a "CH" or "MA" wood-grain interior costs, as a multiple of the book's, under paint and alone.
  Decimal woodGrainUnderPaint;
  Decimal woodGrainAlone;

  // Net prices a square foot of the glass of a window unit
  Decimal coating366;
  Decimal neatGlass;
  Decimal preserve;

  /// `{sf}`, `{net}`, `{list}` and the factor.
  std::string_view preserveRow;

  Decimal ventilator;
  std::string_view ventilatorRow;  // `{net}` and the factor

  /// `{price}`, `{sashes}`, `{amount}` and the factor.
  std::string_view plungeLockRow;

  bool chargesValtisGlass;
  bool showsBreatherRow;

  // The glass-only units' rows: `{price}` and the factor; `{sf}`, `{net}`, `{list}` and the factor.
  std::string_view glassBreatherRow;
  std::string_view glassPreserveRow;

  // Paint, as shares of the unit's book price, and its setup fee at list
  Decimal bronzeExterior;
  Decimal blackExterior;
  Decimal customExterior;
  Decimal interior;
  Decimal paintSetupFee;
};

extern const OwnBookEdition kCurrentOwnBook;
extern const OwnBookEdition kEarlierOwnBook;

struct GlassKey;

/// A unit that the book has no row for, or no price column: the whole line is then left to the maker's books.
struct NotInOwnBook {};

/// One pricing of one line from the book. The running total is the run's `price`, and the paint of its
/// units its `paintAddOn`.
class OwnBook {
 public:
  OwnBook(PricingRun& run, const OwnBookEdition& edition);

  /// The list price of one, not yet rounded, or 0 when the book does not price the line.
  Decimal priceLine();

 private:
  // The line, step by step.
  bool isPriced() const;
  void takeSeriesDiscount();
  Decimal priceAddOnMull();
  void priceCombination();
  void priceSingleOrTbarLine();
  void addTbarAddOn();
  void raiseToMinimum();
  Decimal store();

  // One unit.
  void priceUnit(WorkingUnit& unit, std::string_view pricingModel);
  std::optional<Row> findRow(WorkingUnit& unit, std::string_view pricingModel, const Row& model,
                             std::string& method);
  void addBaseAndFinish(WorkingUnit& unit, const Row& prices, Decimal base, std::string_view pricingModel);
  void addGardenAdders(WorkingUnit& unit, const Row& prices);
  void addFoam(WorkingUnit& unit, const Row& prices, Decimal base, std::string_view pricingModel);
  void addCoatings(WorkingUnit& unit);
  void addValtisGlass(WorkingUnit& unit, const Row& prices);
  void addSpecialGlass(WorkingUnit& unit, const Row& prices);
  void addGrids(WorkingUnit& unit, const Row& prices);
  void addTempering(WorkingUnit& unit, const Row& prices);
  void addFins(WorkingUnit& unit);
  void addPreserve(WorkingUnit& unit);
  void addModelAdders(WorkingUnit& unit, const std::optional<Row>& model);
  void addLockCharges(WorkingUnit& unit, const std::optional<Row>& model, std::string_view pricingModel);
  void addSubUnitAdders(const Row& subUnit);
  Decimal lockScript(std::string_view vendor, std::string_view part, std::string_view result,
                     NamedValues inputs = {}) const;

  // A glass-only line.
  void priceGlassOnlyLine();
  Decimal priceIgu(WorkingUnit& unit, const GlassKey& key, Decimal& preserveCost);
  Decimal iguPricePerFoot(const Row& prices, const std::string& column, const GlassKey& key,
                          const std::optional<Row>& model);
  Decimal iguListPrice(const Row& prices, const GlassKey& key, Decimal perFoot);
  Decimal withIguExtras(WorkingUnit& unit, const GlassKey& key, const std::optional<Row>& model,
                        Decimal glassPrice, Decimal& preserveCost);

  // Paint.
  Decimal paintAddOn(WorkingUnit& unit, std::string_view exterior, std::string_view interior, Decimal base,
                     std::string_view pricingModel);
  Decimal paintSide(WorkingUnit& unit, std::string_view side, std::string_view code, Decimal rate,
                    Decimal base, std::string_view pricingModel);

  /// A row text of the edition, with the factor in its three forms beside the step's own values.
  template <class... Args>
  std::string text(std::string_view format, const Args&... args) const;

  PricingRun& run_;
  const OwnBookEdition& edition_;
  OnFactor factor_{0};

  /// The unit priced last is a patio door of no book size, with a screen. Stored as `fpow1flg`.
  bool unitFlag_ = false;
};

/// How `[.2]` writes a factor or a share: ".60".
std::string shortTwo(Decimal number);

template <class... Args>
std::string OwnBook::text(std::string_view format, const Args&... args) const {
  const Decimal f = factor_.value();
  return fmt::format(fmt::runtime(format), fmt::arg("f4", f.text(4)), fmt::arg("f2", f.text(2)),
                     fmt::arg("fshort", shortTwo(f)), args...);
}

}  // namespace rvde::pricing
