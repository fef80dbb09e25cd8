#include "packages/keldrowan_packages.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde {
namespace {

/// Marks a field that a package leaves as it is.
constexpr std::string_view kKept = "-";

enum class Flag { Kept, Off, On };

struct KeldrowanValues {
  /// The colour last chosen, or this where none was; kKept on a door, whose colour has a rule of its own.
  std::string_view colour;
  std::string_view foam;
  std::string_view spacer;
  std::string_view flange;
  std::string_view stiffener;
  std::string_view removedFin;
  std::string_view upgrade1;
  /// Written only on a window that opens, as lite 2's glass is.
  std::string_view upgrade2;
  Flag keyedLock;
  std::string_view lockType;
  std::string_view screen;
  Flag rollers;
  std::string_view strength;
  /// A door in black is made in white.
  bool whiteForBlack = false;
};

constexpr KeldrowanValues kStripWindow{"WH", "F",        "SS",  "T", "S",        kKept, "",
                                       "",   Flag::Kept, "CM1", "R", Flag::Kept, "22"};
constexpr KeldrowanValues kStripDoor{kKept, "F",       "SS", "F", kKept,     "T", "",
                                     "",    Flag::Off, "",   "R", Flag::Off, "31"};
constexpr KeldrowanValues kCplusWindow{"BC", "T",        "BK",  "T", "G",        kKept, "TS",
                                       "TS", Flag::Kept, "CM1", "L", Flag::Kept, "30"};
constexpr KeldrowanValues kCplusDoor{kKept, "T",       "BK", "F", kKept,    "T",  "",
                                     "",    Flag::Off, "",   "W", Flag::On, "31", true};

bool isSingleWindow(const Row& line) {
  return line[fwindows] == 1 && beginsWithOneOf(line[fmodelno], {"30", "31", "32", "33", "34", "35"});
}

bool isDoor(const Row& line) {
  return line[fwindows] == 0 && beginsWith(line[fmodelno], "38");
}

const KeldrowanValues* valuesFor(std::string_view action, const Row& line) {
  const bool window = isSingleWindow(line);
  if (!window && !isDoor(line)) return nullptr;
  if (beginsWithAnyCase(action, "STRIP_PACKAGE")) return window ? &kStripWindow : &kStripDoor;
  if (beginsWithAnyCase(action, "CPLUS_PACKAGE")) return window ? &kCplusWindow : &kCplusDoor;
  return nullptr;
}

void setUnlessKept(Row& row, const TextField& field, std::string_view value) {
  if (value != kKept) row.set(field, value);
}

void setFlag(Row& row, const LogicalField& field, Flag flag) {
  if (flag != Flag::Kept) row.set(field, flag == Flag::On);
}

void takeColour(const OpenOrder& order, Row& line, const KeldrowanValues& values) {
  if (values.colour == kKept) {
    // Settles: frame colour codes are case significant ("bk" is not "BK"), as the pricing of frame colours
    // keeps them, so this colour is matched with its case where the package's other codes are read in any
    // case.
    if (values.whiteForBlack && line[fcolor] == "BC") line.set(fcolor, "WH");
    return;
  }
  const std::string chosen = trim(order.lastChosen().text("fcolor"));
  line.set(fcolor, chosen.empty() ? values.colour : std::string_view(chosen));
}

void takeClearGlass(Row& line, bool opens) {
  line.set(fglassty1, "CL");
  line.set(fgldesc1, "CLEAR");
  if (!opens) return;
  line.set(fglassty2, "CL");
  line.set(fgldesc2, "CLEAR");
}

void writeValues(const OpenOrder& order, Row& line, const KeldrowanValues& values) {
  const bool opens = line[foperate] > 0;
  takeColour(order, line, values);
  line.set(ffoam, values.foam);
  line.set(fglspacer, values.spacer);
  line.set(fsflange, values.flange);
  setUnlessKept(line, fmfstiff, values.stiffener);
  setUnlessKept(line, frfin, values.removedFin);
  line.set(fglovride1, values.upgrade1);
  if (opens) line.set(fglovride2, values.upgrade2);
  takeClearGlass(line, opens);
  line.set(flowe, "366");
  line.setBlank(flowe1);
  line.setBlank(flowe2);
  setFlag(line, fkeylock, values.keyedLock);
  line.set(flcktyp, values.lockType);
  line.set(fscreen, values.screen);
  line.set(fscreensiz, "H");
  setFlag(line, fuscrnroll, values.rollers);
  line.set(fglstr, values.strength);
}

}  // namespace

void postspecialglasspackage_keldrowan(const OpenOrder& order, Row& line, std::string_view action) {
  if (const KeldrowanValues* values = valuesFor(action, line)) writeValues(order, line, *values);
}

}  // namespace rvde
