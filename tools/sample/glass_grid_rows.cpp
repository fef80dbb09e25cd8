#include <fmt/core.h>

#include "sample/catalogue_rows.h"
#include "sample/text_table.h"
#include "schema/glass_tables.h"

namespace rvde::sample {
namespace {

// The columns of glass_types.txt and glass_coatings.txt that the grid does not have.
constexpr IntegerField kThinnest{"thinnest", 2};
constexpr IntegerField kPanes{"panes", 1};
constexpr NumberField kCost{"cost", 6, 2};

constexpr int kStrengths[] = {22, 28, 30, 31, 39, 47, 57};

/// Three-millimetre glass is 30 when annealed and 31 when tempered, and nothing thinner can be tempered.
constexpr int kThinnestTempered = 31;
constexpr Decimal kTempering = 2;
constexpr Decimal kNotMade = -1;

bool goTogether(const Row& glass, const Row& coating) {
  const std::string onlyOn = coating[igagrid::fglassty];
  return onlyOn.empty() ? glass[igagrid::fprompt] == "G" : onlyOn == glass[igagrid::fglassty];
}

/// Each glass type is listed once, uncoated, and each coating once, on clear glass. Valtis glass is listed
/// with the coatings, in its Neat form only.
std::string_view listedAs(const Row& glass, const Row& coating) {
  if (coating[igagrid::flowe] == "NO") return "G";
  const bool isValtisNeat = glass[igagrid::fprompt].empty() && coating[igagrid::flowe].ends_with('N');
  return glass[igagrid::fglassty] == "CL" || isValtisNeat ? "L" : "";
}

void setCosts(Row& row, Decimal extra, int thinnest) {
  for (const int strength : kStrengths) {
    const Decimal cost = extra + Decimal(strength) / 10;
    const bool madeAnnealed = strength >= thinnest && strength != kThinnestTempered;
    const bool madeTempered = strength >= thinnest && strength >= kThinnestTempered;
    row.setValue(fmt::format("f{}", strength), madeAnnealed ? cost : kNotMade);
    row.setValue(fmt::format("ft{}", strength), madeTempered ? cost + kTempering : kNotMade);
  }
  row.set(igagrid::f2230, extra + 2.6);
  row.set(igagrid::f2830, extra + 2.9);
  row.set(igagrid::f3039, extra + 3.5);
  row.set(igagrid::fsfbreak, 30);
  row.set(igagrid::fxpercnt, 0.10);
  row.set(igagrid::fsfbreak2, 50);
  row.set(igagrid::fxpercnt2, 0.25);
}

Row gridRow(const Layout& layout, const Row& glass, const Row& coating) {
  Row row = coating.copyAs(layout);
  row.copyFieldsFrom(glass);
  row.set(igagrid::fmanuf, "CARDINAL");
  row.set(igagrid::fprompt, listedAs(glass, coating));
  setCosts(row, glass[kCost] + coating[kCost], glass[kThinnest]);
  return row;
}

}  // namespace

std::vector<Row> glassGridRows(int panes) {
  using namespace igagrid;
  const std::vector<Row> glassTypes =
      sampleRows("glass_types", {fglassty, fglassnm, fprompt, finclpkg, kThinnest, kCost});
  const std::vector<Row> coatings = sampleRows("glass_coatings", {kPanes, flowe, flowenm, fglassty, kCost});

  const Layout layout = table.layout();
  std::vector<Row> rows;
  for (const Row& glass : glassTypes) {
    for (const Row& coating : coatings) {
      if (coating[kPanes] == panes && goTogether(glass, coating))
        rows.push_back(gridRow(layout, glass, coating));
    }
  }
  return rows;
}

}  // namespace rvde::sample
