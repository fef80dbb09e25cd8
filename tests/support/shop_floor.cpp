/*
 * Plays the plant's part for a test: it writes the rows that batching, completing, shipping,
 * invoicing and short-listing leave behind, and lowers the counters of the order line to match.
 * batch creates the units and returns their bins; the later steps take such a bin and find the
 * unit by it, so batch comes first. The counters are reached through lineCounters, which holds one
 * Row for each line used. A bin without a unit, or a serial without a line, throws
 * std::logic_error.
 */
#include "support/shop_floor.h"

#include <algorithm>
#include <stdexcept>

#include "plant/production_records.h"
#include "platform/base/text.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/session.h"

namespace rvde {
namespace {

Table openIn(const Session& session, std::string_view name) {
  return Table::open(session.gdatadir() / std::string(name));
}

}  // namespace

// Must match the BATCHNOBIN index of kxwowd, by which `unit` looks a bin up.
std::string Bin::key() const {
  return batchKey(day, batch, bin);
}

// The accessories in kxwac are not opened here; invoiceAccessory opens them when it is called.
ShopFloor::ShopFloor(const Session& session)
    : headers_(openIn(session, "kxwom")),
      lines_(openIn(session, "kxwot")),
      subUnits_(openIn(session, "kxwow")),
      batches_(openIn(session, "kxbat")),
      units_(openIn(session, "kxwowd")),
      backlog_(openIn(session, "kxbacklog")),
      shortList_(openIn(session, "rvshortl")),
      invoices_(openIn(session, "kxinv")),
      invoicedLines_(openIn(session, "kxtrs")),
      invoicedAccessories_(openIn(session, "kxiac")),
      dealers_(openIn(session, "kxdlr")) {}

// Fills consecutive bins from `first` on and returns them in order; `units` above 0 replaces the
// line's quantity. The line's order must be stored in kxwom. For example, a line of quantity 2
// with 3 sub-units and no T-bar, starting at bin 5, puts the first sub-unit into bins 5 and 6, the
// second into 7 and 8, and the third into 9 and 10.
std::vector<Bin> ShopFloor::batch(std::string_view lineSerial, Bin first, int units) {
  Row& line = lineCounters(lineSerial);
  const Row header = *headers_.find(kxwom::FWKORDERNO, line[fwkorderno]);
  const int quantity = units > 0 ? units : line[fqty];
  std::vector<std::pair<std::string, std::string>> items;  // serial and model of each batched item
  // Sub-units are batched one by one, except in a T-bar frame, which goes in as a single item
  // under the line's own serial, as does a window without sub-units.
  if (line[fnumunits] > 0 && !line[ftbar]) {
    for (const Row& subUnit : subUnits_.rowsWith(kxwow::FSERIALNO2, line[fserialno])) {
      items.emplace_back(subUnit[fserialno], subUnit[fmodelno]);
    }
  } else {
    items.emplace_back(line[fserialno], line[fmodelno]);
  }
  std::vector<Bin> bins;
  Bin next = first;
  for (const auto& [serial, model] : items) {
    // One kxbat row stands for all copies of an item and carries the first of their bins: 5, 7 and
    // 9 in the example above.
    Row batchRow = batches_.append();
    batchRow.set(kxbat::fbatchdate, next.day);
    batchRow.set(kxbat::fbatchno, next.batch);
    batchRow.set(kxbat::fbinno, next.bin);
    batchRow.set(kxbat::fbatched, quantity);
    batchRow.set(kxbat::fserialno, serial);
    batchRow.set(kxbat::fserialno2, line[fserialno]);
    batchRow.set(kxbat::fwkorderno, line[fwkorderno]);
    batchRow.set(kxbat::fdealerno, header[fdealerno]);
    batchRow.set(kxbat::fmodelno, model);
    batchRow.set(kxbat::ftbar, line[ftbar]);
    batchRow.set(kxbat::fschddate, next.day);
    batchRow.set(kxbat::fschdshift, "Standard");
    // Each copy gets a bin of its own, with one unit and one backlog row.
    for (int copy = 0; copy < quantity; ++copy) {
      Row unit = newUnit(header, line, serial, model);
      unit.set(kxwowd::fbatchdate, next.day);
      unit.set(kxwowd::fbatchno, next.batch);
      unit.set(kxwowd::fbinno, next.bin);
      Row backlogRow = backlog_.append();
      backlogRow.set(kxbacklog::fbatchdate, next.day);
      backlogRow.set(kxbacklog::fbatchno, next.batch);
      backlogRow.set(kxbacklog::fbinno, next.bin);
      bins.push_back(next);
      ++next.bin;
    }
  }
  line.set(fbdate, first.day);
  line.set(fsdate, first.day);
  // Counts whole windows, so it falls by 2 in the example, however many sub-units they have.
  line.set(favailbat, line[favailbat] - quantity);
  // A T-bar frame takes all its sub-units into its one bin.
  const int subUnitsABin = line[ftbar] ? std::max(line[fnumunits], 1) : 1;
  // Counts sub-units: the 6 bins of the example lower it by 6, and so would 2 T-bar frames of 3
  // sub-units each, which fill only 2 bins.
  line.set(favailbat2, line[favailbat2] - static_cast<int>(bins.size()) * subUnitsABin);
  // Falls by the number of units made: 6 in the example, but 2 for the two T-bar frames.
  line.set(favailschd, line[favailschd] - (line[ftbar] ? quantity : static_cast<int>(bins.size())));
  return bins;
}

// The unit gets no batch date, batch number or bin, and no kxbat or backlog row. The line's
// counters stay as they are.
Row ShopFloor::addUnbatchedUnit(std::string_view lineSerial) {
  const Row& line = lineCounters(lineSerial);
  const Row header = *headers_.find(kxwom::FWKORDERNO, line[fwkorderno]);
  return newUnit(header, line, line[fserialno], line[fmodelno]);
}

// `serial` is that of the item, a sub-unit or the window itself, while fserialno2 always holds the
// line's. The later steps find the counters by fserialno2, and `invoice` takes two equal serials
// to mean a unit that is not a sub-unit. Placing the unit in a bin is left to the caller.
Row ShopFloor::newUnit(const Row& header, const Row& line, std::string_view serial, std::string_view model) {
  Row unit = units_.append();
  unit.set(kxwowd::fwkorderno, line[fwkorderno]);
  unit.set(kxwowd::fitemno, line[fitemno]);
  unit.set(kxwowd::fserialno, serial);
  unit.set(kxwowd::fserialno2, line[fserialno]);
  unit.set(kxwowd::fdealerno, header[fdealerno]);
  unit.set(kxwowd::fmodelno, model);
  unit.set(kxwowd::fcolor, line[fcolor]);
  unit.set(kxwowd::fhormfsize, line[fhormfsize]);
  unit.set(kxwowd::fvermfsize, line[fvermfsize]);
  unit.set(kxwowd::ftbar, line[ftbar]);
  unit.set(kxwowd::frectype, "SCHD");
  return unit;
}

// Each call lowers the counter again, so a unit should be completed once.
void ShopFloor::complete(const Bin& bin, DateTime when) {
  Row unit = this->unit(bin);
  unit.set(kxwowd::fbccomp, when);
  unit.set(kxwowd::fcompdate, when.date());
  unit.set(kxwowd::fscancode, "COMPLETE");
  lower(unit[kxwowd::fserialno2], favailcomp, 1);
}

// Does not look at whether the unit was completed; a test that needs the usual course calls
// `complete` first.
void ShopFloor::ship(const Bin& bin, DateTime when) {
  Row unit = this->unit(bin);
  unit.set(kxwowd::fbcshipped, when);
  unit.set(kxwowd::fshipdate, when.date());
  unit.set(kxwowd::fscancode, "SHIPPED");
  lower(unit[kxwowd::fserialno2], favailship, 1);
}

// Every unit gets the invoice number, but the line's counter, the invoice and its line row change
// only for the unit that stands for the window. With sub-units in bins 5, 6 and 7, that is the bin
// of the first sub-unit; the other two are only marked.
void ShopFloor::invoice(const Bin& bin, std::string_view invoiceNumber) {
  Row unit = this->unit(bin);
  unit.set(kxwowd::finvno, invoiceNumber);
  // A mulled window is invoiced once, with its first sub-unit.
  if (unit[kxwowd::fserialno] == unit[kxwowd::fserialno2] ||
      subUnits_.rowsWith(kxwow::FSERIALNO2, unit[kxwowd::fserialno2]).first().value()[fserialno] ==
          unit[kxwowd::fserialno]) {
    lower(unit[kxwowd::fserialno2], favailinv, 1);
    const Row& line = lineCounters(unit[kxwowd::fserialno2]);
    invoiceRow(*headers_.find(kxwom::FWKORDERNO, line[fwkorderno]), invoiceNumber, bin.day);
    // The number is padded to 10 characters and the serial to its field's width, as the key joins
    // two columns of fixed width.
    const std::string key = padRight(invoiceNumber, 10) + line.padded(fserialno);
    // Units of one line on the same invoice share a row: the first creates it, and each one adds 1
    // to its quantity.
    std::optional<Row> invoiced = invoicedLines_.find(kxtrs::FINVSERIAL, key);
    if (!invoiced) {
      invoiced = invoicedLines_.append();
      invoiced->set(kxtrs::fwkorderno, line[fwkorderno]);
      invoiced->set(kxtrs::fserialno, line[fserialno]);
      invoiced->set(kxtrs::finvno, invoiceNumber);
    }
    invoiced->set(kxtrs::finvqty, (*invoiced)[kxtrs::finvqty] + 1);
  }
}

// Copies the accessory's own quantity, price and amount unchanged; only finvqty takes `quantity`.
// Each call adds a row to kxiac and none to kxinv. An unknown serial throws
// std::bad_optional_access.
void ShopFloor::invoiceAccessory(std::string_view accessorySerial, std::string_view invoiceNumber,
                                 int quantity) {
  const Row accessory = Table::open(invoices_.file().parent_path() / "kxwac")
                            .find(kxwac::FSERIALNO, std::string(accessorySerial))
                            .value();
  Row invoiced = invoicedAccessories_.append();
  invoiced.set(kxiac::fwkorderno, accessory[fwkorderno]);
  invoiced.set(kxiac::fserialno, accessory[fserialno]);
  invoiced.set(kxiac::finvno, invoiceNumber);
  invoiced.set(kxiac::finvqty, quantity);
  invoiced.set(kxiac::fpartno, accessory[fpartno]);
  invoiced.set(kxiac::fdescript, accessory[fdescript]);
  invoiced.set(kxiac::fqty, accessory[fqty]);
  invoiced.set(kxiac::fprice, accessory[fprice]);
  invoiced.set(kxiac::famount, accessory[famount]);
  invoiced.set(kxiac::fdiscount, accessory[fdiscount]);
}

/// The shop floor copies what the invoice prints from its order, as it stands when the first unit is billed.
void ShopFloor::invoiceRow(const Row& header, std::string_view invoiceNumber, Date day) {
  // Later units billed under the same number leave the invoice as it is.
  if (invoices_.find(kxinv::FINVNO, std::string(invoiceNumber))) return;
  Row invoice = invoices_.append();
  invoice.set(kxinv::finvno, invoiceNumber);
  invoice.set(kxinv::fwkorderno, header[fwkorderno]);
  invoice.set(kxinv::finvdate, day);
  invoice.set(kxinv::fshipdate, day);
  for (const NumberField rate : {ftaxrate1, ftaxrate2, ftaxrate3}) invoice.set(rate, header[rate]);
  for (const TextField field :
       {fdealerno, fcompany, fsaddr1, fsaddr2, fscity, fsstate, fszip, fpono, fjobname, fterms}) {
    invoice.set(field, header[field]);
  }
  invoice.set(kxinv::fscompany, header[fcompany]);
  // The bill goes to the dealer's own address, the goods to the order's.
  if (const std::optional<Row> dealer = dealers_.find(kxdlr::FDEALERNO, header[fdealerno])) {
    // Set after the order's fields, so that the dealer's company is the one that stays on the
    // invoice. When no dealer is stored, the order's company remains and the billing address is
    // not filled in.
    for (const TextField field :
         {kxdlr::fcompany, kxdlr::faddr1, kxdlr::faddr2, kxdlr::fcity, kxdlr::fstate, kxdlr::fzip}) {
      invoice.set(field, (*dealer)[field]);
    }
  }
  // An order can be billed on several invoices, so its delivery charge goes only on the one that
  // the order names.
  if (sameText(trim(header[fdelchginv]), invoiceNumber)) {
    invoice.set(kxinv::fdelchg, header[fdelchg]);
    invoice.set(kxinv::fdelchgamt, header[fdelchgamt]);
    invoice.set(kxinv::fdelchgtax, header[fdelchgtax]);
    invoice.set(kxinv::fdeltaxamt, header[fdeltaxamt]);
  }
}

void ShopFloor::shortList(const Bin& bin, std::string_view reason) {
  // Looked up before anything is appended, so an empty bin throws without leaving an entry behind.
  const Row unit = this->unit(bin);
  Row entry = shortList_.append();
  entry.set(rvshortl::fbatchdate, bin.day);
  entry.set(rvshortl::fbatchno, bin.batch);
  entry.set(rvshortl::fbinno, bin.bin);
  entry.set(rvshortl::fserialno, unit[kxwowd::fserialno]);
  entry.set(rvshortl::fslreason, reason);
  entry.set(rvshortl::figreason, reason);
}

// The scan code has to be set while the row is still there. Without `byDeleteScan` the unit goes
// with the code it had. The line's counters are not given back.
void ShopFloor::deleteUnit(const Bin& bin, bool byDeleteScan) {
  Row unit = this->unit(bin);
  if (byDeleteScan) unit.set(kxwowd::fscancode, "DELETE SCAN");
  unit.remove();
}

// The Row returned is a handle on the stored unit: callers change the unit by setting its fields.
Row ShopFloor::unit(const Bin& bin) const {
  const std::optional<Row> unit = units_.find(kxwowd::BATCHNOBIN, bin.key());
  if (!unit) throw std::logic_error("No unit is in bin " + bin.key());
  return *unit;
}

// Refreshes a line already in hand before returning it, so that counters which the program under
// test has changed since are read as they are now stored.
Row& ShopFloor::lineCounters(std::string_view serial) {
  for (Row& line : linesInHand_) {
    if (line[fserialno] == serial) {
      lines_.refresh(line);
      return line;
    }
  }
  const std::optional<Row> line = lines_.find(kxwot::FSERIALNO, std::string(serial));
  if (!line) throw std::logic_error("No line is stored with serial " + std::string(serial));
  return linesInHand_.emplace_back(*line);
}

// Starts from the stored value on each call, so calls add up: completing two units takes
// favailcomp from 6 to 4.
void ShopFloor::lower(std::string_view lineSerial, const IntegerField& counter, int by) {
  Row& line = lineCounters(lineSerial);
  line.set(counter, line[counter] - by);
}

}  // namespace rvde
