/*
 * Turns the worked-out amounts of one invoice into the detail rows its printed page is made from.
 * writeInvoiceRows hands the billed entries to a RowWriter, which goes through them in billing
 * order and picks a row layout by the kind of each entry. Every row starts as a common row from
 * InvoicePrintRecords and then has its own fields filled in. Prices and invoiced quantities come
 * from the amounts as they stand, while names, sizes, options and energy ratings are read from the
 * order and the reference tables. doorScreenText stands apart from the writer and words a patio
 * door's screen.
 */
#include "invoicing/invoice_detail_rows.h"

#include <algorithm>

#include "costing/stock_screens.h"
#include "geometry/size_notation.h"
#include "option_text/option_text.h"
#include "platform/base/text.h"
#include "ratings/energy_rating.h"
#include "schema/invoice_print_records.h"
#include "schema/kxinv.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

namespace print = invoiceprint;

// The serial and item number that billing also gives its charge entries. chargeRow writes these
// constants and never reads the entry's own, so the two places have to change together.
constexpr std::string_view kChargeSerial = "999999";
constexpr int kChargeItem = 999;

// Keeps references to the session, the records and the rows, so it must not outlive the call that
// builds it.
class RowWriter {
 public:
  RowWriter(const Session& session, InvoicePrintRecords& records, const InvoiceRows& rows)
      : session_(session), records_(records), rows_(rows) {}

  void write(const InvoiceAmounts& amounts) {
    // A credit memo gets a single common row. This has to come before anything that calls order(),
    // since a credit memo may arrive here without an order.
    if (amounts.creditMemo) return static_cast<void>(records_.postcommoninvdata(rows_));
    for (const InvoiceLine& billed : amounts.lines) writeEntry(billed);
  }

 private:
  const OpenOrder& order() const { return *rows_.order; }

  void writeEntry(const InvoiceLine& billed) {
    // There is no default case: each Billed value is named, so a new one needs its own decision
    // here about the row it gets.
    switch (billed.kind) {
      case Billed::Line:
        return writeLine(billed);
      case Billed::Accessory:
        return postsinglewacinvdata(billed);
      case Billed::DeferredScreens:
        return writeCharge(billed, "", "Defer Screen Delivery");
      case Billed::SlideLock:
        return writeCharge(billed, "SlideLock", "Slide Lock Charge");
      case Billed::Delivery:
        return writelocaldeliveryrecord(billed);
      case Billed::UntaxedLabour:
      case Billed::OtherLabour:
      case Billed::UntaxedDelivery:
        // Billed beside the total, or not at all: the row holds only what every row holds.
        return static_cast<void>(records_.postcommoninvdata(rows_));
      case Billed::Brickmold:
      case Billed::Boxes:
        return;
    }
  }

  void writeLine(const InvoiceLine& billed) {
    // Billing sets the source row on line and accessory entries but not on charges, so only those
    // two kinds may be dereferenced like this.
    const Row& line = *billed.source;
    const std::vector<Row> units = unitsOf(line);
    // A line without units, or a mulled T-bar line, prints as one row that carries the rating
    // itself. Any other line with units gets a row for its price and then one for each unit, with
    // the ratings on the unit rows.
    if (units.empty() || (isMulled(line) && line[ftbar])) {
      Row row = postsingledetailinvdata(billed);
      postnfrcvalues(row, line, units);
      if (line[fwindows] == kPatioDoor) writeDoorScreen(billed, line);
      return;
    }
    postsingledetailinvdata(billed);
    for (const Row& unit : units) {
      Row row = postmulleddetailinvdata(line, unit);
      if (line[ftbar]) {
        // Each unit row of a T-bar line gets the same best rating, worked out afresh from all the
        // units: three units mean nine ratings.
        postnfrcvalues(row, line, units);
      } else {
        setRating(row, ratingOf({line, unit}));
      }
    }
  }

  // Copied into a vector because the caller tests the units for emptiness and may go through them
  // more than once.
  std::vector<Row> unitsOf(const Row& line) const {
    std::vector<Row> units;
    for (const Row& unit : order().unitsOf(line)) units.push_back(unit);
    return units;
  }

  // A model that is not in the reference table gives an empty description, and the row is still
  // written.
  std::string modelDescription(std::string_view model) const {
    const std::optional<Row> found =
        session_.reference(kxwin::table).find(kxwin::FMODELNO, std::string(model));
    return found ? trim((*found)[kxwin::fdescript]) : std::string();
  }

  static std::string manufacturedSize(const Row& row) {
    const std::string width = trim(row[print::fhormfsize]);
    const std::string height = trim(row[print::fvermfsize]);
    if (width.empty() && height.empty()) return {};
    return width.empty() ? height : width + "  x  " + height;
  }

  Row postsingledetailinvdata(const InvoiceLine& billed) {
    const Row& line = *billed.source;
    Row row = records_.postcommoninvdata(rows_);
    row.set(print::fitemno, line[fitemno]);
    row.set(print::fqty, line[fqty]);
    row.set(print::finvqty, billed.quantity);
    row.set(print::fbowoqty, line[favailinv]);
    row.set(print::fdiscount, line[fdiscount]);
    // This price is already net of the discount, so the discount on the row is there to be shown
    // and must not be applied to it again.
    row.set(print::fretail, billed.unit);
    row.set(print::fextended, billed.extended);
    row.set(print::fmodelno, line[fmodelno]);
    row.set(print::fcolor, line[fcolor]);
    row.set(print::flocation, line[flocation]);
    row.set(print::fserialno, line[fserialno]);
    row.set(print::fscreensiz, line[fscreensiz]);
    row.set(print::fdescript, modelDescription(trim(line[fmodelno])));
    row.set(print::fhorsize, comtofraction(kes1a(line[fhorsize])));
    row.set(print::fversize, comtofraction(kes1a(line[fversize])));
    row.set(print::fhormfsize, comtofraction(line[fhormfsize]));
    row.set(print::fvermfsize, comtofraction(line[fvermfsize]));
    // Reads the two sizes back from the row, so it has to follow the lines that set them.
    row.set(print::fmansize, manufacturedSize(row));
    row.set(print::fwinopts, comwinoptl(order(), LineUnit(line)));
    row.set(print::frecsrc, "WOT");
    // Only a reference with a slash names an original invoice, by the part before the first slash:
    // "10452/3" gives "10452". Without one the field is left alone.
    const std::string reference = trim(rows_.invoice[kxinv::frefno]);
    if (reference.find('/') != std::string::npos)
      row.set(print::foriginvno, reference.substr(0, reference.find('/')));
    return row;
  }

  /// A sub-unit's row names its unit and size; what it bills is on its line's row.
  Row postmulleddetailinvdata(const Row& line, const Row& unit) {
    Row row = records_.postcommoninvdata(rows_);
    row.set(print::fitemno, line[fitemno]);
    row.set(print::fmodelno, unit[fmodelno]);
    row.set(print::funitno, unit[funitno]);
    row.set(print::fdescript, modelDescription(trim(unit[fmodelno])));
    row.set(print::fserialno2, unit[fserialno]);
    row.set(print::fhormfsize, comtofraction(unit[fhormfsize]));
    row.set(print::fvermfsize, comtofraction(unit[fvermfsize]));
    row.set(print::fwinopts, comwinoptl(order(), LineUnit(line, unit)));
    return row;
  }

  /// Glass without an area is not rated, and keeps zeros.
  EnergyRating ratingOf(const LineUnit& rated) const { return rvshpla(session_, rated); }

  /// A T-bar line is rated as its best unit, the lowest U-value and heat gain together, on its own row and on
  /// each of its units' rows.
  void postnfrcvalues(Row& row, const Row& line, const std::vector<Row>& units) {
    if (!line[ftbar]) return setRating(row, ratingOf(LineUnit(line)));
    // With no units there is nothing to choose from, and the best of an empty list could not be
    // dereferenced below.
    if (units.empty()) return;
    std::vector<EnergyRating> ratings;
    for (const Row& unit : units) ratings.push_back(ratingOf({line, unit}));
    // The sum decides, not either value alone: 0.30 + 0.25 = 0.55 beats 0.28 + 0.30 = 0.58 despite
    // its higher U-value. On a tie the first unit wins, and all its figures are taken together.
    const auto best = std::min_element(ratings.begin(), ratings.end(), [](const auto& a, const auto& b) {
      return a.uValue + a.solarHeatGain < b.uValue + b.solarHeatGain;
    });
    setRating(row, *best);
  }

  static void setRating(Row& row, const EnergyRating& rating) {
    row.set(print::fgap, rating.gap);
    row.set(print::femisivity, rating.emissivity);
    row.set(print::fshgres, rating.solarHeatGain);
    row.set(print::fshgnores, rating.solarHeatGainNonResidential);
    row.set(print::fvlres, rating.visibleLight);
    row.set(print::fvlnores, rating.visibleLightNonResidential);
    row.set(print::fuvalres, rating.uValue);
    row.set(print::fuvalnores, rating.uValueNonResidential);
    row.set(print::fcondres, rating.condensationResistance);
  }

  // The door's glass count serves as its number of panels. One or none gives a bare common row,
  // two or more a screen row, and exactly four an astragal row as well.
  void writeDoorScreen(const InvoiceLine& billed, const Row& door) {
    const int panels = door[fglass];
    if (panels <= 1) return static_cast<void>(records_.postcommoninvdata(rows_));
    postpatiodoorscreendata(billed, door);
    if (panels == 4) postpatiodoorscreenastragal(billed, door);
  }

  // The fields shared by the screen and astragal rows. No price is set, because the door's own row
  // carries what is billed.
  Row doorPartRow(const Row& door, int quantity) {
    Row row = records_.postcommoninvdata(rows_);
    row.set(print::fitemno, door[fitemno]);
    row.set(print::finvqty, quantity);
    row.set(print::fbowoqty, door[favailinv]);
    row.set(print::fmodelno, "SCREEN");
    row.set(print::fcolor, door[fcolor]);
    row.set(print::flocation, door[flocation]);
    row.set(print::fserialno, door[fserialno]);
    return row;
  }

  /// One screen for each operating panel.
  void postpatiodoorscreendata(const InvoiceLine& billed, const Row& door) {
    const DoorScreenText screen = doorScreenText(session_, door);
    // Three doors with two operating panels each make 6 screens, while the astragal row counts one
    // a door and would say 3.
    Row row = doorPartRow(door, billed.quantity * door[foperate]);
    row.set(print::fdescript, screen.partNumber);
    row.set(print::fscreensiz, door[fscreensiz]);
    row.set(print::fhormfsize, comtofraction(door[fhorscrn]));
    row.set(print::fvermfsize, comtofraction(door[fverscrn]));
    row.set(print::fwinopts, screen.text);
  }

  void postpatiodoorscreenastragal(const InvoiceLine& billed, const Row& door) {
    Row row = doorPartRow(door, billed.quantity);
    row.set(print::fhormfsize, ".");
    row.set(print::fwinopts, "Astragal - Patio Door Screen");
  }

  // An accessory with no quantity or price still has its entry, so it prints here with zero
  // amounts.
  void postsinglewacinvdata(const InvoiceLine& billed) {
    const Row& accessory = *billed.source;
    Row row = records_.postcommoninvdata(rows_);
    row.set(print::fitemno, accessory[fitemno]);
    row.set(print::finvqty, billed.quantity);
    row.set(print::fdiscount, accessory[fdiscount]);
    row.set(print::fretail, billed.unit);
    row.set(print::fextended, billed.extended);
    row.set(print::fpartno, accessory[fpartno]);
    row.set(print::fdescript, accessory[fdescript]);
    row.set(print::fserialno, accessory[fserialno]);
    row.set(print::fwinopts, trim(accessory[fcomment]));
    row.set(print::frecsrc, "WAC");
  }

  // A charge counts as one piece, so its unit price and extended amount are the same figure.
  Row chargeRow(Decimal amount) {
    Row row = records_.postcommoninvdata(rows_);
    row.set(print::fitemno, kChargeItem);
    row.set(print::finvqty, 1);
    row.set(print::fretail, amount);
    row.set(print::fextended, amount);
    row.set(print::fserialno, kChargeSerial);
    return row;
  }

  void writeCharge(const InvoiceLine& billed, std::string_view part, std::string_view text) {
    Row row = chargeRow(billed.extended);
    row.set(print::fpartno, part);
    row.set(print::fwinopts, text);
    row.set(print::frecsrc, "WAC");
  }

  void writelocaldeliveryrecord(const InvoiceLine& billed) {
    Row row = chargeRow(billed.extended);
    row.set(print::fmodelno, "DELCHG");
    row.set(print::fdescript, "Local Delivery Charge");
    // Can be stated outright: billing uses the Delivery kind only when the order marks the
    // delivery taxable and has a rate for it, and gives other deliveries the UntaxedDelivery kind.
    row.set(print::fwinopts, "Taxable");
    row.set(print::frecsrc, "WOT");
  }

  const Session& session_;
  InvoicePrintRecords& records_;
  const InvoiceRows& rows_;
};

}  // namespace

// The text holds several lines parted by carriage returns. The part number is filled only for a
// stock screen, so a special order leaves the row's description empty.
DoorScreenText doorScreenText(const Session& session, const Row& door) {
  const std::string model = door.padded(fmodelno);
  const std::string colour = door.padded(fcolor);
  const std::string code = door.padded(fscreen);
  // The door's screen is looked up by its key alone; its count of windows has no say.
  const std::string part =
      screenisstock(session, {model, door[fhormfsize], door[fvermfsize], colour, 0, code});
  if (!part.empty()) {
    // A stock part that is missing from the item table falls through to the special order wording.
    if (const std::optional<Row> item = session.reference(kxitm::table).find(kxitm::FPARTNO, part)) {
      const std::string number = trim((*item)[kxitm::fpartno]);
      return {number, "Stock Patio Door Screen\r" + trim((*item)[kxitm::fdesc]) + "\r" + number};
    }
  }
  return {"", "Special Order Patio Door Screen\r" + door[fhorscrn].text(4) + "  x  " +
                  door[fverscrn].text(4) + " - " + trim(door[fcolor])};
}

void writeInvoiceRows(const Session& session, InvoicePrintRecords& records, const InvoiceRows& rows,
                      const InvoiceAmounts& amounts) {
  // Without an order an ordinary invoice writes no rows at all, whereas a credit memo still gets
  // its one row.
  if (!amounts.creditMemo && !rows.order) return;
  RowWriter(session, records, rows).write(amounts);
}

}  // namespace rvde
