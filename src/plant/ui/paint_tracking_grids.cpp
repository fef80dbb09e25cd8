/*
 * Lays out the five grids of paint tracking: two summaries by work order, two detail listings and
 * a usage grid with a column per day. The first four list their columns in the order of the
 * cursor's fields and number each for the screen; showInOrder turns the first order into the
 * column's place and sorts by the second. In the usage grid both orders agree, so its generated
 * columns go through byFieldPlace instead. All five end in openToEntry, which makes the columns
 * editable and hands them to the grid. The summaries also tie the host's schedule notes to cell
 * changes.
 */
#include "plant/ui/paint_tracking_grids.h"

#include <fmt/format.h>

#include <algorithm>

namespace rvde {
namespace {

using namespace forms;

// Grids that name the same field share its width, so widening one here widens it in each of them.
// One field can stand under different headings: fcompldate is Reqd Date in one summary, Start Date
// in the other and Reqd Comp Date in the details. Look for a column by its field, not by its
// heading.
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr IntegerField fwincount{"fwincount", 5};
inline constexpr NumberField ftotalp{"ftotalp", 12, 4};
inline constexpr DateField fpaintdate{"fpaintdate"};
inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr TextField fschdnotes{"fschdnotes", 60};
inline constexpr DateField feshpdate{"feshpdate"};
inline constexpr TextField fshipfname{"fshipfname", 13};
inline constexpr DateField fcompldate{"fcompldate"};
inline constexpr TextField foutpaint{"foutpaint", 10};
inline constexpr TextField finpaint{"finpaint", 10};
inline constexpr TextField fcolor{"fcolor", 2};
inline constexpr TextField fbatnobin{"fbatnobin", 12};
inline constexpr TextField fshipbin{"fshipbin", 10};
inline constexpr TextField fwoitem{"fwoitem", 15};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr TextField fptlineal{"fptlineal", 10};
inline constexpr DateTimeField fbctopaint{"fbctopaint"};
inline constexpr DateTimeField fbcfmpaint{"fbcfmpaint"};
inline constexpr DateTimeField fbccomp{"fbccomp"};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};
inline constexpr TextField fcomment{"fcomment", 72};

/// A column and its place on the screen, from 1.
struct Placed {
  // Only the comparison counts, so a gap in the numbers does no harm. Two columns with the same
  // number would come out in no fixed order, since the sort is not stable.
  int shown;
  DataColumn column;
};

/// The paint grids hold no cell read-only: what the paint shop types goes into the host's cursor.
void openToEntry(DataGrid& grid, std::vector<DataColumn> columns) {
  // Overwrites whatever a caller put in editable, so setting that flag in one of the column lists
  // has no effect.
  for (DataColumn& column : columns) column.editable = true;
  grid.columns(std::move(columns));
}

/// Each column takes the host cursor's field at its own place, in the order the columns are listed.
std::vector<DataColumn> byFieldPlace(std::vector<DataColumn> columns) {
  // Places count from 0, while the screen numbers in Placed count from 1.
  for (std::size_t place = 0; place < columns.size(); ++place) columns[place].place = place;
  return columns;
}

/// The columns, listed in the order of the cursor's fields, in the order they are shown.
void showInOrder(DataGrid& grid, std::vector<Placed> placed) {
  // Must run before the sort, while the list still stands in field order. In pnttrcklinesum, Route
  // is tenth in the list and Reqd Date eleventh, so they get places 9 and 10, although Reqd Date
  // is shown ninth and Route last. A column added in the middle of a list shifts the place of
  // those after it.
  for (std::size_t place = 0; place < placed.size(); ++place) placed[place].column.place = place;
  std::ranges::sort(placed, {}, &Placed::shown);
  std::vector<DataColumn> columns;
  for (Placed& each : placed) columns.push_back(std::move(each.column));
  openToEntry(grid, std::move(columns));
}

void followScheduleNotes(DataGrid& grid, const PaintSummaryHost& host) {
  // The handler captures a copy of the host, so the two functions stay callable after the caller's
  // PaintSummaryHost is gone. Whatever they refer to themselves must still live as long as the
  // grid can call them.
  grid.onCellChange([host] {
    // Either function may be left unset; calling an empty std::function would throw
    // std::bad_function_call. The refresh goes first, so that the second one runs when the notes
    // of the new row are already showing.
    if (host.refreshScheduleNotes) host.refreshScheduleNotes();
    if (host.settxtFschdnotes) host.settxtFschdnotes();
  });
}

}  // namespace

void pnttrcklinesum(DataGrid& grid, const PaintSummaryHost& host) {
  // Reqd Date closes the list because of its field's place, but its number 9 shows it between
  // Schedule Notes and Ship Date.
  showInOrder(grid, {
                        {1, {.heading = "W/O #", .field = fwkorderno}},
                        {2, {.heading = "Total Items", .field = fwincount}},
                        {3, {.heading = "# Lineals", .field = IntegerField{"flincount", 5}}},
                        {4, {.heading = "Total Paint #", .field = ftotalp}},
                        {5, {.heading = "Color", .field = TextField{"flincolor", 10}}},
                        {6, {.heading = "Paint Reqd Date", .field = fpaintdate}},
                        {7, {.heading = "Batch Date", .field = fbatchdate}},
                        {8, {.heading = "Schedule Notes", .field = fschdnotes}},
                        {10, {.heading = "Ship Date", .field = feshpdate}},
                        {11, {.heading = "Route", .field = fshipfname}},
                        {9, {.heading = "Reqd Date", .field = fcompldate}},
                    });
  followScheduleNotes(grid, host);
}

void pnttrcksqusum(DataGrid& grid, const PaintSummaryHost& host) {
  // Color closes the list but is shown fifth, between # Sides and Outside Paint. It takes fcolor,
  // of width 2, where the lineal summary takes flincolor, of width 10.
  showInOrder(grid, {
                        {1, {.heading = "W/O #", .field = fwkorderno}},
                        {2, {.heading = "Total Items", .field = fwincount}},
                        {3, {.heading = "# Squares", .field = IntegerField{"fsqucount", 5}}},
                        {4, {.heading = "# Sides", .field = IntegerField{"fsidecount", 5}}},
                        {6, {.heading = "Outside Paint", .field = foutpaint}},
                        {7, {.heading = "Inside Paint", .field = finpaint}},
                        {8, {.heading = "Batch Date", .field = fbatchdate}},
                        {9, {.heading = "Start Date", .field = fcompldate}},
                        {10, {.heading = "Reqd Paint Date", .field = fpaintdate}},
                        {11, {.heading = "Schedule Notes", .field = fschdnotes}},
                        {12, {.heading = "Est Ship Date", .field = feshpdate}},
                        {13, {.heading = "Route", .field = fshipfname}},
                        {5, {.heading = "Color", .field = fcolor}},
                    });
  followScheduleNotes(grid, host);
}

void pnttrcklinedetail(DataGrid& grid) {
  // The list has Paint Reqd Date seventh and To Paint ninth, and the screen has them the other way
  // round.
  showInOrder(grid, {
                        {1, {.heading = "Batch #", .field = fbatnobin}},
                        {2, {.heading = "Bin", .field = fshipbin}},
                        {3, {.heading = "W/O #", .field = fwoitem}},
                        {4, {.heading = "Model #", .field = fmodelno}},
                        {5, {.heading = "Width", .field = fhormfsize}},
                        {6, {.heading = "Height", .field = fvermfsize}},
                        {9, {.heading = "Paint Reqd Date", .field = fpaintdate}},
                        {8, {.heading = "Paint", .field = fptlineal}},
                        {7, {.heading = "To Paint", .field = fbctopaint}},
                        {10, {.heading = "From Paint", .field = fbcfmpaint}},
                        {11, {.heading = "Reqd Comp Date", .field = fcompldate}},
                        {12, {.heading = "Allocated", .field = fbccomp}},
                        {13, {.heading = "Est Ship Date", .field = feshpdate}},
                        {14, {.heading = "Shipped", .field = fbcshipped}},
                        {15, {.heading = "Route", .field = fshipfname}},
                        {16, {.heading = "Manufacturing Comments", .field = fcomment}},
                    });
}

void pnttrcksqudetail(DataGrid& grid) {
  // Color is last in the list and shown tenth, which is why the numbers of the rows above it skip
  // from 9 to 11.
  showInOrder(grid, {
                        {1, {.heading = "Batch #", .field = fbatnobin}},
                        {2, {.heading = "Bin", .field = fshipbin}},
                        {3, {.heading = "W/O #", .field = fwoitem}},
                        {4, {.heading = "Model #", .field = fmodelno}},
                        {5, {.heading = "Width", .field = fhormfsize}},
                        {6, {.heading = "Height", .field = fvermfsize}},
                        {7, {.heading = "Reqd Comp Date", .field = fcompldate}},
                        {8, {.heading = "Allocated", .field = fbccomp}},
                        {9, {.heading = "To Paint", .field = fbctopaint}},
                        {11, {.heading = "Outside Paint", .field = foutpaint}},
                        {12, {.heading = "Inside Paint", .field = finpaint}},
                        {13, {.heading = "Reqd Paint Date", .field = fpaintdate}},
                        {14, {.heading = "From Paint", .field = fbcfmpaint}},
                        {15, {.heading = "Est Ship Date", .field = feshpdate}},
                        {16, {.heading = "Shipped", .field = fbcshipped}},
                        {17, {.heading = "Route #", .field = fshipfname}},
                        {18, {.heading = "Manufacturing Comments", .field = fcomment}},
                        {10, {.heading = "Color", .field = fcolor}},
                    });
}

std::string usageDayHeading(Date today, int week, int day) {
  // Taking off 7 makes day 7 of week 0 today itself: week 0 day 1 gives 0 + 1 - 7 = -6, week 1 day
  // 1 gives +1 and week 2 day 7 gives +14. With today at 27 December, week 1 day 5 lies five days
  // on and reads 01/01; the heading carries no year.
  const Date date = today + (7 * week + day - 7);
  return fmt::format("{:02}/{:02}", date.month(), date.day());
}

/// Unlike the four others, it shows its current row only while it has the focus.
void pnttrcklineusage(DataGrid& grid, Date today) {
  std::vector<DataColumn> columns{
      {.heading = "Description", .field = TextField{"fdesc", 40}},
      {.heading = "Part #", .field = TextField{"fpartno", 20}},
      {.heading = "Paint ", .field = fptlineal},
  };
  // Three weeks of seven days add 21 columns to the three fixed ones. The loop runs in the order
  // that byFieldPlace then numbers: fwk1day3 gets place 3 + 7 + 2 = 12 and is headed by the date
  // three days after today.
  for (int week = 0; week <= 2; ++week) {
    for (int day = 1; day <= 7; ++day) {
      // The names run from fwk0day1 to fwk2day7 and must match the fields of the host's rows.
      const std::string name = fmt::format("fwk{}day{}", week, day);
      columns.push_back({.heading = usageDayHeading(today, week, day), .field = NumberField{name, 10, 2}});
    }
  }
  openToEntry(grid, byFieldPlace(std::move(columns)));
  grid.marksRowWithoutFocus(false);
}

}  // namespace rvde
