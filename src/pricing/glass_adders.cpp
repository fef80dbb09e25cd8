/*
 * Prices special glass, coloured spacers and blinds for a unit. Some kinds cost a share of a book
 * price, where a single lite is the whole and one of two lites a half; others go by the square
 * foot, and the spacer is a percentage of a base price. For laminated and obscure glass,
 * shareOfGlassTypes works the share out across all panels. Each adder checks for itself whether
 * the unit has its kind of glass or option.
 */
#include "pricing/glass_adders.h"

#include <algorithm>

#include "geometry/lites.h"
#include "geometry/pane_specs.h"
#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/order_fields.h"
#include "schema/price_book.h"

namespace rvde::pricing {
namespace {

constexpr Decimal kHalf = 0.5;
constexpr Decimal kColouredSpacerRate = 0.05;
constexpr Decimal kHeavyLaminateFactor = 1.5;

constexpr struct {
  std::string_view code;
  std::string_view name;
} kSpacerColours[] = {{"GR", "Gray"}, {"BK", "Black"}, {"DZ", "Dark Bronze"}, {"LZ", "Light Bronze"}};

constexpr struct {
  // A row applies when the type and at least one pane match, so a type may have several rows. SC
  // glass with a 57-SC pane passes over the 39-SC row and costs 24.15 a square foot.
  std::string_view type;
  std::string_view pane;
  Decimal perSquareFoot;
  std::string_view name;
} kSpecialtyGlasses[] = {
    {"SR", "39-SR", 25.70, "3.9 Seedy Reemy Glass"},
    {"SC", "39-SC", 19.48, "3.9 Solar Cool Bronze Glass"},
    {"SC", "57-SC", 24.15, "5.7 Solar Cool Bronze Glass"},
    {"SG", "57-SG", 24.15, "5.7 Solar Cool Grey Glass"},
    {"GL", "57-GL", 22.73, "5.7 Graylite2 Glass"},
};

/// Sound glass is a 3.9 mm pane outside of a 3 mm one.
bool areSoundPanes(const std::string& outside, const std::string& inside) {
  // The order counts: the same panes the other way round do not qualify, nor does a spec that
  // cannot be read.
  const std::optional<PaneSpec> outer = PaneSpec::read(outside);
  const std::optional<PaneSpec> inner = PaneSpec::read(inside);
  return outer && inner && outer->strength == 39 && (inner->strength == 30 || inner->strength == 31);
}

void addSpecialtyLite(PricingRun& run, const Row& panel, const LiteFields& lite, Decimal area) {
  const std::string type = trim(panel[lite.glassType]);
  for (const auto& glass : kSpecialtyGlasses) {
    if (type != glass.type) continue;
    if (!containsAnyCase(panel[lite.outerPane], glass.pane) &&
        !containsAnyCase(panel[lite.innerPane], glass.pane)) {
      continue;
    }
    // Leaves at the first match, so a lite is charged once even if both panes are listed. The
    // amount is passed with the panel's quantity: 10 SF at 24.15 is 241.50.
    return run.charge(
        fmt::format("{} ( {} x {} )", glass.name, trimmedStr(area, 7, 2), glass.perSquareFoot.text(4)),
        panel[fqty], roundToCents(area * glass.perSquareFoot));
  }
}

Decimal blindPricePerSquareFoot(const Row& line) {
  const std::string lowe = trim(line[flowe]);
  // Valtis glass is settled first, by low-E codes of its own; of the other types only CL has a
  // price. A result of 0 makes addBlinds charge nothing.
  if (isValtisGlass(line[fglassty1])) return lowe == "366N" ? 104.94 : lowe == "270N" ? 97.89 : 0.00;
  if (line[fglassty1] != "CL") return 0;
  if (lowe == "366") return 84.12;
  if (lowe == "270") return 76.17;
  // Far above its neighbours, but it is the price that orders without low-E are billed at.
  return lowe.empty() || codeIn(lowe, "NO") ? 566.75 : 0.00;
}

}  // namespace

Share shareOfGlassTypes(const WorkingUnit& unit, std::string_view types) {
  // `whole` starts at 0 because the loop counts the panels into it. Two panels of two lites with
  // three listed lites between them give 1.5 of 2, or 75 percent.
  Share share{.whole = 0};
  for (const Row& panel : unit.panels()) {
    share.whole += 1;
    if (codeIn(panel[fglassty1], types) && panel[fglass] > 0) share.part += panel[fglass] == 1 ? 1 : kHalf;
    // This does not look at the number of lites, so a single lite with both types listed reaches
    // 1.5. The cap at the end keeps such a share to the whole.
    if (codeIn(panel[fglassty2], types)) share.part += kHalf;
  }
  return share.atMostAll();
}

void addSoundGlass(WorkingUnit& unit, const BookEntry& entry) {
  const bool fixedChosen = unit[fglovride1] == "TS";
  const bool ventChosen = unit[fglovride2] == "TS";
  if (!fixedChosen && !ventChosen) return;

  // In this case the panes are not inspected, and the vent's half is counted even if only the
  // fixed lite was chosen.
  const bool allPanels = fixedChosen && unit[ftbar] && unit[fnumunits] > 0;
  Decimal share;
  if (allPanels || (fixedChosen && unit[fglass] > 0 && areSoundPanes(unit[fglselecta], unit[fglselect1]))) {
    // A fixed lite counts as the whole when it is alone and as a half beside another. At a price
    // of 120, two sound lites cost 120 and the vent alone 60.
    share += unit.run.line[fglass] > 1 ? kHalf : 1;
  }
  if (allPanels || (ventChosen && unit[fglass] > 1 && areSoundPanes(unit[fglselectb], unit[fglselect2]))) {
    share += kHalf;
  }
  const Decimal price = entry.prices[pricebook::fprtdgl];
  unit.charge(fmt::format("Sound Glass - ( {} x {} )", price.text(4), share.text(2)),
              roundToCents(price * share));
}

void addColouredSpacer(WorkingUnit& unit, const BasePrices& base) {
  const std::string spacer = unit[fglspacer];
  for (const auto& colour : kSpacerColours) {
    if (spacer != colour.code) continue;
    // Five percent of the base price, so 640.00 gives 32.00. A spacer that is not in the table
    // adds nothing.
    const Decimal amount = roundToCents(base.forSpacer * kColouredSpacerRate);
    unit.charge(fmt::format("{} Spacer ( Adobe Book List Price: {} x .05 = {} )", colour.name,
                            trimmedStr(base.forSpacer, 7, 2), trimmedStr(amount, 7, 2)),
                amount);
  }
}

void addLaminatedGlass(WorkingUnit& unit, const BookEntry& entry) {
  const Share share = shareOfGlassTypes(unit, "LM,L9");
  if (share.part == 0) return;

  const auto panels = unit.panels();
  const bool heavy = std::any_of(panels.begin(), panels.end(), [](const Row& panel) {
    return panel[fglassty1] == "L9" || panel[fglassty2] == "L9";
  });
  // One L9 lite raises the price for all the laminated glass of the unit. With a book price of 200
  // and one L9 lite of two, 300 x 50% = 150 is charged.
  const Decimal price = entry.prices[pricebook::fprlelam] * (heavy ? kHeavyLaminateFactor : 1);
  unit.charge(fmt::format("Laminated Glass IGU's ( {} x {}% )", trimmedStr(price, 7, 2),
                          trimmedStr(share.of(100), 7, 2)),
              share.of(price));
  // The adjustment is given the full price, not the share that was charged above.
  unit.run.price += unit.priceadjustment("fglassty1", price);
}

void addValtisGlass(WorkingUnit& unit, const BookEntry& entry) {
  const bool fixed = isValtisGlass(unit[fglassty1]);
  const bool vent = isValtisGlass(unit[fglassty2]);
  if (entry.fromPackageBook || (!fixed && !vent)) return;

  const Decimal price = entry.prices[pricebook::fpri81le];
  // The full price is due when both lites are Valtis or the only lite is. Otherwise half is
  // charged, so 300 becomes 150.
  if (fixed && (vent || unit[fglass] == 1)) return unit.charge("Valtis Glass", price);
  unit.charge(
      fmt::format("Valtis Glass - {} Only ( {} / 2 )", fixed ? "Fixed" : "Vent", trimmedStr(price, 7, 2)),
      price / 2);
}

void addObscureGlass(WorkingUnit& unit, const BookEntry& entry) {
  const Share share = shareOfGlassTypes(unit, "DF,SE,RN,CR,RD,GC,BR,GR,GN,AZ,BL");
  if (share.part == 0) return;

  const Decimal price = entry.prices[pricebook::fprsobc];
  // Only the share is charged: one listed lite of two at a price of 80 costs 40.
  unit.charge(fmt::format("Special Obscure Glass ( {} x {} )", trimmedStr(price, 7, 2),
                          trimmedStr(share.value(), 4, 2)),
              share.of(price));
  unit.run.price += unit.priceadjustment("fglassty1", price);
}

void addSpecialtyGlass(WorkingUnit& unit) {
  for (const Row& panel : unit.panels()) {
    if (panel[fglass] > 0)
      addSpecialtyLite(unit.run, panel, fieldsOf(Lite::Fixed), squareFeet(panel[fglsqinch1]));
    if (panel[fglass] > 1) {
      // The vent's area is multiplied by the number that operate, so 4 SF with two vents is priced
      // as 8.
      addSpecialtyLite(unit.run, panel, fieldsOf(Lite::Vent),
                       squareFeet(panel[fglsqinch2]) * panel[foperate]);
    }
  }
}

void addBlinds(WorkingUnit& unit) {
  // The blind and glass codes come from the order line, but the area below is that of the unit's
  // own glass.
  const Row& line = unit.run.line;
  if (!sameAsOneOf(line[fblind], {"W", "A", "B", "E"})) return;
  const Decimal price = blindPricePerSquareFoot(line);
  if (price == 0) return;

  const Decimal area = squareFeet(glassArea(unit.copy));
  unit.charge(fmt::format("Interior Blinds ( {} SF x {} Price per SF )", area.text(2), price.text(2)),
              roundToCents(price * area));
}

}  // namespace rvde::pricing
