// The log of every acknowledgement and confirmation sent or tried, and its export.

#include "documents/ui/confirmation_log.h"

#include <fmt/core.h>

#include "orders/acknowledgement_channels.h"
#include "orders/report_export.h"
#include "orders/ui/unacknowledged_orders.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/sheets/sheet.h"
#include "schema/acknowledgement_tables.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;
using namespace confirmlog;

constexpr int kDateDigits = 8;
constexpr int kTimeColumn = 5;
constexpr int kActionLines = 6;

bool isFailedSend(const Row& row) {
  return containsAnyCase(row[faction], "FAIL");
}

std::vector<Row> shownRows(const Table& log, const Tag* tag, bool failedOnly) {
  const Rows rows = tag ? log.rows(*tag) : log.rows();
  return failedOnly ? rows.where(isFailedSend).toVector() : rows.toVector();
}

class ConfirmationLogForm : public Form {
 public:
  explicit ConfirmationLogForm(const OrderTables& tables)
      : Form(tables.session().caption("Work Order Acknowledgement/Confirmation Log")),
        tables_(tables),
        session_(tables.session()),
        log_(acknowledgementTable(session_, confirmlog::table)) {
    staysOnTop();
    actionWindow_.layOut(Group{"Delivery Method", Column{actionText_, Buttons{closeAction_}}});
    layOut(Column{Across{dealer_, order_, pono_, job_, time_, day_, normalTime_}, Across{kinds_}, Grow{grid_},
                  actionWindow_, Buttons{refresh_, notSent_, showFailed_, clearFailed_, export_, exit_}});
    grid_.named("grdConfirmLog")
        .scrollBars(ScrollBars::DownOnly)
        .textLines(2)
        .columns({{.heading = "Dealer #", .field = fdealerno},
                  {.heading = "W/O #", .field = fwkorderno},
                  {.heading = "Type", .field = ftype},
                  {.heading = "PO #", .field = fpono},
                  {.heading = "Job Name", .field = fjobname},
                  {.heading = "Delivery Date-Time", .field = fdatetime},
                  {.heading = "Delivery Method",
                   .field = faction,
                   .width = 50,
                   .wraps = true,
                   .onDoubleClick = [this](Row& row) { showAction(row); }},
                  {.heading = "Delivered By", .field = fmachuser, .width = 24}});
    searchBox(dealer_, "Dealer #", FDEALERNO);
    searchBox(order_, "W/O #", FWKORDERNO);
    searchBox(pono_, "PO #", FPONO);
    searchBox(job_, "Job Name", FJOBNAME);
    searchBox(time_, "Date-Time", STRDATET);
    kinds_.setChoice(1);
    kinds_.across().onChange([this] { chooseKind(); });
    day_.named("Delivery Date").visible(false).onFocusGained([this] { enter(day_, FDATETIME); });
    day_.onFocusLost([this] { seekDay(); });
    normalTime_.onChange([this] { switchTimeBox(); });
    actionText_.named("Delivery Method Text").readOnly().lines(kActionLines);
    actionWindow_.visible(false);
    closeAction_.onRun([this] { closeActionWindow(); });
    refresh_.accessKey('R').onRun([this] { refresh(); });
    notSent_.onRun([this] {
      showunconfirmedorders(tables_);
      refresh();
    });
    showFailed_.accessKey('S').onRun([this] { setFailedOnly(true); });
    clearFailed_.onRun([this] { setFailedOnly(false); });
    // Both carry S; Alt+S reaches the first of them, the failed filter.
    export_.accessKey('S').onRun([this] { exportLog(); });
    exit_.accessKey('E').cancels().onRun([this] { close(); });
    closeOnEscape();
    useTag(&FWKORDERNO);
    if (grid_.rowCount() > 0) grid_.setCurrentRow(grid_.rowAt(grid_.rowCount() - 1));
  }

 private:
  void searchBox(TextBox& box, std::string name, const Tag& tag) {
    box.named(std::move(name)).upperCase();
    box.onChange([this, &box, &tag] { search(box, tag); });
    box.onFocusGained([this, &box, &tag] { enter(box, tag); });
  }

  /// A search box's own index holds every row, so entering one shows the whole log again.
  void enter(LineBox& box, const Tag& tag) {
    emptySearchBoxesBut(box);
    const Tag& used = &tag == &STRDATET && normalTime_.isChecked() ? FDATETIME : tag;
    if (tag_ != &used) useTag(&used);
  }

  void useTag(const Tag* tag) {
    tag_ = tag;
    showRows();
  }

  void showRows() { grid_.setRows(shownRows(log_, tag_, failedOnly_)); }

  /// Stores whatever of the log is pending, and shows its rows again; what could not be stored stays pending.
  void refresh() {
    static_cast<void>(log_.commit());
    showRows();
  }

  void search(LineBox& box, const Tag& tag) {
    enter(box, tag);
    const Tag& used = *tag_;
    if (&box == &day_) return;
    const std::string typed = trim(box.text());
    if (&tag == &STRDATET && typed.size() != kDateDigits) return;
    showFrom(used, typed);
  }

  /// Makes current the first row shown at or after the key. A key past the last leaves the list at its end
  /// with no row current.
  void showFrom(const Tag& tag, const std::string& key) {
    const Rows from = log_.rowsFrom(tag, key);
    const std::optional<Row> near = failedOnly_ ? from.where(isFailedSend).first() : from.first();
    if (near && grid_.setCurrentRow(*near)) return;
    grid_.setIndex(grid_.rowCount() - 1);
    grid_.setIndex(kNoRow);
  }

  void emptySearchBoxesBut(const LineBox& kept) {
    for (TextBox* other : {&dealer_, &order_, &pono_, &job_, &time_}) {
      if (other != &kept) other->setText("");
    }
    if (&kept != &day_) day_.setDate({});
  }

  /// A date searches only once it is typed whole, from the first attempt of that day on; an empty one from
  /// the first attempt of all.
  void seekDay() {
    const Date day = day_.date();
    showFrom(FDATETIME, day.isBlank() ? std::string() : day.digits());
    grid_.setCurrentColumn(kTimeColumn);
    grid_.focus();
  }

  void switchTimeBox() {
    const bool byDate = normalTime_.isChecked();
    time_.setText("");
    day_.setDate({});
    time_.setVisible(!byDate);
    day_.setVisible(byDate);
    if (!byDate && grid_.currentColumn() == kTimeColumn) emptySearchBoxesBut(time_);
    useTag(byDate ? &FDATETIME : &STRDATET);
  }

  void chooseKind() {
    const int choice = kinds_.choice();
    useTag(choice == 2 ? &ACKONLY : choice == 3 ? &CONONLY : nullptr);
  }

  void setFailedOnly(bool on) {
    failedOnly_ = on;
    showRows();
    grid_.focus();
  }

  void showAction(const Row& row) {
    actionText_.setText(row[faction]);
    actionWindow_.setVisible(true);
    closeAction_.focus();
  }

  void closeActionWindow() {
    actionWindow_.setVisible(false);
    grid_.focus();
  }

  void exportLog() {
    Sheet sheet{.columns = {{"fdealerno"},
                            {"fwkorderno"},
                            {"ftype"},
                            {"fpono"},
                            {"fjobname"},
                            {"fdatetime", Value::Type::DateTime},
                            {"fmachuser"},
                            {"fktruser"}},
                .namesFirst = true};
    for (const Row& row : shownRows(log_, tag_, failedOnly_)) {
      sheet.rows.push_back({row[fdealerno], row[fwkorderno], row[ftype], row[fpono], row[fjobname],
                            row[fdatetime], row[fmachuser], row[fktruser]});
    }
    exportReport(session_, sheet, "ackconlogreport", "Acknowledged-Confirmed Log Report",
                 MissingFolder::Left);
  }

  const OrderTables& tables_;
  Session& session_;
  Table& log_;
  const Tag* tag_ = nullptr;
  bool failedOnly_ = false;
  TextBox dealer_;
  TextBox order_;
  TextBox pono_;
  TextBox job_;
  TextBox time_;
  DateBox day_;
  CheckBox normalTime_{"Normal DateTime"};
  RadioGroup kinds_{"Show All", "Acknowledgments", "Confirmations"};
  DataGrid grid_;
  Button refresh_{"Refresh"};
  Button notSent_{"Ack. Not Sent"};
  Button showFailed_{"Show Failed Sends"};
  Button clearFailed_{"Clear Failed Filter"};
  Button export_{"Send to Excel"};
  Button exit_{"Exit"};
  Panel actionWindow_;
  MemoBox actionText_;
  Button closeAction_{"Close"};
};

}  // namespace

void showconfirmlog(const OrderTables& tables) {
  ConfirmationLogForm(tables).run();
}

}  // namespace rvde
