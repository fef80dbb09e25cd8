#pragma once

// The grids of the plant's invoice reporting, its shipping screen and its screen tracking.

#include <functional>
#include <optional>
#include <string>

#include "platform/forms/data_grid.h"
#include "platform/tables/table.h"

namespace rvde {

class OrderTables;

struct InvoiceGridHost {
  /// Runs `PopulateTextFields` for the new current row.
  std::function<void()> PopulateTextFields;

  /// Runs `SyncShipInvoiceDates` with "finvdate" or "fshipdate", after that cell was left.
  std::function<void(const std::string& field)> SyncShipInvoiceDates;

  /// Prints the invoice again, showing its PDF.
  std::function<void(const std::string& invoice)> printInvoice;
};

/// One row an invoice; only its date and ship date are entered. A double-click anywhere prints it again.
void invoicedreporting(forms::DataGrid& grid, const InvoiceGridHost& host);

struct InvoiceDetailHost {
  std::function<void()> PopulateTextFields;

  /// Shows a row's notes read-only, in the host's window.
  std::function<void(const Row& row)> showNotes;
};

/// One row an invoice or credit, read-only. The notes' tip is those of the row current when it was made.
void invoicedetailgrid(forms::DataGrid& grid, const InvoiceDetailHost& host);

struct ShippingGridHost {
  /// The caption of `cmdHold`.
  std::function<void(const std::string& caption)> setHoldCaption;

  /// `Current_Control`.
  std::function<void(const std::string& control)> setCurrentControl;
  std::function<void()> deletecurrentrecord;

  /// Opens the status view of that order, and shows the screen again after it.
  std::function<void(const std::string& order)> showStatus;
};

/// The orders of the open route ship file. A row's partial mark changes only by a click, a double-click on
/// its heading marks or clears all, and a remark entered goes to the order's header too.
void shippinggrid(forms::DataGrid& grid, Table& shipFile, const OrderTables& workOrders,
                  const ShippingGridHost& host);

/// The screen pieces of the plant's orders, straight from the screen-piece table, every cell editable; the
/// delete mark before each row deletes the piece or recalls it.
void allscreensgrid(forms::DataGrid& grid);

}  // namespace rvde
