/*
 * Builds and rebuilds the unit rows that belong to one order line. A change of count goes through
 * resetUnitCount, which writes the count and counters and deletes the old units, and then
 * addUnits, which reads that count back from the line and appends one row per unit. A change of
 * model goes through changeUnitModel, which keeps the row but refills it from the model, the line,
 * the old unit and the options last chosen. In all of these a later write to a field wins over an
 * earlier one, so the order of the steps matters.
 */
#include "orders/line_units.h"

#include "geometry/frame_sizes.h"
#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/split_axis.h"
#include "orders/line_changes.h"
#include "orders/new_line.h"
#include "packages/account_option_defaults.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using FieldNames = std::initializer_list<FieldName>;

void copyFields(Row& target, const Row& source, FieldNames names) {
  for (const FieldName name : names) target.copyField(name, source);
}

// A blank number yields no model without a lookup, and the callers then skip takeBuild, so the
// unit keeps the build fields it already had.
std::optional<Row> findModel(const OpenOrder& order, std::string_view number) {
  if (isBlank(number)) return std::nullopt;
  return order.session().reference(kxwin::table).find(kxwin::FMODELNO, number);
}

void takeBuild(Row& unit, const Row& model) {
  copyFields(unit, model, {fline, fwindows, fsashes, fglass, forientn, foperate, fincbatch, fincpo});
  unit.set(fdivlite, model[kxwin::fglass]);
}

/// Two vents in two lites are always halves. Any other vent opens as the account likes it, or else as
/// `usual`.
void startOpening(const OpenOrder& order, Row& unit, std::string_view usual = "2") {
  // A unit without sashes gets no opening at all; the field keeps what it held. The sash, glass
  // and vent counts come from takeBuild, which therefore has to run first.
  if (unit[fsashes] <= 0) return;
  const std::string preset = comsetdefaultoption(order, "fopening", unit[fline], unit[fmodelno]);
  if (unit[fglass] == 2 && unit[foperate] == 2) {
    unit.set(fopening, "2");
  } else {
    unit.set(fopening, sameAsOneOf(preset, {"2", "3", "S"}) ? preset : usual);
  }
}

// Decides whether a mulled line's opening must be replaced by its unit count. With 3 units, "S" or
// "3" stays and "2" is replaced, except on doors and T models, which keep theirs. A fliteno above
// the count, such as 3 after a change to 2 units, forces the replacement for any model.
bool takesCountAsOpening(const Row& line) {
  if (line[fliteno] > line[fnumunits]) return true;
  if (isDoorModel(line[fmodelno]) || charAt(line[fmodelno], 5) == 'T') return false;
  return !sameAsOneOf(line[fopening], {"S", std::to_string(line[fnumunits])});
}

void resetOpening(Row& line) {
  const bool mulled = line[fwindows] == 9;
  // Leaving here keeps fspcsize and fliteno as well as the opening. A line that is not mulled gets
  // past this test and has its opening emptied.
  if (mulled && !takesCountAsOpening(line)) return;
  line.set(fopening, mulled ? std::to_string(line[fnumunits]) : "");
  line.set(fspcsize, 0);
  line.set(fliteno, 0);
}

/// The model of a unit of a bay, a bow or a T-bar line: the outer units are one model, the inner another.
std::string presetModel(const Row& line, const Row& lineModel, int number) {
  const bool isLast = number == line[fnumunits];
  bool isOuter = number == 1 || isLast;
  if (isBayOrBow(line)) {
    // The last unit of a BAY line is fixed here and not read from the model row. With 5 units,
    // unit 1 takes fsubunit1, units 2 to 4 take fsubunit2 and unit 5 is 310R.
    if (isLast && beginsWith(line[fmodelno], "BAY")) return "310R";
  } else if (number == 2 || (number == 3 && beginsWithOneOf(line[fmodelno], {"3422T", "3522T"}))) {
    // Unit 2 of a T-bar counts as inner even when it is also the last. On a 3422T or 3522T unit 3
    // does too, so with three units only the first is outer.
    isOuter = false;
  }
  return lineModel[isOuter ? kxwin::fsubunit1 : kxwin::fsubunit2];
}

Row startUnit(const OpenOrder& order, const Row& line, int number) {
  Row unit(order.tables().units().layout());
  copyFields(unit, line,
             {fwkorderno, fcolor, fqty, ffoam, fargon, fkargon, flowe, fmfstiff, fglspacer, fbreather,
              fppackage, fpackname, fpreserve});
  unit.set(fserialno, order.tables().comnewserialno());
  // The unit has a serial number of its own; fserialno2 holds the line's and ties the two
  // together.
  unit.set(fserialno2, line[fserialno]);
  unit.set(funitno, number);
  unit.set(favailbat, line[fqty]);
  unit.set(favailinv, line[fqty]);
  unit.set(fmull, 0);
  unit.set(fbreakup, 0);
  unit.set(fmeasurety, kTipToTip);
  unit.set(fmodpartty, "M");
  unit.set(fmulled, !isBayOrBow(line));
  unit.set(fbaybow, isBayOrBow(line));
  unit.set(fstandard, true);
  unit.set(fwarranty, true);
  return unit;
}

void makeBayUnit(const OpenOrder& order, const Row& line, Row& unit, std::string_view modelNumber) {
  // Stands only when no model is found, since takeBuild overwrites it with the model's glass
  // count.
  unit.set(fdivlite, 0);
  if (const std::optional<Row> model = findModel(order, modelNumber)) {
    unit.set(fmodelno, modelNumber);
    takeBuild(unit, *model);
    if (unit[fglass] > 1) startOpening(order, unit);
  }
  // The zero sizes go in before the calculations below, which work on the line and this unit
  // together.
  setNetAndEntered(unit, fhormfsize, fhorsize, 0);
  setNetAndEntered(unit, fvermfsize, fversize, 0);

  const LineUnit rows{line, unit};
  comuisizes(rows);
  comsashsizes(order.session(), rows);
  if (charsAt(unit[fmodelno], 2, 2) != "SO") comglassizes(order.session(), rows);
  comcalcscreen(order.session(), rows);
}

void makeTbarUnit(const OpenOrder& order, const Row& line, Row& unit, std::string_view modelNumber) {
  unit.set(fmodelno, modelNumber);
  if (const std::optional<Row> model = findModel(order, modelNumber)) takeBuild(unit, *model);
  startOpening(order, unit, isDoorModel(unit[fmodelno]) && unit[fglass] == 3 ? "3" : "2");

  const bool flanksPicture = unit[funitno] == 1 || unit[funitno] == 3;
  // Both flanking units are sized from the line's net width with the same arguments. The middle
  // unit, and the units of other T-bar models, get no width here.
  if (flanksPicture && sameAsOneOf(line[fmodelno], {"3432", "3433", "3532", "3533"})) {
    unit.set(fbasecal, "C");
    setNetAndEntered(unit, fhormfsize, fhorsize, kes1j(line[fhormfsize], 4));
  }
}

void takeGlassOfLine(Row& unit, const Row& line) {
  copyFields(unit, line, {fglassty1, fglassty2, fig_lites, fgloa1, fgloa2, flowe1, flowe2});
  // Reads the unit's model, so a T-bar unit must have been given its model before this. A plain
  // mull's unit has none yet and takes the line's values.
  if (charsAt(unit[fmodelno], 2, 3) == "810") {
    unit.set(fglstr, "22");
  } else {
    copyFields(unit, line, {fglstr, fglstr1, fglstr2});
  }
}

void blankAllButIdentity(Row& unit) {
  const Row kept = unit.copy();
  unit.copyFieldsFrom(Row(unit.layout()));
  // The quantity, unit number and sizes are not in this list. The caller has to restore them from
  // a copy made before the blanking.
  copyFields(unit, kept, {fwkorderno, fserialno, fserialno2, favailbat, favailinv, fstandard, fwarranty});
}

void clearGrids(Row& unit) {
  unit.set(fgrid, "N");
  for (const FieldName count : FieldNames{fhorgrid1, fvergrid1, fhorgrid2, fvergrid2, fgridcount}) {
    unit.setValue(count, Decimal(0));
  }
}

/// Triple glazing that was last chosen wins over the glass that the unit had.
void carryGlass(const LastChosen& last, Row& unit, const Row& old) {
  // Counts the lites of the new model, which takeBuild has already put in the unit.
  const bool hasTwoLites = unit[fglass] == 2;
  const std::string upgrade = trim(last.text("fglovride"));
  if (last["fig_lites"] == Value(Decimal(3)) && sameAsOneOf(upgrade, {"TG", "3S"})) {
    unit.set(fglassty1, "CL");
    unit.set(fglovride1, upgrade);
    unit.set(fig_lites, 3);
    unit.set(flowe, last.text("flowe"));
    if (hasTwoLites) unit.set(fglassty2, "CL");
  } else {
    copyFields(unit, old, {fglassty1, fglovride1, fig_lites, flowe, flowe1});
    if (hasTwoLites) {
      // An old unit with a single lite may have no second glass type, so the second lite then
      // starts as CL.
      unit.set(fglassty2, isBlank(old[fglassty2]) ? "CL" : old[fglassty2]);
      unit.copyField(flowe2, old);
    }
  }
  if (hasTwoLites) unit.set(fglovride2, unit[fglovride1]);
}

void carryScreenAndLocks(Row& unit, const Row& old, const Row& model) {
  const bool opens = unit[foperate] > 0;
  // A model without a default screen leaves the unit's screen blank, whatever the old unit had.
  if (!isBlank(model[kxwin::fscty.dflt])) unit.copyField(fscreen, old);
  if (opens) unit.copyField(fvstop, old);
  if (isDoorModel(unit[fmodelno])) {
    unit.copyField(fkeylock, old);
  } else if (opens) {
    copyFields(unit, old, {flock, flcktyp, flckclr});
  }
}

}  // namespace

void resetUnitCount(const OpenOrder& order, Row& line, int count) {
  const int quantity = line[fqty];
  const int frames = line[ftbar] ? quantity : quantity * count;
  line.set(fnumunits, count);
  line.set(favailbat2, quantity * count);
  line.set(favailschd, frames);
  line.set(favailcomp, frames);
  line.set(favailship, frames);
  line.set(favailinv, quantity);
  // Compares the opening with fnumunits, so the new count must be set by now.
  resetOpening(line);

  // Panels are found through the serial numbers of their units, so they go first; once the units
  // are deleted, nothing here would lead to them.
  removePanelsOfUnits(order, line);
  for (Row& unit : order.unitsOf(line).toVector()) unit.remove();
}

// Deletes nothing itself: units still on the line would remain beside the new ones with the same
// numbers. A count of 0 adds none.
void addUnits(const OpenOrder& order, const Row& line) {
  const std::optional<Row> lineModel = findModel(order, line[fmodelno]);
  for (int number = 1; number <= line[fnumunits]; ++number) {
    const std::string model = lineModel ? presetModel(line, *lineModel, number) : "";
    Row unit = order.tables().units().append(startUnit(order, line, number));
    if (isBayOrBow(line)) {
      makeBayUnit(order, line, unit, model);
      // Bay and bow units skip the copy of the line's glass below.
      continue;
    }
    if (line[ftbar]) makeTbarUnit(order, line, unit, model);
    takeGlassOfLine(unit, line);
  }
}

void changeUnitModel(const OpenOrder& order, Row& line, Row& unit, std::string_view modelNumber,
                     const Row& model) {
  // Taken before the blanking, because the sizes, quantity, glass, screen and locks are all read
  // back from it.
  const Row old = unit.copy();
  blankAllButIdentity(unit);
  unit.set(fmodelno, modelNumber);
  takeBuild(unit, model);
  unit.set(fventopn, model[kxwin::fvnt.dflt]);

  copyFields(unit, line, {fwkorderno, faccy, fcolor, fppackage, fpackname});
  copyFields(unit, old,
             {fmull,     funitno,   fqty,  fmodpartty, fbreakup, fhorsize,  fversize, fhormfsize, fvermfsize,
              fspcsize,  fbasecal,  fui,   fsflange,   fglstr,   fbreather, filt,     ftempered,  fgltmprd1,
              fgltmprd2, fpreserve, ffoam, fmfstiff,   frfin,    fargon,    fvntl,    fmulled,    fbaybow});
  unit.set(fmeasurety, kTipToTip);
  // Settles: a door under a SMULL line takes the foam M as its own rule says, over the old unit's foam that
  // the list above carries over; set after it, or the copy would take the door's M away again.
  if (beginsWith(line[fmodelno], "SMULL") && beginsWith(modelNumber, "48")) {
    line.set(ffoam, "M");
    unit.set(ffoam, "M");
  }

  startOpening(order, unit);
  clearGrids(unit);
  carryGlass(order.lastChosen(), unit, old);
  carryScreenAndLocks(unit, old, model);
}

}  // namespace rvde
