/*
 * Chooses a group code from a line's model and product line, and turns the reference rows whose
 * key begins with such a code into bay configurations. The shelf lookup goes through the same
 * reader with a longer key and takes the centre sizes of the first row as the shelf's width and
 * depth.
 */
#include "geometry/bay_configurations.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/script/expression.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/session.h"

namespace rvde {

bool BayConfiguration::matches(const Row& line) const {
  return jamb == line[fbayjamb] && projection == line[fproject] && angle == line[fbaydegree];
}

std::string setbaygroup(const Row& line) {
  struct BayGroup {
    std::string_view productLine;
    bool box;
    std::string_view code;
  };
  static constexpr BayGroup kGroups[] = {
      {"2000", false, "2000BAY"},   {"SOVR", false, "SOVRBAY"}, {"TEVR", false, "TEVRBAY"},
      {"QARN", false, "QARNBAY"},   {"QAR1", false, "QAR1BAY"}, {"2000", true, "2000BOXBAY"},
      {"TEVR", true, "TEVRBOXBAY"},
  };
  // The box flag and the product line must both fit, and the first entry that does wins. A line
  // "SOVR" with an X in its model has no box entry and so falls through to 2000BAY.
  const bool box = containsAnyCase(line[fmodelno], "X");
  for (const BayGroup& group : kGroups) {
    if (group.box == box && containsAnyCase(line[fline], group.productLine)) return std::string(group.code);
  }
  return "2000BAY";
}

std::vector<BayConfiguration> standardBays(Session& session, std::string_view bayGroup) {
  std::vector<BayConfiguration> bays;
  for (const Row& row : session.reference(rvbayworks::table).rowsBeginning(rvbayworks::SEEKORD, bayGroup)) {
    const auto valueOf = [&](const TextField& expression) {
      return evaluateArithmetic(row[expression], Syntax::ArithmeticWithPowers).value_or(0);
    };
    // Projection and jamb are rounded to the decimals of the order's own fields, because matches()
    // compares them with plain equality. The percent column holds a fraction, so 0.3333 becomes
    // 33.33.
    bays.push_back({.projection = round(val(row[rvbayworks::fproject]), fproject.decimals),
                    .jamb = round(val(row[rvbayworks::fbayjamb]), fbayjamb.decimals),
                    .angle = val(row[rvbayworks::fdegree]).toInt(),
                    .flankerWidth = row[rvbayworks::fhorflank],
                    .flankerHeight = round(valueOf(rvbayworks::fverflank), 4),
                    .centreWidth = round(valueOf(rvbayworks::fhorcenter), 4),
                    .centreHeight = round(valueOf(rvbayworks::fvercenter), 4),
                    .centrePercent = round(valueOf(rvbayworks::fpercent) * 100, 2)});
  }
  return bays;
}

ShelfSize standardShelf(Session& session, const Row& line) {
  const std::string series = beginsWith(line[fline], "2000") ? "2000" : "TEVR";
  // A product line that does not begin with 2000 uses the TEVR shelf.
  const std::vector<BayConfiguration> rows = standardBays(session, series + "SHELF 000000000000000");
  return rows.empty() ? ShelfSize{} : ShelfSize{rows.front().centreWidth, rows.front().centreHeight};
}

}  // namespace rvde
