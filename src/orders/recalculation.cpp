/*
 * Brings the lines of an order back into step with the model table and works out their sizes and
 * prices again. For each line, widths, model settings and foam are corrected first, then sizes are
 * computed, and the price comes last. The work is done on buffered rows, which are committed
 * together at the end, and only outside edit mode. Passing down the preserve flag is a separate
 * entry that reprices but does not resize.
 */
#include "orders/recalculation.h"

#include "geometry/size_chain.h"
#include "plant/availability.h"
#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "pricing/line_price.h"
#include "pricing/series.h"
#include "schema/kxdlr.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/business_constants.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/settings.h"
#include "session/transaction_log.h"
#include "validation/multi_lite_tbar.h"

namespace rvde {
namespace {

constexpr AccountList kPricingExemptWorkstations{"gpricingexemptworkstations"};
// The value of `fwindows` that marks a line whose unit sizes are worked out from the line as a
// whole.
constexpr int kMulled = 9;

/// A three- or four-lite door for a rough opening is a little narrower than its call size, unless it is built
/// as the other line's model. Both widths are packed sixteenths, and their frames are in inches.
struct DoorWidth {
  std::string_view style;
  Decimal own;
  Decimal ownFrame;
  Decimal substitute;
  Decimal substituteFrame;
};

// In packed sixteenths 88.08 is 88 8/16, or 88.5 inches, and 118.12 is 118.75. Each frame is half
// an inch less than its width: 88.5 gives 88, and 89 gives 88.5. A new row must keep the two
// notations apart.
constexpr DoorWidth kDoorWidths[] = {
    {"831", 88.08, 88, 89, 88.5},        {"831", 106.08, 106, 107, 106.5},
    {"831", 142.08, 142, 143, 142.5},    {"842", 118.12, 118.25, 119, 118.5},
    {"842", 142.12, 142.25, 143, 142.5}, {"842", 190.12, 190.25, 191, 190.5},
};

// Swaps in both directions, as `fusemodsub` says: an 831 door of 88.08 becomes 89 with a frame of
// 88.5 when it is set, and 89 goes back to 88.08 and 88 when it is not. A width that is already
// right, or not in the table, is left alone, so repeated runs change nothing more.
void validatePatioDoorWidths(const Row& header, Row& unit) {
  if (unit[fglass] <= 2 || !sameText(unit[fmeasurety], "1")) return;
  const bool substituted = header[fusemodsub];
  for (const DoorWidth& door : kDoorWidths) {
    if (charsAt(unit[fmodelno], 2, 3) != door.style) continue;
    if (unit[fhorsize] != (substituted ? door.own : door.substitute)) continue;
    unit.set(fhorsize, substituted ? door.substitute : door.own);
    unit.set(fhormfsize, substituted ? door.substituteFrame : door.ownFrame);
    return;
  }
}

void validateWinSettings(const Session& session, Row& unit) {
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, unit[fmodelno]);
  // A model that is not in the table leaves the unit's settings as they are.
  if (!model) return;
  // Mends: a door's page keeps the hinge side the user chose in `forientn` and the swing in `foperate`, so
  // taking the model's values there would turn every door hinged right or swinging out back to the page's
  // default at each save. A door line keeps them.
  const bool door = beginsWith((*model)[kxwin::fline], "DR");
  for (const FieldName setting :
       std::initializer_list<FieldName>{fline, fwindows, fglass, fsashes, forientn, foperate}) {
    if (door && (setting == forientn || setting == foperate)) continue;
    if (unit.value(setting) != model->value(setting)) unit.copyField(setting, *model);
  }
}

bool takesFoam(const Row& unit) {
  return beginsWithOneOf(upper(unit[fmodelno]), {"4", "C"});
}

// The marker may stand anywhere in the salesman text, in any case.
bool forbidsFoam(const Row& header) {
  return containsAnyCase(header[fsalesman], "NOFOAM");
}

void resizeUnits(const OpenOrder& order, Row& line) {
  // This relies on rebuildLine having already refreshed `fwindows` from the model, and it has to
  // come before the loop that sizes the units.
  if (line[fwindows] == kMulled) comcalcmullsizes(order.tables(), line);
  for (Row& unit : order.unitsOf(line)) {
    validatePatioDoorWidths(order.header(), unit);
    validateWinSettings(order.session(), unit);
    // Foam is kept on the line, not the unit, so one unit that takes foam sets it for the whole
    // line, even when `forceFoam` is off.
    if (takesFoam(unit)) line.set(ffoam, forbidsFoam(order.header()) ? "N" : "M");
    sizeUnit(order.session(), order.header(), {line, unit});
  }
}

void rebuildLine(const OpenOrder& order, Row& line, bool forceFoam) {
  validatePatioDoorWidths(order.header(), line);
  if (sameAsOneOf(trim(line[fmodelno]), {"6020", "6030", "6040", "6050"})) validate6010tbar(order, line);
  validateWinSettings(order.session(), line);
  // The order's ban outranks `forceFoam`. With neither, the line keeps the foam setting it had.
  if (takesFoam(line) && forbidsFoam(order.header())) {
    line.set(ffoam, "N");
  } else if (takesFoam(line) && forceFoam) {
    line.set(ffoam, "M");
  }
  if (line[fnumunits] > 0) {
    resizeUnits(order, line);
  } else {
    sizeUnit(order.session(), order.header(), line);
  }
}

/// Some of a plant's workstations mend the sizes of old and batched orders, and must not move their prices.
bool isPricingExempt(const OpenOrder& order) {
  const Session& session = order.session();
  if (!session.database().gplantdatabase || order.tables().isHeld()) return false;
  // Unless some of the order is batched, one dated on or after the last price increase is repriced
  // even at an exempt workstation.
  if (!order.state().gsomearebatched && order.header()[forddate].digits() >= glastpriceincreasedate)
    return false;
  for (const std::string& name : session.settings()[kPricingExemptWorkstations]) {
    // A setting matches as part of the machine name, so an entry PLANT1 also covers PLANT12.
    if (containsAnyCase(machineName(), name)) return true;
  }
  return false;
}

bool awaitsProduction(const OpenOrder& order, const Row& line) {
  return !order.state().gsomearebatched && line[fbdate].isBlank() && line[fsdate].isBlank() &&
         beginsWithOneOf(trim(line[fline]), {"TEVR2", "TEVR4", "QARN1", "QARN3", "QARN5", "QARN6", "IGU"});
}

/// The quote takes the dealer's wholesale percents, and the dealer never quotes at more off than it buys.
void refreshQuoteDiscounts(const OpenOrder& quote) {
  std::optional<Row> dealer =
      quote.tables().companion(kxdlr::table).find(kxdlr::FDEALERNO, quote.dealerNumber());
  if (!dealer) return;
  // With a wholesale percent of 40, a quote at 35 goes to 40, and a dealer's own discount of 45
  // comes down to 40 while one of 38 stays. The `fsovradis` series is passed over.
  for (const Series& series : allSeries()) {
    const Decimal wholesale = (*dealer)[series.wholesale];
    if (series.discount == fsovradis || quote.header()[series.discount] == wholesale) continue;
    quote.header().set(series.discount, wholesale);
    if ((*dealer)[series.discount] > wholesale) dealer->set(series.discount, wholesale);
  }
}

// An unknown serial number gives no lines; the caller then still logs the request and, outside
// edit mode, commits.
std::vector<Row> linesAskedFor(const OpenOrder& order, const Recalculation& request) {
  if (isBlank(request.lineSerial)) return order.lines().toVector();
  const std::optional<Row> line = order.line(request.lineSerial);
  return line ? std::vector{*line} : std::vector<Row>();
}

// A caller X and an exempt order give "Re-calc entire W/O(Pricing Exempt)-X."; the text for a
// single line leaves the note out.
std::string logText(const Recalculation& request, const std::string& note) {
  const std::string ending = isBlank(request.caller) ? "." : "-" + request.caller + ".";
  if (!isBlank(request.lineSerial)) return "Re-calc Ser # " + trim(request.lineSerial) + ending;
  return "Re-calc entire W/O" + (note.empty() ? "" : "(" + note + ")") + ending;
}

// A failure does not stop the remaining commits; one is enough to make the answer false. The stock
// tables take part only if they are already open.
bool updateBufferedTables(const OpenOrder& order) {
  const OrderTables& tables = order.tables();
  bool stored = true;
  for (const TableDefinition* stock : {&kxitm::table, &kxwtxn::table, &kxqtxn::table}) {
    if (tables.isOpen(*stock) && !tables.companion(*stock).commit()) stored = false;
  }
  if (!tables.headers().commit(order.header())) stored = false;
  for (Table* details : {&tables.lines(), &tables.units(), &tables.accessories()}) {
    if (!details->commit()) stored = false;
  }
  return stored;
}

// Dropping the flag also clears the preserved cost; setting it leaves the cost untouched.
void setPreserve(Row& unit, bool preserve) {
  unit.set(fpreserve, preserve);
  if (!preserve) unit.set(fpresvcost, 0);
}

}  // namespace

Recalculated validatecalcs(const OpenOrder& order, const Recalculation& request) {
  Recalculated result;
  if (order.number().empty()) return result;

  const bool editing = order.state().geditmode;
  // Done ahead of the loop so that the quote's percents are renewed before its lines are priced.
  if (order.isQuote() && editing && order.session().database().gupdatediscountchanges) {
    refreshQuoteDiscounts(order);
  }
  const bool keepsPrices = isPricingExempt(order);
  for (Row& line : linesAskedFor(order, request)) {
    rebuildLine(order, line, request.forceFoam);
    if (keepsPrices) {
      result.note = "Pricing Exempt";
    } else {
      comcalcprice(order, line, {.quiet = true});
    }
    if (awaitsProduction(order, line)) makeFullyAvailable(line);
  }
  postwomtranlog(order, logText(request, result.note));
  // In edit mode no commit is tried, so `succeeded` keeps its initial true.
  if (!editing) result.succeeded = updateBufferedTables(order);
  return result;
}

void resetnopreserve(const OpenOrder& order) {
  // The header's flag has the opposite sense: `fnopresv` set means `fpreserve` off.
  const bool preserve = !order.header()[fnopresv];
  for (Row& line : order.lines()) {
    setPreserve(line, preserve);
    if (line[fnumunits] > 0) {
      // The units get the flag before their line is repriced below.
      for (Row& unit : order.unitsOf(line)) setPreserve(unit, preserve);
    }
    comcalcprice(order, line);
  }
}

}  // namespace rvde
