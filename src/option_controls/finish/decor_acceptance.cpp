/*
 * Stores a chosen decor on a row and carries it through to the screen, crank and lock colours, on
 * the line first and then on its units. acceptDecor writes the paint codes, then lets a Painter
 * either paint the row or, where it does not count as painted, strip it. One screen colour is
 * settled for the whole line, while hardware is worked out for each record from wood, crank, lock
 * type and paint. The pull rail is dealt with after that, because it depends on the screen colour
 * just set.
 */
#include "option_controls/finish/decor_acceptance.h"

#include <fmt/core.h>

#include "orders/fixed_units.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr const char* kVerifyHardware =
    "Default Lock/Hardware colors can change when selecting Decor Options.\r\rYou should verify your Lock or "
    "Hardware colors after making any changes in the \"Decor\" option.";

constexpr const char* kNoPullRail =
    "Non-factory painted Bronze and Black screens are not available with a pull rail.\r\rIf you have "
    "selected "
    "a screen frame with a pull rail, and then the non-factory painted color Black or Bronze screen, it will "
    "be changed to a standard screen frame without a pull rail.\r\r";

bool operates(const Row& unit) {
  return unit[foperate] > 0;
}

/// A casement or awning that opens.
bool hasCrank(const Row& unit) {
  // Positions count from 1, so a model beginning 34 gives "4" here. A fixed unit of such a model
  // has no crank and follows the lock rules instead.
  return operates(unit) && occursIn(charsAt(unit[fmodelno], 2, 1), "45");
}

class Painter {
 public:
  Painter(const OpenOrder& order, Row& line, ChosenDecor decor)
      : order_(order), line_(line), decor_(std::move(decor)), wood_(FinishCodes::of(line).isWoodInside()) {}

  void paint() {
    if (isBlank(decor_.screen)) matchScreenToPaint();
    // A line with units is judged by its units through tbarmullnonoperate, not by its own
    // foperate. Without a screen, fscreenclr keeps its old value.
    const bool hasScreen =
        line_[fnumunits] > 0 ? !tbarmullnonoperate(order_.tables(), line_) : operates(line_);
    if (hasScreen) line_.set(fscreenclr, decor_.screen);
    matchLineHardware();
    if (line_[fnumunits] > 0) paintUnits();
  }

  void strip() {
    order_.lastChosen().set("fscreenclr", "");
    stripFittings(line_);
    for (Row& unit : order_.unitsOf(line_)) {
      // Units copy the line's faccy as setDecor left it, so both hold the same unpainted code.
      unit.set(faccy, line_[faccy]);
      stripFittings(unit);
    }
  }

 private:
  void paintUnits() const {
    for (Row& unit : order_.unitsOf(line_)) {
      setDecor(unit, decor_.outside + decor_.inside);
      // The screen colour is shared, but a fixed unit gets an empty one even when its neighbours
      // have screens.
      unit.set(fscreenclr, operates(unit) ? decor_.screen : "");
      matchUnitHardware(unit);
    }
  }

  static void stripFittings(Row& unit) {
    unit.set(fscreenclr, "");
    if (unit[fwindows] != 0 && hasCrank(unit)) unit.set(fcaclr, "CO");
  }

  // Also records the colour as last chosen. Units come after the line, so the last unit to choose
  // a field decides what is remembered for it.
  void choose(Row& unit, const TextField& field, const std::string& colour) const {
    unit.set(field, colour);
    order_.lastChosen().set(field.name(), colour);
  }

  /// A crank window's screen is on the inside, so it is not painted like the outside.
  void matchScreenToPaint() {
    // Tested before the crank, so a crank window painted BK still gets KS. One painted outside
    // these two groups returns early with the screen empty and lastChosen untouched.
    if (sameAsOneOf(decor_.outside, {"BK", "bk", "BC"})) {
      decor_.screen = "KS";
    } else if (sameAsOneOf(decor_.outside, {"MV", "BZ", "mv", "bz"})) {
      decor_.screen = "ZS";
    } else if (hasCrank(line_)) {
      return;
    } else {
      decor_.screen = decor_.outside;
    }
    order_.lastChosen().set("fscreenclr", decor_.screen);
  }

  void matchHandleToWood(Row& door) const {
    // BD is the one handle colour that survives a wood inside; all others become BN.
    if (door[flckclr] != "BD") choose(door, flckclr, "BN");
  }

  static std::string metalLockOf(const Row& unit) { return unit[flckclr] == "BC" ? "BC" : "BZ"; }

  void matchLineHardware() {
    if (wood_ && line_[fwindows] == 0) return matchHandleToWood(line_);
    if (hasCrank(line_)) return choose(line_, fcaclr, lineCrankColour());
    // A line that does not operate gets its own lock colour back, so only lastChosen can change.
    choose(line_, flckclr, operates(line_) ? lineLockColour() : line_[flckclr]);
  }

  std::string lineCrankColour() const {
    if (wood_) return "BZ";
    // Black inside on a WH or AD frame keeps a CH crank and turns any other into BK. The same
    // paint on another frame gives CO.
    const bool blackOnLightFrame = sameAsOneOf(decor_.inside, {"BK", "bk", "BC", "bc"}) &&
                                   sameAsOneOf(upper(line_[fcolor]), {"WH", "AD"});
    if (!blackOnLightFrame) return "CO";
    return line_[fcaclr] == "CH" ? "CH" : "BK";
  }

  std::string lineLockColour() {
    // A lock type beginning CM rules out metal even on a TEVR4 line. Without inside paint the
    // metal rule does not apply, and the door or CO rule decides.
    const bool takesMetal = (beginsWith(line_[fline], "TEVR4") || beginsWith(line_[flcktyp], "AN")) &&
                            !beginsWith(line_[flcktyp], "CM");
    if (takesMetal && isPaint(decor_.inside)) return metalLockOf(line_);
    return isDoorModel(line_[fmodelno]) ? doorHandleColour() : "CO";
  }

  // The order of the tests matters. Outside bk with inside NO gives BW on a WH frame and BA on AD;
  // outside mv there gives BD, and BZ falls through to BN. Only BD and BN force a keyed lock.
  std::string doorHandleColour() {
    const std::string frame = upper(line_[fcolor]);
    if (sameAsOneOf(decor_.outside + decor_.inside, {"BCBC", "bkbk", "BKBK"})) return "BK";
    if (!sameAsOneOf(upper(decor_.inside), {"--", "NN", "NO", "NE"})) return "CO";

    if (sameAsOneOf(frame, {"WH", "AD"})) {
      if (sameAsOneOf(decor_.outside, {"bk", "BC"})) return frame == "WH" ? "BW" : "BA";
      if (decor_.outside == "mv") return keyedHandle("BD", "Bronze");
    }
    return sameAsOneOf(upper(decor_.outside), {"--", "NN", "NO"}) ? "CO"
                                                                  : keyedHandle("BN", "Brushed Chrome");
  }

  std::string keyedHandle(std::string colour, std::string_view name) {
    // A lock that is already keyed needs no message. Otherwise this sets fkeylock on the line, so
    // asking for the colour has a side effect; nothing here resets it later.
    if (line_[fkeylock]) return colour;
    line_.set(fkeylock, true);
    order_.session().prompts().tell(
        "Option Update",
        fmt::format(
            "Your paint choice defaults to {} handles which come as \"Keyed\" only, so the Keyed Lock "
            "option has been updated to \"Keyed\".\r\rIf you change back to a frame colored handle, "
            "and do not want keyed locks, then you must manually reset the Keyed Lock Option back to "
            "\"No Key\".",
            name));
    return colour;
  }

  void matchUnitHardware(Row& unit) const {
    const bool isWindow = unit[fwindows] != 0;
    if (wood_ && !isWindow) return matchHandleToWood(unit);
    if (hasCrank(unit)) {
      if (isWindow) choose(unit, fcaclr, wood_ ? "BZ" : "CO");
      return;
    }

    const bool hasSashLock = isWindow && operates(unit);
    // An AN lock takes metal on any unit that gets this far, while TEVR4 needs a window that
    // operates and a lock other than CM or PA. Units that fit neither rule and have no sash lock
    // keep their colour.
    const bool takesMetal =
        beginsWith(unit[flcktyp], "AN") ||
        (hasSashLock && beginsWith(unit[fline], "TEVR4") && !beginsWithOneOf(unit[flcktyp], {"CM", "PA"}));
    choose(unit, flckclr, takesMetal ? metalLockOf(unit) : hasSashLock ? "CO" : unit[flckclr]);
  }

  const OpenOrder& order_;
  Row& line_;
  ChosenDecor decor_;
  // Read once at construction, when acceptDecor has already put the new decor on the row.
  const bool wood_;
};

/// A door's coloured screen, and that of a four-panel door, comes only in the frames without a pull rail.
// Mends: on a window "R" and "Y" are its own screens without a pull rail, and turning them into "E" or "W"
// would give the window a door's extruded screen frame; so only doors are changed.
void dropPullRail(Row& line) {
  const std::string model = line[fmodelno];
  if (charAt(model, 2) != '8' && !beginsWith(model, "SMULL")) return;
  // After strip() the screen colour is blank, so only models with 842 as their second to fourth
  // characters go on to change frames.
  if (charsAt(model, 2, 3) != "842" && line.isBlank(fscreenclr)) return;
  if (line[fscreen] == "R") line.set(fscreen, "E");
  if (line[fscreen] == "Y") line.set(fscreen, "W");
}

void advise(const OpenOrder& order, const Row& line, const ChosenDecor& decor) {
  if (!operates(line) || occursInAnyCase(trim(line[fline]), "GRDN")) return;
  if (!isPaint(decor.inside) && !isPaint(decor.outside)) return;
  // At most one message appears: inside paint brings the hardware advice, even when the outside is
  // painted too.
  order.session().prompts().tell("Decor Options", isPaint(decor.inside) ? kVerifyHardware : kNoPullRail);
}

}  // namespace

void acceptDecor(const OpenOrder& order, Row& row, ChosenDecor decor) {
  setDecor(row, decor.outside + decor.inside);
  order.lastChosen().set("faccy", row[faccy]);
  if (!row.has(fmodelno)) return;

  Painter painter(order, row, decor);
  isPainted(row, no_paint::kEveryForm) ? painter.paint() : painter.strip();
  dropPullRail(row);
  advise(order, row, decor);
}

}  // namespace rvde
