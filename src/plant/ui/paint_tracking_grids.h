#pragma once

// The grids of the plant's paint tracking: painted lineals and painted squares, each summed by work order and
// listed by batch and bin, and the lineal paint used by part over three weeks. Each column takes its field
// of the host's rows by name, so a host whose rows hold the fields in another order still shows each under
// its own heading.

#include <functional>

#include "platform/base/date.h"
#include "platform/forms/data_grid.h"

namespace rvde {

struct PaintSummaryHost {
  /// Shows `txtFschdnotes` again, then runs `settxtFschdnotes`, for the new current row.
  std::function<void()> refreshScheduleNotes;
  std::function<void()> settxtFschdnotes;
};

/// Painted lineals by work order, and painted squares by work order.
void pnttrcklinesum(forms::DataGrid& grid, const PaintSummaryHost& host);
void pnttrcksqusum(forms::DataGrid& grid, const PaintSummaryHost& host);

/// Painted lineals, and painted squares, by batch and bin.
void pnttrcklinedetail(forms::DataGrid& grid);
void pnttrcksqudetail(forms::DataGrid& grid);

/// Lineal paint used by part: description, part, paint, then a column for each day from six days before
/// `today` to fourteen days after, headed by its month and day.
void pnttrcklineusage(forms::DataGrid& grid, Date today);

/// "12/27": the heading of the day column of week `week` (0 to 2) and day `day` (1 to 7).
std::string usageDayHeading(Date today, int week, int day);

}  // namespace rvde
