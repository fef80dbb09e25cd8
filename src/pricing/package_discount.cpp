// The discount of package NP holds only while a line has the package's plain glass.

#include "platform/base/text.h"
#include "pricing/line_discount.h"
#include "pricing/series.h"
#include "schema/order_fields.h"
#include "session/open_order.h"

namespace rvde {
namespace {

bool holdsOneOf(const Row& row, const TextField& field, std::string_view codes) {
  return occursInAnyCase(trim(row[field]), codes);
}

/// All that is asked of a sub-unit.
bool hasPackageGlass(const Row& unit) {
  return holdsOneOf(unit, fline, "QARN1 QARN3") && containsAnyCase(unit[fpackname], "NP") &&
         holdsOneOf(unit, fglassty1, "CL P5") &&
         (unit[foperate] <= 0 || holdsOneOf(unit, fglassty2, "CL P5"));
}

bool hasGlassUpgrade(const Row& line) {
  const bool neat = upper(charAt(line[flowe], 4)) == 'N' || containsAnyCase(line[flowe1], "N") ||
                    containsAnyCase(line[flowe2], "N");
  const bool tripleStrength =
      beginsWithAnyCase(trim(line[fglovride1]), "TS") || beginsWithAnyCase(trim(line[fglovride2]), "TS");
  return !holdsOneOf(line, flowe, "270 NO NONE") || line[fkargon] || neat || tripleStrength;
}

bool qualifies(const OpenOrder& order, const Row& line) {
  if (!hasPackageGlass(line) || hasGlassUpgrade(line)) return false;
  if (line[fnumunits] == 0) return true;

  int qualifying = 0;
  for (const Row& unit : order.unitsOf(line)) qualifying += hasPackageGlass(unit) ? 1 : 0;
  return qualifying == line[fnumunits];
}

}  // namespace

Decimal validatenpdiscount(const OpenOrder& order, Row line) {
  if (line[fpackname] != "NP" || line[fdiscadj] != 0 || qualifies(order, line)) return 0;

  // A 3000 line, too, falls back to the dealer's 1000 value.
  const std::optional<Row> dealer = order.dealer();
  const Decimal discount = dealer ? seriesLabelled("1000").dealerValue(*dealer) : Decimal();
  line.set(fdiscount, discount);
  return discount;
}

}  // namespace rvde
