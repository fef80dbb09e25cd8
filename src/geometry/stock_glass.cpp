/*
 * Finds out whether a lite can come from stock by building the key under which the stock table
 * would list it. StockLite::of gathers the lite's properties from the unit's row, and drops the
 * grid pattern when the placement leaves that lite bare. stockKey lines them up in fixed widths,
 * and checkforstockglass looks the key up for the vendor in gigvendor.
 */
#include "geometry/stock_glass.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/business_constants.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr std::string_view kAnySide = "*";

/// A grid placement that leaves a lite without grids. The vent sides are a list of characters.
struct BareLite {
  Lite lite;
  char orientation;
  // A blank counts as a character here: "L " matches a unit whose vent side is L or blank, "L12"
  // one with L, 1 or 2.
  std::string_view ventSides;
  std::string_view placement;
};

// One match is enough, so the order of the rules has no effect. A combination that is not listed
// keeps its grids.
constexpr BareLite kBareLites[] = {
    {Lite::Fixed, 'O', kAnySide, "BP"}, {Lite::Fixed, 'S', "L ", "LS"},     {Lite::Fixed, 'S', "L", "LP"},
    {Lite::Fixed, 'S', "R ", "RS"},     {Lite::Fixed, 'S', "R", "RP"},      {Lite::Fixed, 'S', " ", "SE"},
    {Lite::Fixed, 'S', "12", "CP"},     {Lite::Fixed, 'S', kAnySide, "SA"},

    {Lite::Vent, 'O', kAnySide, "TP"},  {Lite::Vent, 'S', kAnySide, "LP"},  {Lite::Vent, 'S', kAnySide, "RP"},
    {Lite::Vent, 'S', kAnySide, "PE"},  {Lite::Vent, 'S', "L12", "RS"},     {Lite::Vent, 'S', "R12", "LS"},
    {Lite::Vent, 'S', "12", "SE"},      {Lite::Vent, 'S', "LR ", "CP"},
};

bool isBare(const Row& unit, Lite lite) {
  const char orientation = charAt(unit[forientn], 1);
  const std::string side = firstChars(unit[fventopn], 1);
  const std::string placement = unit[fsashgrid];
  return std::any_of(std::begin(kBareLites), std::end(kBareLites), [&](const BareLite& rule) {
    return rule.lite == lite && rule.orientation == orientation && rule.placement == placement &&
           (rule.ventSides == kAnySide || occursIn(side, rule.ventSides));
  });
}

}  // namespace

StockLite StockLite::of(const Row& unit, Lite lite) {
  const LiteFields& fields = fieldsOf(lite);
  const std::string pattern = unit[fgridpattn];
  return {.glassType = unit[fields.glassType],
          .spacer = unit[fglspacer],
          .lowE = lowEOf(unit, lite),
          .argon = unit[fargon],
          .krypton = unit[fkargon],
          .gridPattern = pattern.empty() || isBare(unit, lite) ? "" : pattern,
          .breather = unit[fbreather],
          .tempered = unit[fields.tempered],
          .width = unit[fields.width],
          .height = unit[fields.height],
          .thickness = unit[fields.thickness],
          .strength = strengthOf(unit, lite),
          .override = unit[fields.override],
          .innerTempered = unit[filt]};
}

// No separators stand between the pieces, so each must keep its width and place: one that is a
// character off shifts all that follow. The three sizes take eight characters each, with four
// decimals, as in " 35.5000".
std::string stockKey(std::string_view vendor, const StockLite& lite) {
  const auto flag = [](bool set) { return set ? 'T' : 'F'; };
  std::string key = padRight(vendor, 20);
  key += padRight(lite.glassType, 2);
  // A blank spacer is looked up as SS.
  key += padRight(isBlank(lite.spacer) ? "SS" : lite.spacer, 2);
  key += padRight(lite.lowE, 4);
  key += flag(lite.argon);
  key += flag(lite.krypton);
  key += padRight(lite.gridPattern, 2);
  key += 'T';  // Every stock unit has preserve film, whether it was ordered or not.
  key += flag(lite.breather);
  key += flag(lite.tempered);
  for (const Decimal size : {lite.width, lite.height, lite.thickness}) key += str(size, 8, 4);
  key += padRight(lite.strength, 2);
  // An override of N, in either case, is written as blanks, so that it gives the same key as no
  // override.
  key += padRight(sameTextAnyCase(trimmedView(lite.override), "N") ? "" : lite.override, 2);
  key += flag(lite.innerTempered);
  return key;
}

// A row with a blank part number still counts as stock: the answer is then an empty text, not
// nothing.
std::optional<std::string> checkforstockglass(Session& session, const StockLite& lite) {
  const std::string key = stockKey(gigvendor, lite);
  const std::optional<Row> stock = session.reference(ztstkglass::table).find(ztstkglass::COSTING, key);
  if (!stock) return std::nullopt;
  return trim((*stock)[ztstkglass::fpartno]);
}

}  // namespace rvde
