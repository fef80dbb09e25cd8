#include <fmt/core.h>

#include "documents/row_writers.h"
#include "option_text/option_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr int kTaxable = -1;

/// The charge parts, and those with MATERIAL, which is a row whatever its tax.
constexpr std::string_view kChargeParts = "LABOR INSTALL SURCHARGE DEFSCN";
constexpr std::string_view kChargeOrMaterialParts = "LABOR INSTALL SURCHARGE MATERIAL DEFSCN";

std::string withPaintNotes(std::string text, const Row& accessory) {
  const std::string outside = charsAt(accessory[faccy], 1, 2);
  const std::string inside = charsAt(accessory[faccy], 3, 2);
  if (!sameAsOneOf(upper(outside), {"", "--", "NN", "NO"}))
    text = trim(text) + " | EXTERIOR PAINT = " + outside;
  if (!sameAsOneOf(upper(inside), {"", "--", "NN", "NO", "NE"})) {
    text = trim(text) + " | INTERIOR PAINT = " + inside;
  }
  return text;
}

Row addAccessoryRow(DocumentRun& run, const Row& accessory) {
  PrintRow& printed = run.rows.add(PrintRowKind::Accessory, accessory);
  printed.setPrice(storedPrice(accessory));
  Row row = printed.fields;
  for (const FieldName field :
       std::initializer_list<FieldName>{fpartno, fserialno, fqty, fdescript, ftaxable}) {
    row.copyField(field, accessory);
  }
  row.set(prtorder::ffromtlitm, accessory[ffromkxitm]);
  row.set(fmodelno, accessory[fpartno]);
  run.litemnocounter = accessory[fitemno];
  return row;
}

void writeScreen(DocumentRun& run, const Row& screen) {
  const Row& header = run.order.header();
  Row row = addAccessoryRow(run, screen);
  row.set(fdlorderno, header[fdsorderno]);
  row.copyField(fdspri, header);
  row.copyField(fordercat, header);
  row.set(fcolor, screen[fscreenclr]);
  row.set(fdescript, header[fordercat] == "D" ? "Deferred Screen" : "Special Order Screen");
  row.set(prtorder::fhormfsize, screen[fhorscrn].text(4));
  row.set(prtorder::fvermfsize, screen[fverscrn].text(4));
  row.set(prtorder::foptions, withPaintNotes(comwinoptl(run.order, screen), screen) + trim(screen[fcomment]));
}

std::string chargeName(std::string_view part) {
  if (beginsWith(part, "INSTALL")) return "Install Charge";
  if (beginsWith(part, "SURCHARGE")) return "SurCharge";
  return beginsWith(part, "DEFSCN") ? "Defer Screen Delivery" : "Labor Charge";
}

void addLabourCharge(NonTaxableLabour& labour, const Row& accessory) {
  // A manual discount does not count on non-taxable labour.
  UnitPrice price = storedPrice(accessory);
  price.discount = accessory[fdiscount];
  labour.add(chargeName(trim(accessory[fpartno])), trim(accessory[fdescript]), accessory[fqty],
             accessory[fitemno], price.net());
}

}  // namespace

void writeAccessory(DocumentRun& run, const Row& accessory) {
  const std::string part = upper(trim(accessory[fpartno]));
  if (beginsWith(part, "SCRN")) {
    writeScreen(run, accessory);
  } else if (!occursIn(part, kChargeParts) ||
             (occursIn(part, kChargeOrMaterialParts) && accessory[ftaxable] == kTaxable)) {
    addAccessoryRow(run, accessory).set(prtorder::foptions, withPaintNotes(accessory[fcomment], accessory));
  } else if (occursIn(part, kChargeOrMaterialParts) && accessory[ftaxable] == 0) {
    addLabourCharge(run.labour, accessory);
  }
}

}  // namespace rvde
