/*
 * Lists the work orders of priority 999, 555 or 77 that still lack an acknowledgement or
 * confirmation time. The headers are read once, in the form's constructor, into listed_. After
 * that shown() narrows them by the check box, and the grid, the search and the export all draw on
 * it, so they agree on which orders are visible. missingMessages decides both whether a header is
 * listed and what the export says it lacks.
 */
#include "orders/ui/unacknowledged_orders.h"

#include <fmt/core.h>

#include "orders/report_export.h"
#include "plant/ui/unconfirmed_orders_grid.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/sheets/sheet.h"
#include "schema/order_layouts.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr Colour kCashInAdvanceColour{255, 0, 0};

// A 999 header with only facktime filled yields "C" and is listed; once fcontime is filled too the
// text is empty and it is left out.
bool isListed(const Row& header) {
  const int priority = header[fpriority];
  return (priority == 999 || priority == 555 || priority == 77) && !missingMessages(header).empty();
}

class UnacknowledgedOrders : public Form {
 public:
  explicit UnacknowledgedOrders(const OrderTables& tables)
      : Form(tables.session().caption("Unacknowledged Work Orders")),
        tables_(tables),
        session_(tables.session()) {
    // Rows arrive in FWKORDERNO order and listed_ keeps it, which fixes the order of the grid, of
    // the search and of the exported sheet.
    for (const Row& header : tables.headers().rows(kxwom::FWKORDERNO).toVector()) {
      if (isListed(header)) listed_.push_back(header);
    }
    layOut(Column{Across{Fields{{"Search for W/O #", search_}}, hideOthers_}, Grow{grid_},
                  Buttons{export_, exit_}});
    grid_.named("grdShow");
    showUnconfirmedOrders(grid_, missingMessages);
    grid_.rowColours([](const Row& row) {
      return row[fpriority] == 555 ? CellColours{kCashInAdvanceColour, {}} : CellColours{};
    });
    // The handlers capture this, so the form must stay at one address once they are set.
    search_.onEntered([this] { find(); });
    hideOthers_.onChange([this] { showRows(); });
    export_.accessKey('S').onRun([this] { exportList(); });
    exit_.accessKey('E').cancels().onRun([this] { close(); });
    closeOnEscape();
    // The change handler has not run yet, so the first fill is made here, and it must precede the
    // choice of the last row below. An empty list has no last row to choose, hence the count test.
    showRows();
    if (grid_.rowCount() > 0) grid_.setCurrentRow(grid_.rowAt(grid_.rowCount() - 1));
  }

 private:
  std::vector<Row> shown() const {
    std::vector<Row> rows;
    // With the box checked only 999 stays, so both 555 and 77 drop out.
    for (const Row& row : listed_) {
      if (!hideOthers_.isChecked() || row[fpriority] == 999) rows.push_back(row);
    }
    return rows;
  }

  void showRows() { grid_.setRows(shown()); }

  // Goes to the first visible order whose number begins with the typed text: "12" stops at 1204
  // before 1230. An order hidden by the check box counts as not found.
  void find() {
    const std::string typed = trim(search_.text());
    if (typed.empty()) return;
    for (const Row& row : shown()) {
      if (!beginsWith(trim(row[fwkorderno]), typed)) continue;
      grid_.setCurrentRow(row);
      grid_.setCurrentColumn(1);
      grid_.focus();
      return;
    }
    session_.prompts().tell("Unconfirmed Work Orders", "Cannot find work order " + typed + ".");
    search_.setText("");
    search_.focus();
  }

  void exportList() {
    Sheet sheet{.columns = {{"fwkorderno"},
                            {"fdealerno"},
                            {"fedt", Value::Type::Logical},
                            {"fpriority", Value::Type::Number},
                            {"fpono"},
                            {"fjobname"},
                            {"forddate", Value::Type::Date},
                            {"fordtime", Value::Type::DateTime},
                            {"facktime", Value::Type::DateTime},
                            {"fcontime", Value::Type::DateTime},
                            {"fmissing"}},
                .namesFirst = true};
    // Values are matched to the columns above by position, so a column added, dropped or moved
    // there needs the same change here.
    for (const Row& row : shown()) {
      sheet.rows.push_back({row[fwkorderno], row[fdealerno], row[fedt], Decimal(row[fpriority]), row[fpono],
                            row[fjobname], row[forddate], row[fordtime], row[facktime], row[fcontime],
                            missingMessages(row)});
    }
    exportReport(session_, sheet, "unackconreport", "Unacknowledged-Confirmed Report", MissingFolder::Made);
  }

  const OrderTables& tables_;
  Session& session_;
  std::vector<Row> listed_;
  TextBox search_;
  CheckBox hideOthers_{"Hide Cash-In-Advance & On Hold Orders"};
  DataGrid grid_;
  Button export_{"Send to Excel"};
  Button exit_{"Exit"};
};

}  // namespace

std::string missingMessages(const Row& header) {
  const bool acknowledged = !header[facktime].isBlank();
  const bool confirmed = !header[fcontime].isBlank();
  if (!acknowledged && !confirmed) return "AC";
  if (!acknowledged) return "A";
  if (!confirmed) return "C";
  return "";
}

// The form is a temporary that lives until run() returns, so the references it keeps to the tables
// and session need only hold for this call.
void showunconfirmedorders(const OrderTables& tables) {
  UnacknowledgedOrders(tables).run();
}

}  // namespace rvde
