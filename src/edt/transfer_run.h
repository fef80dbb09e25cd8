#pragma once

// What the transfer form does, without its screen: the list of orders to export, the temporary transfer
// tables that transfer text files are read into, and the export, import and direct export of the marked
// orders.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "edt/order_text_import.h"
#include "platform/tables/table.h"
#include "session/order_tables.h"

namespace rvde {

enum class TransferDirection { Out, In };

/// One order that was transferred, as the result list prints it.
struct TransferredRow {
  std::string result;
  std::string pono;
  std::string jobname;
};

struct TransferOutcome {
  std::vector<TransferredRow> rows;
  int quotes = 0;
  int workOrders = 0;

  bool isEmpty() const { return rows.empty(); }
};

/// Lives as long as the transfer form.
class TransferRun {
 public:
  /// Builds the export list from every header of `orders`, unmarked, by the value of its number.
  explicit TransferRun(const OrderTables& orders);

  const OrderTables& orders() const { return orders_; }

  /// "Quote" or "Work Order".
  std::string document() const;

  /// The export list: `fprinted` is the mark, `fpono` and `fjobname` may be edited. Tagged by `FVALWKO`.
  Table& exportList() { return exportList_; }
  std::vector<Row> exportRows() const;

  /// The temporary transfer tables, which the import list shows.
  const OrderTables& temporary() const { return temporary_; }

  /// The headers of the import list; with `onlyThisKind`, those whose document kind is the form's.
  std::vector<Row> importRows(bool onlyThisKind) const;

  // The folders that the form remembers between runs, and where it starts without them.

  std::filesystem::path rememberedFolder(TransferDirection direction) const;
  void rememberFolder(TransferDirection direction, const std::filesystem::path& folder) const;
  std::filesystem::path startingFolder(TransferDirection direction) const;

  /// "QMT_IET_20260310-0930-00".
  std::string proposedName() const;

  /// The name made fit for a file, with ".txt", in the folder.
  static std::filesystem::path exportFile(const std::filesystem::path& folder, std::string_view name);

  /// Empties the temporary tables, and reads each file into them, in order.
  void readFiles(const std::vector<std::filesystem::path>& files);

  /// Copies each marked row into the temporary tables and writes the orders, as stored, to `file`. False
  /// when orders were counted but the file could not be written.
  [[nodiscard]] bool exportMarked(const std::filesystem::path& file, TransferOutcome& outcome);

  /// Copies each marked row of `rows` into the orders as a new document, and stores them all, or none and
  /// says so.
  TransferOutcome importMarked(const std::vector<Row>& rows);

  /// Copies the marked orders of the export list into the primary database.
  [[nodiscard]] bool directTransfer();

  /// The summary that is offered for printing.
  std::string summary(const TransferOutcome& outcome, TransferDirection direction) const;

 private:
  const OrderTables& orders_;
  Table exportList_;
  OrderTables temporary_;
  std::vector<ImportedRows> files_;
};

/// Copies one order in or out of the temporary transfer tables. `header` is the row of the import list for
/// "IN"; `files` tells which file each imported row came from.
std::string comtranrectext(const OrderTables& orders, const OrderTables& temporary,
                           const std::vector<ImportedRows>& files, std::string_view source,
                           std::string_view direction, std::string_view orderNumber, std::string_view pono,
                           std::string_view jobname, const Row* header = nullptr);

}  // namespace rvde
