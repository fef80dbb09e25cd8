/*
 * Appends lines to an open order and gives them their starting values. A new line first takes the
 * order number and plants from the header and its place from the caller, then what its model, part
 * or free text supplies. startMeasureType is a later step, which reads the fmodelno that
 * addWindowLine has stored. The order's last choices link one window to the next: triple glazing
 * and the measure type are read from them, and the measure type is written back.
 */
#include "orders/new_line.h"

#include "packages/account_option_defaults.h"
#include "platform/base/text.h"
#include "pricing/initial_discount.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/open_order.h"
#include "session/preferences.h"
#include "validation/glazing_eligibility.h"

namespace rvde {
namespace {

constexpr int kTripleGlazed = 3;

Row addLine(const OpenOrder& order, Table& table, const LinePlace& place) {
  Row line = table.append();
  for (const TextField& field : {fwkorderno, fpriplant, fmfgplant, finvplant})
    line.set(field, order.header()[field]);
  line.set(fitemno, place.item);
  line.set(fserialno, place.serial);
  line.set(fqty, 1);
  return line;
}

Row addAccessory(const OpenOrder& order, const LinePlace& place, std::string_view partNumber) {
  Row accessory = addLine(order, order.tables().accessories(), place);
  accessory.set(fpartno, partNumber);
  accessory.set(finvoiced, false);
  getinitialdiscount(order, accessory);
  return accessory;
}

void takeBuildOf(Row& line, const Row& model) {
  for (const FieldName field :
       std::initializer_list<FieldName>{fmodelno, fplantcode, fline, fwindows, fsashes, fglass, forientn,
                                        foperate, fnumunits, fincbatch, fincpo}) {
    line.copyField(field, model);
  }
  line.set(ftbar, model[kxwin::ftbar_dflt]);
  line.set(fig_lites, model[kxwin::ftrgl.dflt] ? kTripleGlazed : 0);
  if (occursInAnyCase(line[fmodelno], "JAMBEXT FLATTRIM")) line.set(fhorsize, model[kxwin::fhormax]);
  // Reads the counts that the loop has copied, so it must come after it. fopening becomes 3 only
  // with no windows and three glasses; a DR line or one without sashes is left alone.
  if (line[fsashes] > 0 && !beginsWith(line[fline], "DR")) {
    line.set(fopening, line[fwindows] == 0 && line[fglass] == 3 ? "3" : "2");
  }
}

// Repeats the last window's triple glazing if that had three lites with a TG or 3S override and
// this line may have one. Otherwise the line keeps what its model gave it.
void carryTripleGlazingOver(const OpenOrder& order, Row& line) {
  const LastChosen& last = order.lastChosen();
  const std::string upgrade = last.text("fglovride");
  if (last["fig_lites"] != Value(kTripleGlazed) || !sameAsOneOf(upgrade, {"TG", "3S"})) return;
  if (!comcanhaveglassoverride(order.session(), line, "TG,3S")) return;

  line.set(fglassty1, "CL");
  line.set(fglovride1, upgrade);
  if (line[fglass] > 1) {
    line.set(fglassty2, "CL");
    line.set(fglovride2, upgrade);
  }
  line.set(fig_lites, kTripleGlazed);
  line.set(flowe, last.text("flowe"));
}

// The account's default comes first, except for loose glass, which never asks for it. After that
// an ordinary window follows the last choice, while a patio door or loose glass follows the model:
// with a last choice of 2 and a model default of 1, the first gets 2 and the others 1. The user's
// preference steps in only where there is no last choice.
std::string defaultMeasureType(const OpenOrder& order, const Row& model) {
  const std::string number = model[kxwin::fmodelno];
  const bool looseGlass = isLooseGlass(number);
  if (!looseGlass) {
    const std::string accounts = comsetdefaultoption(order, "fmeasurety", model[kxwin::fline], number);
    if (!accounts.empty()) return accounts;
  }
  const std::string models = model[kxwin::fmty_dflt];
  const std::string last = order.lastChosen().text("fmeasurety");
  if (isBlank(models) && isBlank(last) && !isPatioDoorClass(model)) return std::string(kTipToTip);
  if (isBlank(last) && !looseGlass) return order.session().preferences().gdefaultmeasuretype;
  return isPatioDoorClass(model) || looseGlass ? models : last;
}

}  // namespace

Row addWindowLine(const OpenOrder& order, const LinePlace& place, const Row& model) {
  Row line = addLine(order, order.tables().lines(), place);
  takeBuildOf(line, model);
  line.setNull(fbreather);
  // Must follow takeBuildOf, which sets fig_lites from the model and would wipe out a carried 3.
  // It also needs the copied fglass to know whether there is a second glass to fill.
  carryTripleGlazingOver(order, line);
  line.set(fmodpartty, "M");
  line.set(fstandard, true);
  line.set(fwarranty, true);
  getinitialdiscount(order, line);
  return line;
}

Row addPartLine(const OpenOrder& order, const LinePlace& place, const Row& part) {
  Row accessory = addAccessory(order, place, part[kxitm::fpartno]);
  accessory.set(fdescript, part[kxitm::fdesc]);
  accessory.set(fprice, part[kxitm::fprice]);
  accessory.set(fcost, part[kxitm::fcost]);
  accessory.set(ffromkxitm, true);
  return accessory;
}

Row addFreeHandLine(const OpenOrder& order, const LinePlace& place, std::string_view text) {
  Row accessory = addAccessory(order, place, text);
  accessory.set(fprice, 0);
  accessory.set(fcost, 0);
  accessory.set(ffromkxitm, false);
  if (isChargeOrScreen(text)) accessory.set(fincorder, order.session().database().gplantdatabase);
  return accessory;
}

// The text is sought within the list, not the list's words within the text: "labor" is found,
// "labor charge" is not.
bool isChargeOrScreen(std::string_view text) {
  return occursInAnyCase(text, "LABOR INSTALL SURCHARGE MATERIAL SCRN");
}

// Only the last branch both stores the type and remembers it for the next window. The fixed types
// of egress, garden and loose glass models are stored but not remembered, so they do not become
// the default of later windows.
std::string startMeasureType(const OpenOrder& order, Row& line, const Row& model) {
  const std::string number = line[fmodelno];
  const std::string type = trim(defaultMeasureType(order, model));
  if (number == kEgressModel) {
    setupegressmodel(line);
  } else if (contains(number, "GARDEN") || isLooseGlass(number)) {
    line.set(fmeasurety, kTipToTip);
  } else if (isPatioDoorClass(model)) {
    return type;
  } else {
    line.set(fmeasurety, type);
    order.lastChosen().set("fmeasurety", type);
  }
  return line[fmeasurety];
}

// The frame is 0.25 smaller than the nominal size each way: 48 gives 47.75 and 42 gives 41.75.
void setupegressmodel(Row& line) {
  line.set(fhorsize, 48);
  line.set(fversize, 42);
  line.set(fhormfsize, 47.75);
  line.set(fvermfsize, 41.75);
  line.set(fmeasurety, kEgressOpening);
}

bool isLooseGlass(std::string_view model) {
  return containsAnyCase(model, "IGU") || containsAnyCase(model, "LITE");
}

bool isPatioDoorClass(const Row& model) {
  return occursInAnyCase(trim(model[kxwin::fclass]), "PDOOR");
}

}  // namespace rvde
