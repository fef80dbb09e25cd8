/*
 * Looks up coatings for single lites in the igagrid table, and turns triple-glazed coatings into
 * dual ones by a fixed list of beginnings.
 */
#include "packages/lite_coatings.h"

#include "platform/base/text.h"
#include "schema/glass_tables.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

/// Nothing leaves the lite's coating as it is.
std::optional<std::string> liteCoating(const Table& grid, const std::string& glassType,
                                       const std::string& code) {
  // A hit means that the glass comes with this coating. Only the four types listed then carry it
  // on the lite; for others the empty text blanks the lite's coating, unlike nullopt, which leaves
  // it.
  if (grid.find(igagrid::TYPE_LOWE, glassType + code)) {
    return sameAsOneOf(glassType, {"42", "DF", "RD", "RN"}) ? code : "";
  }
  for (const Row& glass : grid.rowsWith(igagrid::FGLASSTY, glassType)) {
    if (occursIn(code, glass[igagrid::fsub_for]))
      return glass[igagrid::flowe] + (contains(code, "N") ? "N" : "");
  }
  return std::nullopt;
}

struct DualCoating {
  std::string_view tripleBegins;
  std::string_view dual;
  bool comesInNeat;
};

// The first match wins, so "I87", "I84" and "I85" must stand before "I", or I84 would give 366
// instead of 340.
constexpr DualCoating kDualCoatings[] = {
    {"3", "366", true},   {"2", "270", true},   {"1", "180", false},
    {"A", "272", false},  {"B", "340", false},  {"I87", "270", true},
    {"I84", "340", true}, {"I85", "452", true}, {"I", "366", true},
};

}  // namespace

void updatelowe(const Session& session, Row& row, std::string_view code) {
  if (isBlank(code) || row[fglass] <= 0 || contains(row[fmodelno], "LITE")) return;
  if (beginsWith(row[flowe], "NO")) {
    row.setBlank(flowe1);
    row.setBlank(flowe2);
    return;
  }
  // The table is searched without the final N: 366N is looked up as 366.
  std::string plain = trim(code);
  if (plain.ends_with('N')) plain.pop_back();

  const auto coat = [&](const TextField& glassType, const TextField& coating) {
    const auto own = liteCoating(session.reference(igagrid::table), row.padded(glassType), plain);
    if (own) row.set(coating, *own);
  };
  coat(fglassty1, flowe1);
  if (row[fglass] > 1) coat(fglassty2, flowe2);
}

std::string comconvertlowe(int lites, std::string_view code) {
  if (lites != 0) return "";
  const bool neat = trimmedView(code).ends_with('N');
  for (const DualCoating& coating : kDualCoatings) {
    if (!beginsWith(code, coating.tripleBegins)) continue;
    if (!neat) return std::string(coating.dual);
    // A code beginning with 3 and ending in N gives "366N"; one beginning with A and ending in N
    // gives nothing, as 272 has no such form.
    return coating.comesInNeat ? std::string(coating.dual) + "N" : "";
  }
  return "";
}

}  // namespace rvde
