#pragma once

// A stand-in for the plant's shop-floor program, which shares the plant's data directory: it batches the
// units of stored lines, scans them complete, ships and invoices them, puts them on the short list and
// deletes them, writing the production tables and lowering the lines' counters as the real one does.
//
//     ShopFloor floor(desk.session);
//     std::vector<Bin> bins = floor.batch(line[fserialno], {Date(2027, 3, 2), 7, 4});
//     floor.complete(bins[0]);
//
// Every change is stored at once. An order that is open sees it once its rows are read again.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/tables/table.h"

namespace rvde {

class Session;

/// One bin of a batch.
struct Bin {
  Date day;
  int batch = 0;
  int bin = 0;

  /// The batch key, as the production tables' BATCHNOBIN sorts it.
  std::string key() const;
};

class ShopFloor {
 public:
  explicit ShopFloor(const Session& session);

  /// Puts every unit of the line into consecutive bins from `first`: a single window or a T-bar frame takes
  /// one bin, a mulled line one bin for each sub-unit of each window. Makes the batch, unit and backlog rows,
  /// dates the line and lowers its batch counters. Answers the bins in order. `units` batches only so many
  /// of each item, as when a line is spread over several batches.
  std::vector<Bin> batch(std::string_view lineSerial, Bin first, int units = 0);

  /// The unit's row for the line, unbatched, as the shop floor makes it before batching.
  Row addUnbatchedUnit(std::string_view lineSerial);

  void complete(const Bin& bin, DateTime when);
  void ship(const Bin& bin, DateTime when);
  /// Bills the unit on that invoice: makes the invoice's row with the order's copies, rates and delivery,
  /// billed to the dealer's address, when it is the first, counts the unit in the line's invoiced quantity
  /// and lowers `favailinv`.
  void invoice(const Bin& bin, std::string_view invoiceNumber);

  /// Bills so many of an accessory line on that invoice.
  void invoiceAccessory(std::string_view accessorySerial, std::string_view invoiceNumber, int quantity);
  void shortList(const Bin& bin, std::string_view reason);

  /// Deletes the unit's row; a delete scan leaves "DELETE" in its scan code first.
  void deleteUnit(const Bin& bin, bool byDeleteScan);

  /// The unit of that bin, as stored now.
  Row unit(const Bin& bin) const;

  Table& batches() { return batches_; }
  Table& units() { return units_; }
  Table& backlog() { return backlog_; }
  Table& invoices() { return invoices_; }

 private:
  Row& lineCounters(std::string_view serial);
  void lower(std::string_view lineSerial, const IntegerField& counter, int by);
  void invoiceRow(const Row& header, std::string_view invoiceNumber, Date day);
  Row newUnit(const Row& header, const Row& line, std::string_view serial, std::string_view model);

  Table headers_;
  Table lines_;
  Table subUnits_;
  Table batches_;
  Table units_;
  Table backlog_;
  Table shortList_;
  Table invoices_;
  Table invoicedLines_;
  Table invoicedAccessories_;
  Table dealers_;
  std::vector<Row> linesInHand_;
};

}  // namespace rvde
