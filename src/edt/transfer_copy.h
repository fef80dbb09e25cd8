#pragma once

// Copying one quote or work order, with its lines, sub-units and accessories, between the order tables and a
// set of transfer tables, in either direction. A transfer set has no tags: its rows are found by scanning,
// and an order's rows by their order number.

#include <string>
#include <string_view>
#include <vector>

#include "edt/order_text_import.h"
#include "platform/tables/row.h"

namespace rvde {

class OrderTables;
class Table;

/// Four tables with the layouts of the order tables.
struct TransferTables {
  Table& headers;
  Table& lines;
  Table& units;
  Table& accessories;
};

/// One order of a transfer set, as it is to be imported.
struct TransferredOrder {
  Row header;
  std::vector<Row> lines;
  std::vector<Row> units;
  std::vector<Row> accessories;
};

/// The order of `header` as the set holds it: every row with its number, in stored order.
TransferredOrder transferredOrder(const TransferTables& from, const Row& header);

/// The same, of the rows that one file read into the set brought, so that two files holding the same order
/// number stay apart.
TransferredOrder transferredOrder(const ImportedRows& file, const Row& header);

/// Where the transfer came from, which decides what a plant takes from its own dealer record.
enum class TransferPoint {
  /// A transfer database. The order's outside-sales mark is `outsideSales`; the route, the production dates
  /// and the ship file are the plant's to set.
  Database,

  /// The transfer form's text files. The order is outside sales when its salesman says "OSALES".
  TextFiles,
};

struct TransferIn {
  TransferPoint point = TransferPoint::TextFiles;
  std::string_view source;
  std::string_view pono;
  std::string_view jobname;
  bool outsideSales = false;
};

/// Copies the order of `number` out of `orders` into `into`, in place of an earlier copy of it, with
/// temporary serials. Says so and answers nothing when there is no such order; else the result text
/// ("W/O # 512 exported to the Transfer Database."). The rows are pending where `into` is buffered.
std::string transferOut(const OrderTables& orders, const TransferTables& into, std::string_view source,
                        std::string_view number, std::string_view pono, std::string_view jobname);

/// Copies `order` into `orders` as a new document with numbers from its counters: pending, for the caller
/// to commit. At a plant its dealer's terms, a status, a stamp and a log line are applied. Sizes are worked
/// out again. Answers the result text.
std::string transferIn(const OrderTables& orders, const TransferredOrder& order, const TransferIn& how);

}  // namespace rvde
