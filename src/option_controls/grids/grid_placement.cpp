#include "option_controls/grids/grid_placement.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

enum class Lites { Unknown, One, GlassOnly, OverUnder, SideBySide, Three, FourPanelDoor };

struct Placement {
  Lites lites;
  std::string_view code;
  std::string_view caption;

  /// The captions of the bar sets that it uses.
  std::string_view firstSet;
  std::string_view secondSet;
};

// clang-format off
constexpr Placement kPlacements[] = {
    {Lites::One,           "PT", "Fixed",              "Fixed Panel",       ""},
    {Lites::GlassOnly,     "PT", "System Measure",     "Grid Count:",       ""},
    {Lites::GlassOnly,     "CM", "Custom Measure",     "Grid Count:",       ""},
    {Lites::OverUnder,     "TP", "Top Only",           "Top Panel: ",       ""},
    {Lites::OverUnder,     "BP", "Bottom Only",        "",                  "Bottom Panel: "},
    {Lites::OverUnder,     "TB", "Both",               "Top Panel: ",       "Bottom Panel: "},
    {Lites::SideBySide,    "LP", "Left Only",          "Left Panel: ",      ""},
    {Lites::SideBySide,    "RP", "Right Only",         "",                  "Right Panel: "},
    {Lites::SideBySide,    "LR", "Both",               "Left Panel: ",      "Right Panel: "},
    {Lites::Three,         "LS", "Left Sash Only",     "",                  "Left Sash: "},
    {Lites::Three,         "RS", "Right Sash Only",    "",                  "Right Sash: "},
    {Lites::Three,         "CP", "Center Only",        "Center Panel: ",    ""},
    {Lites::Three,         "SE", "Sash Ends Only",     "",                  "Sash Ends: "},
    {Lites::Three,         "CS", "All",                "Center Panel: ",    "Sash Ends: "},
    {Lites::FourPanelDoor, "LP", "Left Panel Only",    "Left Panel: ",      ""},
    {Lites::FourPanelDoor, "RP", "Right Panel Only",   "Right Panel: ",     ""},
    {Lites::FourPanelDoor, "SA", "Center Sashes Only", "",                  "Center Sashes: "},
    {Lites::FourPanelDoor, "PE", "Panel Ends Only",    "Both End Panels: ", ""},
    {Lites::FourPanelDoor, "SP", "All",                "Both End Panels: ", "Center Sashes: "},
};
// clang-format on

/// A garden window by the G that starts its model number; pricing and the option texts ask other fields.
bool startsAsGardenModel(const Row& unit) {
  return beginsWith(unit[fmodelno], "G");
}

Lites litesOf(const Row& unit) {
  const int count = unit[fglass];
  const bool sideBySide = unit[forientn] == "S";
  if (count == 1) return namesIguInCapitals(unit) ? Lites::GlassOnly : Lites::One;
  if (count == 2 && unit[forientn] == "O") return Lites::OverUnder;
  if (count == 2 && sideBySide) return Lites::SideBySide;
  if ((count == 3 && sideBySide) || startsAsGardenModel(unit)) return Lites::Three;
  return count == 4 && sideBySide && unit[fwindows] == 0 ? Lites::FourPanelDoor : Lites::Unknown;
}

/// A code that was left by another model is read as that of the layout it belongs to.
const Placement* storedPlacement(const Row& unit) {
  const Placement* found = nullptr;
  for (const Placement& placement : kPlacements) {
    if (placement.code != unit[fsashgrid]) continue;
    if (found == nullptr || placement.lites == litesOf(unit)) found = &placement;
  }
  return found;
}

}  // namespace

bool hasCustomMeasure(const Row& unit) {
  return namesIguInCapitals(unit) && unit[fsashgrid] == "CM";
}

bool hasValance(const Row& unit) {
  return sameAsOneOf(unit[fgridpattn], {"VA", "DV"});
}

bool hangsFromHead(const Row& unit) {
  return hasValance(unit) || sameAsOneOf(unit[fgridpattn], {"2V", "4V"});
}

ChoiceList placementsFor(const Row& unit) {
  const Lites lites = litesOf(unit);
  ChoiceList choices;
  for (const Placement& placement : kPlacements) {
    if (placement.lites == lites)
      choices.push_back({std::string(placement.caption), std::string(placement.code)});
  }
  return choices;
}

std::optional<int> placementPosition(const Row& unit) {
  // Only glass alone is measured by hand, so its code left on another model shows no entry.
  if (unit[fsashgrid] == "CM" && !namesIguInCapitals(unit)) return std::nullopt;
  const Placement* stored = storedPlacement(unit);
  if (stored == nullptr) return std::nullopt;
  return static_cast<int>(stored - std::ranges::find(kPlacements, stored->lites, &Placement::lites));
}

std::string_view placementOfEntry(const Row& unit, int entry) {
  if (entry < 1 || entry > 5) return "";
  const int lites = unit[fglass];
  const bool threeSideBySide = lites == 3 && unit[forientn] == "S";
  struct Layout {
    bool fits;
    std::array<std::string_view, 5> codes;
  };
  // Settles: the layouts are tried in this order and the first with a code for the entry gives it, so a
  // garden model of four lites on a door's kind takes the sash ends and all lites of three lites, not a
  // door's panel ends and all panels. The placement list's own rule gives the code; that the grid prompts
  // place bar rows for those codes only below four lites, and that the bar counts' table names the panel
  // codes for any four lites without windows, does not change it.
  const Layout layouts[] = {
      {lites == 2 && unit[forientn] == "O", {"TP", "BP", "TB", "SE", "CS"}},
      {lites == 2 && unit[forientn] == "S", {"LP", "RP", "LR", "SE", "CS"}},
      {threeSideBySide || startsAsGardenModel(unit), {"LS", "RS", threeSideBySide ? "CP" : "", "SE", "CS"}},
      {lites == 4 && unit[fwindows] == 0, {"LP", "RP", "SA", "PE", "SP"}},
      {lites == 1, {"PT", namesIguInCapitals(unit) ? "CM" : "", "", "SE", "CS"}},
  };
  for (const Layout& layout : layouts) {
    const std::string_view code = layout.codes[static_cast<std::size_t>(entry - 1)];
    if (layout.fits && !code.empty()) return code;
  }
  return "";
}

std::string_view usualPlacement(const Row& unit) {
  switch (litesOf(unit)) {
    case Lites::One:
    case Lites::GlassOnly:
      return startsAsGardenModel(unit) ? "CS" : "PT";
    case Lites::OverUnder:
      return "TB";
    case Lites::SideBySide:
      return "LR";
    case Lites::Three:
      return "CS";
    case Lites::FourPanelDoor:
      return "SP";
    case Lites::Unknown:
      break;
  }
  return "";
}

std::string_view barSetCaption(const Row& unit, int set) {
  const Placement* placement = storedPlacement(unit);
  if (placement == nullptr) return "";
  const bool fourPanelDoor = unit[fglass] == 4 && unit[fwindows] == 0;
  if (placement->lites == Lites::FourPanelDoor ? !fourPanelDoor : unit[fglass] >= 4) return "";
  if (set == 1) return placement->firstSet;

  // A valance hangs from the head of the window, so the lower lite has none.
  // Settles: the table of bar rows by placement governs over the steps that place the rows, which take a
  // row standing from before away only for an uncounted grid: with a valance over/under, grids in the bottom
  // lite keep no row and grids in both keep only the top one, so a bottom row that was there goes too.
  return placement->lites == Lites::OverUnder && hasValance(unit) ? "" : placement->secondSet;
}

void clearBarCounts(Row& unit) {
  for (const IntegerField& bars : {fvergrid1, fhorgrid1, fvergrid2, fhorgrid2}) unit.set(bars, 0);
  unit.set(fgridcount, 0);
}

}  // namespace rvde
