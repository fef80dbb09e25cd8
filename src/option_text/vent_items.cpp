/*
 * Puts the opening sashes of one unit into words: which side vents or hinges, how far it opens,
 * and what stops or locks it. Each function reads codes or flags from the unit's row in the
 * Description it is given and adds at most one item to that same text. The Description picks the
 * column of the phrase, so the wordings differ while the decision stays here. A row whose code or
 * flag does not fit adds nothing, and no function depends on another having run.
 */
#include "option_text/vent_items.h"

#include "geometry/size_notation.h"
#include "session/open_order.h"
#include "session/settings.h"

namespace rvde::option_text {
namespace {

constexpr AccountList kWindowPlungerDealers{"gwindowplungerdealers"};

/// The first row that fits holds. X is a panel that slides, and O a fixed one.
struct VentSide {
  std::string_view side;
  int lites;

  /// What the model's number or class begins with; "" fits all.
  std::string_view model;
  std::string_view modelClass;
  Phrase phrase;
};

// clang-format off
constexpr VentSide kVentSides[] = {
    {"R", 1, "",     "SPECIAL", {"Right Long Leg",                 "R-LONG LEG"}},
    {"R", 1, "",     "",        {"Right Side Hinge",               "R-HINGE", "Hinge Right"}},
    {"R", 2, "",     "",        {"Right Side Vent (OX)",           "OX",      "Vent Right (OX)"}},
    {"R", 3, "6832", "",        {"Right Side Vents (OXX)",         "O/XX",    "Vent Right (O/OX)"}},
    {"R", 3, "",     "",        {"Right Side Vent (OOX)",          "O/OX",    "Vent Right (O/OX)"}},
    {"R", 4, "6843", "",        {"Right Side Vents (OXXX)",        "O/XXX",   ""}},
    {"1", 3, "",     "",        {"Vent Center (OXO) Slides Left",  "OX/O",    "Vent Center  (OX/O) Slides Left"}},
    {"2", 3, "",     "",        {"Vent Center (OXO) Slides Right", "O/XO",    "Vent Center  (O/XO) Slides Right"}},
    {"L", 1, "",     "SPECIAL", {"Left Long Leg",                  "L-LONG LEG"}},
    {"L", 1, "",     "",        {"Left Side Hinge",                "L-HINGE", "Hinge Left"}},
    {"L", 2, "",     "",        {"Left Side Vent (XO)",            "XO",      "Vent Left (XO)"}},
    {"L", 3, "6832", "",        {"Left Side Vents (XXO)",          "XX/O",    "Vent Left (XO/O)"}},
    {"L", 3, "",     "",        {"Left Side Vent (XOO)",           "XO/O",    "Vent Left (XO/O)"}},
    {"L", 4, "6843", "",        {"Left Side Vents (XXXO)",         "XXX/O",   ""}},
};

// Only the "S" phrases have a place for a size. The last column of "2" and "3" begins with a blank
// that belongs to the text.
constexpr Term kVentOpenings[] = {
    {"S", {"{} inch Vent Opening", "{}IN VENT OPNG",  "{}\" Vent Opening"}},
    {"2", {"1/2 Vent Opening",     "HALF VENT OPNG",  kSame, " 1/2 Vent Openning"}},
    {"3", {"1/3 Vent Opening",     "THIRD VENT OPNG", kSame, " 1/3 Vent Openning"}},
};

constexpr Term kVentStops[] = {
    {"T", {"Vent Stops",   "VENT STPS"}},
    {"H", {"Plunge Locks", "PLNG LCKS"}},
    {"S", {"WOCD Locks",   "WOCD LCKS"}},
};

constexpr Phrase kEgressHinge  {"Egress Hinge",   "EGRESS HINGE"};
// The plant's stars and leading blank are part of the words.
constexpr Phrase kVentilatorBar{"Ventilator Bar", " ** VENT BAR **", "Vent Bar"};
constexpr Phrase kWindowPlunger{"Window Plunger", " ** WIN PLUNGER **"};
// clang-format on

}  // namespace

// Side and lite count must match exactly, while model and class need only begin as the row says.
void ventSide(Description& text) {
  const std::string side = text.unit[fventopn];
  const std::string model = text.unit[fmodelno];
  const int lites = text.unit[fglass];
  // Order matters: a row with a model or class must stand before the open one for the same side
  // and lites. For "R" with 3 lites, a model beginning "6832" stops at "O/XX" for the plant, and
  // other models go on to "O/OX". With 4 lites there is no open row, so a model not beginning
  // "6843" gets no item.
  for (const VentSide& vent : kVentSides) {
    if (vent.side != side || vent.lites != lites) continue;
    if (beginsWith(model, vent.model) && text.modelClassBeginsWith(vent.modelClass)) {
      return text.add(vent.phrase);
    }
  }
}

void egressHinge(Description& text) {
  if (text.unit[fhardware]) text.add(kEgressHinge);
}

void ventOpening(Description& text) {
  const Phrase* opening = phraseOf(kVentOpenings, text.unit[fopening]);
  // The size is passed for each code found, but shows only where the phrase has "{}".
  if (opening) text.add(*opening, comtofraction(text.unit[fspcsize]));
}

void ventStops(Description& text) {
  text.add(kVentStops, text.unit[fvstop]);
}

void plungeLock(Description& text) {
  if (text.unit[fplunglock] && text.isOneUnit()) text.add("Plunge Lock");
}

void ventilatorBar(Description& text) {
  if (text.unit[fvntl]) text.add(kVentilatorBar);
}

void windowPlunger(Description& text) {
  // Trimmed first, so that blanks around the number cannot shift the position tested.
  if (charAt(trim(text.unit[fmodelno]), 2) != '1') return;
  // The plant goes by the dealer that the unit's batch is booked to, before the order's: the order may have
  // gone to another dealer since. A blank one is nobody's.
  const std::string dealer = text.batchDealer.value_or(text.order.dealerNumber());
  // The order's dealer stands in only when no batch dealer is set at all; a blank batch dealer is
  // still the one looked up.
  if (text.session.settings().occursInList(kWindowPlungerDealers, dealer)) text.add(kWindowPlunger);
}

}  // namespace rvde::option_text
