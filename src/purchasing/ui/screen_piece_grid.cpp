/*
 * Sets up two grids for screens and words the details of one piece. showScreenPieces binds a grid
 * to the columns of a screen piece, and its caller fills the rows; screenPieceDetails turns one
 * such row into message text through the two code tables below. showScheduleOrders sets up the
 * list of scheduled orders, where double-clicks either rebuild the current page in work-order
 * order through the host's functions or open an order's deferred screens.
 */
#include "purchasing/ui/screen_piece_grid.h"

#include "deferred_screens/screen_kinds.h"
#include "deferred_screens/ui/screen_tracking_form.h"
#include "platform/base/text.h"
#include "schema/kxwds.h"

namespace rvde {
namespace {

using namespace forms;

// The match is exact, in capitals and without blanks, so the caller passes a cleaned code. An
// empty or unlisted code gives the last text and no error.
std::string colourName(std::string_view code) {
  if (code == "WH") return "White";
  if (code == "ZS") return "Bronze";
  if (code == "AD") return "Adobe";
  if (code == "KS") return "Black";
  if (code == "BC") return "Black Carbon";
  return "No Color Saved";
}

// An unlisted code gives an empty text, which leaves "Screen Type:" in the details with nothing
// behind it.
std::string screenKind(std::string_view code) {
  if (code == "D") return "Deferred";
  if (code == "B") return "Boxed";
  if (code == "N") return "Built into Window";
  return "";
}

}  // namespace

void showScreenPieces(DataGrid& grid, const std::filesystem::path& tickHeading) {
  grid.scrollBars(ScrollBars::DownOnly);
  // The list binds every column read-only, its check marks included.
  grid.columns({
      {.heading = "", .field = kxwds::fcheckbox, .align = Align::Centre, .headingPicture = tickHeading},
      {.heading = "WO - Line #", .field = kxwds::fwkoitm, .width = 13},
      {.heading = "Screen Status", .field = kxwds::fspecscrn},
      {.heading = "Dealer Code", .field = kxwds::fdealerno, .width = 10},
      {.heading = "Model - Unit", .field = kxwds::fmodelno, .width = 11},
      {.heading = "Vent", .field = kxwds::fventopn},
      {.heading = "Qty", .field = kxwds::fscreencnt},
      {.heading = "Screen Description", .field = kxwds::fscrndesc, .width = 26},
      {.heading = "Screen Size", .field = kxwds::fscreendim, .width = 12},
      {.heading = "Batch Date", .field = kxwds::fbatchdate},
      {.heading = "Batch #", .field = kxwds::fbatchno},
      {.heading = "Bin #", .field = kxwds::fbinno},
      {.heading = "Scheduled Date", .field = kxwds::fschddate},
      {.heading = "Required Date", .field = kxwds::fsccustreq},
  });
}

// Mends: a casement's piece whose colour is kept by name ("ADOBE", "BRONZE", "WHITE") would show "No Color
// Saved"; the name stands for its code.
std::string screenPieceDetails(const Row& piece) {
  // Each carriage return starts a new line of the message. A size of "H" reads as Half and
  // everything else, blank included, as Full. The text fields are trimmed first, so that padding
  // neither shows nor spoils the comparison with a code.
  return "Work Order #" + trim(piece[kxwds::fwkorderno]) + "\rLine Item #" +
         Decimal(piece[kxwds::fitemno]).text() + "\rModel: " + trim(piece[kxwds::fmodelno]) +
         "\rScreen Size: " + (trim(piece[kxwds::fscreensiz]) == "H" ? "Half" : "Full") +
         "\rScreen Color: " + colourName(screenColourCode(piece)) +
         "\rScreen Type: " + screenKind(trim(piece[kxwds::fspecscrn]));
}

void showScheduleOrders(DataGrid& grid, Session& session, const ScheduleGridHost& host) {
  // Holds a copy of the host, because the heading handler runs long after this call has returned
  // and the reference may be gone.
  const auto sortByOrder = [host](int) {
    // A host without a page function counts as being on page 1, the windows. Page 2 rebuilds the
    // doors and any other number, such as 3, the orphans.
    const int page = host.page ? host.page() : 1;
    const auto& rebuild = page == 1   ? host.createWindowGrid
                          : page == 2 ? host.createDoorGrid
                                      : host.createOrphanGrid;
    // A host may leave out a rebuild function; the double-click then does nothing on that page.
    if (rebuild) rebuild("Fwkorderno", false);
  };
  grid.scrollBars(ScrollBars::DownOnly);
  std::vector<DataColumn> columns{
      {.heading = "#", .field = schedule_list::fscreenchk, .align = Align::Centre, .editable = true},
      {.heading = "Work Order #",
       .field = schedule_list::fwkorderno,
       .onHeadingClick =
           [sortByOrder](Click click) {
             // A single click on the heading is ignored. The 0 only fills the parameter, which
             // sortByOrder does not use.
             if (click == Click::Double) sortByOrder(0);
           }},
      {.heading = "Product Type", .field = schedule_list::fproduct, .editable = true},
      {.heading = "Dealer Code", .field = schedule_list::fdealerno, .editable = true},
      {.heading = "Route", .field = schedule_list::fclaimno, .editable = true},
      {.heading = "Estimated Delivery Date", .field = schedule_list::feshpdate, .editable = true},
      {.heading = "Status", .field = schedule_list::fscrnstat, .editable = true},
  };
  // A double-click on any cell of a row, editable or not, opens the order's deferred screens.
  for (DataColumn& column : columns) {
    // Keeps a reference to the session, which must therefore outlive the grid. The order opened is
    // the one in fdsorderno, not the number in the Work Order # column.
    column.onDoubleClick = [&session](Row& order) {
      processdeferredscreens(session, {trim(order[schedule_list::fdsorderno]), "RVDLRPROF", "OE-SCRN"});
    };
  }
  // Comes after the loop, since the columns are moved into the grid and a handler added to the
  // local list later would not reach it.
  grid.columns(std::move(columns));
}

}  // namespace rvde
