/*
 * Builds the value lists for the three kinds of report row by pushing columns from left to right.
 * Only position ties a value to its name in `kReportColumns`, so a push that is added, dropped or
 * moved shifts every later column. The three builders share the append-only helpers for the
 * header, stage, shape and production blocks, and take their prices from the small calculators
 * between them. A unit row carries zeros for the amounts, so a sum over a line and its units
 * counts the money once.
 */
#include "plant/reporting_rows.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/production.h"

namespace rvde {
namespace {

Value text(const std::string& value) {
  return Value(trim(value));
}

// Counts and flags go in as `Decimal`, the same kind of value as the zero amounts of a unit row.
Value whole(int value) {
  return Value(Decimal(value));
}

Value dateOrNull(Date date) {
  return date.isBlank() ? Value() : Value(date);
}

// Zero and negative numbers both count as not assigned: 12 stays 12, while 0 becomes null.
Value positiveOrNull(int value) {
  return value > 0 ? whole(value) : Value();
}

/// Columns 1 to 5, from the order header.
void addHeader(std::vector<Value>& row, const Row& header) {
  row.push_back(text(header[fwkorderno]));
  row.push_back(text(header[fdealerno]));
  row.push_back(text(header[fmcompany]));
  row.push_back(text(header[fowner]));
  row.push_back(Value(header[forddate]));
}

/// Columns 10 to 14, the line's stage counters.
void addStages(std::vector<Value>& row, const Row& line) {
  row.push_back(whole(line[favailbat]));
  row.push_back(whole(line[favailbat2]));
  row.push_back(whole(line[favailcomp]));
  row.push_back(whole(line[favailship]));
  row.push_back(whole(line[favailinv]));
}

/// Columns 15 to 20, of a line or a unit.
void addShape(std::vector<Value>& row, const Row& source) {
  row.push_back(text(source[fline]));
  row.push_back(whole(source[fwindows]));
  row.push_back(whole(source[fsashes]));
  row.push_back(whole(source[fglass]));
  row.push_back(whole(source[foperate]));
  row.push_back(text(source[forientn]));
}

/// Columns 37 to 43. Without a production row the dates and numbers are null, and so are the two texts.
void addProduction(std::vector<Value>& row, const std::optional<Row>& production) {
  if (!production) {
    // Seven nulls stand for columns 37 to 43, so the row keeps its full width: 36 + 7 = 43.
    row.insert(row.end(), 7, Value());
    return;
  }
  row.push_back(dateOrNull((*production)[kxwowd::fbatchdate]));
  row.push_back(positiveOrNull((*production)[kxwowd::fbatchno]));
  row.push_back(positiveOrNull((*production)[kxwowd::fbinno]));
  row.push_back(dateOrNull((*production)[kxwowd::fcompdate]));
  row.push_back(dateOrNull((*production)[kxwowd::fshipdate]));
  row.push_back(text((*production)[kxwowd::fshipfname]));
  row.push_back(text((*production)[kxwowd::finvno]));
}

/// Columns 26 to 35 of a unit, which leaves the amounts to its line.
void addNoAmounts(std::vector<Value>& row) {
  row.insert(row.end(), 10, Value(Decimal(0)));
}

}  // namespace

// The manual discount replaces the other and is not added to it: 10 and 15 give 15, 10 and 0 give
// 10. A manual value of 0 or less counts as not given.
Decimal discountInForce(Decimal discount, Decimal manualDiscount) {
  return manualDiscount > 0 ? manualDiscount : discount;
}

// The discount is a percentage and leaves the add-on alone: list 200, upcharge 50, discount 10 and
// add-on 5 give 250 * 90 / 100 + 5 = 230. Rounding comes once, at the end.
Decimal reportNetPrice(Decimal list, Decimal upcharge, Decimal discount, Decimal addOn) {
  return roundToCents((list + upcharge) * (100 - discount) / 100 + addOn);
}

// The test for 0 prevents a division by zero. A cost of 100 for 3 pieces gives 33.3333.
Decimal costPerUnit(Decimal materialCost, int quantity) {
  return quantity == 0 ? Decimal(0) : round(materialCost / quantity, 4);
}

std::vector<Value> lineReportRow(const Row& header, const Row& line, const std::optional<Row>& production) {
  std::vector<Value> row;
  row.reserve(kReportColumns.size());
  addHeader(row, header);
  row.push_back(whole(line[fitemno]));
  row.push_back(text(line[fmodelno]));
  row.push_back(text(line[fserialno]));
  // A line has no parent, so its own serial fills columns 8 and 9, both of them part of the key in
  // `kReportKeyColumns`.
  row.push_back(text(line[fserialno]));
  addStages(row, line);
  addShape(row, line);
  row.push_back(text(line[faccy]));
  row.push_back(whole(line[ftbar] ? 1 : 0));
  row.push_back(whole(line[fqty]));
  row.push_back(Value(line[fhormfsize]));
  row.push_back(Value(line[fvermfsize]));
  row.push_back(whole(line[fnumunits]));
  row.push_back(Value(line[fretail]));
  row.push_back(Value(line[fdiscount]));
  row.push_back(Value(line[fdiscadj]));
  row.push_back(Value(line[fupchgamt]));
  row.push_back(Value(line[fnetaddon]));
  // Columns 28 and 29 keep both discounts as stored; the one chosen here shows only through the
  // net price.
  const Decimal discount = discountInForce(line[fdiscount], line[fdiscadj]);
  const Decimal net = reportNetPrice(line[fretail], line[fupchgamt], discount, line[fnetaddon]);
  row.push_back(Value(net));
  // The net is already in cents before it is multiplied, so the total agrees with the unit price
  // in the row: 10.017 becomes 10.02, and ten of them make 100.20, not 100.17.
  row.push_back(Value(roundToCents(net * line[fqty])));
  row.push_back(Value(costPerUnit(line[fmat_cost], line[fqty])));
  row.push_back(Value(line[fmat_cost]));
  row.push_back(text(line[fpackname]));
  addProduction(row, production);
  return row;
}

std::vector<Value> unitReportRow(const Row& header, const Row& line, const Row& unit,
                                 const std::optional<Row>& production) {
  std::vector<Value> row;
  row.reserve(kReportColumns.size());
  addHeader(row, header);
  row.push_back(whole(line[fitemno]));
  row.push_back(text(unit[fmodelno]));
  row.push_back(text(unit[fserialno]));
  row.push_back(text(unit[fserialno2]));
  // Stage counters, accessory text, bar flag and quantity come from the line, so they repeat on
  // each unit row of that line and must not be summed over units.
  addStages(row, line);
  addShape(row, unit);
  row.push_back(text(line[faccy]));
  row.push_back(whole(line[ftbar] ? 1 : 0));
  row.push_back(whole(line[fqty]));
  row.push_back(Value(unit[fhormfsize]));
  row.push_back(Value(unit[fvermfsize]));
  addNoAmounts(row);
  row.emplace_back();  // a unit has no package of its own
  addProduction(row, production);
  return row;
}

std::vector<Value> accessoryReportRow(const Row& header, const Row& accessory) {
  std::vector<Value> row;
  row.reserve(kReportColumns.size());
  addHeader(row, header);
  row.push_back(whole(accessory[fitemno]));
  row.push_back(text(accessory[fpartno]));
  row.push_back(text(accessory[fserialno]));
  row.push_back(text(accessory[fserialno]));
  // Columns 10 to 14, the stage counters, which are 0 for an accessory.
  row.insert(row.end(), 5, whole(0));
  row.push_back(Value(std::string()));
  row.insert(row.end(), 4, whole(0));
  row.push_back(Value(std::string()));
  row.push_back(Value(std::string()));
  row.push_back(whole(0));
  row.push_back(whole(accessory[fqty]));
  row.insert(row.end(), 4, Value(Decimal(0)));  // sizes, units and list price
  row.push_back(Value(accessory[fdiscount]));
  row.push_back(Value(accessory[fdiscadj]));
  row.push_back(Value(accessory[fupchgamt]));
  row.push_back(Value(accessory[fnetaddon]));
  // An accessory's own list price does not enter.
  const Decimal discount = discountInForce(accessory[fdiscount], accessory[fdiscadj]);
  // With a list price of 0, upcharge 40, discount 25 and add-on 3 give 40 * 75 / 100 + 3 = 33.
  const Decimal net = reportNetPrice(0, accessory[fupchgamt], discount, accessory[fnetaddon]);
  row.push_back(Value(net));
  row.push_back(Value(roundToCents(net * accessory[fqty])));
  row.push_back(Value(costPerUnit(accessory[fcost], accessory[fqty])));
  row.push_back(Value(accessory[fcost]));
  row.push_back(Value(std::string()));
  row.push_back(Value());  // batch date
  row.push_back(Value());
  row.push_back(Value());
  // Completion is stored with a time of day; the column takes the day alone, or null when that is
  // blank.
  row.push_back(dateOrNull(accessory[fbccomp].date()));
  row.push_back(dateOrNull(accessory[fshipdate]));
  row.push_back(text(accessory[fshipfname]));
  row.push_back(text(accessory[finvno]));
  return row;
}

}  // namespace rvde
