#pragma once

// The ready-made grids from which the plant's reporting and shop-floor screens are put together: chosen
// batches, a drill-down to order lines, the backlog, a keyword picker, lineal usage, the production manifest
// and sash weights. Each fixes its columns, captions, formats and edit rights; the screen that places one
// (its host) hands it the rows and the few members it calls.

#include <functional>
#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/data_grid.h"
#include "platform/tables/table.h"

namespace rvde {

/// The chosen batches, `tmlinopt`: a batch may have several rows.
namespace tmlinopt {

inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};

/// The rows of one batch one after another; the grid shows the first live one of each.
inline constexpr Tag MULTIB{"MULTIB", "DTOS(fbatchdate)+STR(fbatchno,3,0)"};

/// An empty one in memory.
Table make();

}  // namespace tmlinopt

struct OptGridHost {
  /// One row of `tmlinopt` was deleted: the host's `gRecordsWritten` goes down by one.
  std::function<void()> recordDeleted;

  /// Gives the focus to `txtMonDay` and shows the screen again.
  std::function<void()> batchDeleted;

  /// Sets the host's `gCurrentControl`: "GRID" as the grid takes the focus.
  std::function<void(const std::string&)> setCurrentControl;
};

/// "Batch Date" and "Batch No.", one row a batch. Delete, or a tick in the leading mark, deletes every live
/// row of the batch.
void optgrid(forms::DataGrid& grid, Table& chosen, const OptGridHost& host);

/// Deletes the live rows of the batch of `row`, and answers how many.
int deleteBatch(Table& chosen, const Row& row);

struct DrillDownHost {
  /// Closes the status view if one is open.
  std::function<void()> closeStatusView;

  /// The work order's header, if there is one.
  std::function<std::optional<Row>(const std::string& order)> findHeader;
  std::function<void(const Row& header)> openStatusView;
};

/// Dealer, order, line, model, quantity, P.O. and job of order lines. A double-click on an order number opens
/// the status view of that order.
void drilldowngrid1(forms::DataGrid& grid, const DrillDownHost& host);

/// A read-only column for each field of `source`, in field order, headed by its name.
void backloggrid(forms::DataGrid& grid, const Table& source);

struct KeywordsHost {
  /// Shows `EditBox1` for the current row.
  std::function<void()> refreshEditBox;

  /// Runs the host's `cmdExit`.
  std::function<void()> exit;
};

/// The first two fields of `source`, the second in capitals, under empty headings.
void bomkeywordsgrid(forms::DataGrid& grid, const Table& source, const KeywordsHost& host);

/// Parts with their colour, woodgrain and usage. Only the length per piece is entered; it gives the number
/// of pieces.
void linealusagegrid(forms::DataGrid& grid);

/// Batch, bin, order, item, model, colour, size, quantity, dealer, ship-to and route; all read-only.
void prodmanifestgrid(forms::DataGrid& grid);

/// One row a sash; only the glass weight is entered, and every entry goes there. Leaving it gives the sash
/// total and goes on to the next row.
void balancegrid(forms::DataGrid& grid);

/// A message form's button: its click answers the last character of `name` in `gReturnButtonSelection` and
/// ends the form.
void msgbox_button(forms::Button& button, const std::string& name, std::string& gReturnButtonSelection,
                   const std::function<void()>& releaseForm);

}  // namespace rvde
