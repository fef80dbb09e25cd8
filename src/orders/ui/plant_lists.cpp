#include "orders/ui/plant_lists.h"

#include "orders/order_access.h"
#include "orders/order_visit.h"
#include "orders/unfinished_entry.h"
#include "plant/order_standing.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;

constexpr Colour kLongWaiting{0, 128, 0};

/// A day; 24.0 itself is not marked.
constexpr int kHoursBeforeMarked = 24;

/// Enter or a double-click opens the order from its date, and from its number, dealer, job and P.O.
constexpr int kOrderDateColumn = 1;
constexpr int kOrderNumberColumn = 4;

bool opensOrder(int column) {
  return column == kOrderDateColumn || column >= kOrderNumberColumn;
}

// Mends: a header that an entry left without a dealer, as a program ended during a new order's entry leaves
// it, would be stopped at "Cannot locate Account Name:" for good, with nothing the user could do about it;
// it goes on with that entry instead.
/// The listed order, once its dealer is found among the active accounts.
std::optional<OpenOrder> listedOrder(const OrderTables& tables, const Row& row) {
  Session& session = tables.session();
  const std::optional<Row> header = tables.header(trim(row[fwkorderno]));
  if (header && isBlank((*header)[fdealerno]))
    return resumeUnfinishedEntry(tables, *header, OrderAccess(session, tables.kind()));
  if (!activeDealer(session, row[fdealerno])) {
    reportMissingDealer(session.prompts(), row[fdealerno]);
    return std::nullopt;
  }
  if (!header) return std::nullopt;
  return OpenOrder(tables, *header);
}

/// Opens a listed order as the lookup would. `leave` runs just before the header form does.
bool openListed(const OrderTables& tables, const Row& row, const RunHeaderForm& runHeaderForm,
                OpenedFrom origin, const std::function<void()>& leave = {}) {
  std::optional<OpenOrder> order = listedOrder(tables, row);
  if (!order) return false;
  tables.session().work().gactiveworkordernumber = trim(row[fwkorderno]);
  const OrderVisit visit(*order);
  if (leave) leave();
  runHeaderForm(*order, origin);
  return true;
}

/// While the list is on the screen, scheduling an order takes its row away.
class OpenWaitingList {
 public:
  OpenWaitingList(WorkInHand& work, Table& rows) : work_(work) { work_.tmpcur = &rows; }
  ~OpenWaitingList() { work_.tmpcur = nullptr; }
  OpenWaitingList(const OpenWaitingList&) = delete;
  OpenWaitingList& operator=(const OpenWaitingList&) = delete;

 private:
  WorkInHand& work_;
};

class WaitingOrdersForm : public Form {
 public:
  WaitingOrdersForm(const OrderTables& tables, WaitingOrders& list, const RunHeaderForm& runHeaderForm)
      : Form(tables.session().database().gplantcity + (list.what == WaitingFor::DeferredScreens
                                                           ? "Code 9 Deferred Screen Work Orders"
                                                           : "Code 999 Work Orders")),
        tables_(tables),
        list_(list),
        runHeaderForm_(runHeaderForm) {
    sessionTime_.readOnly().tabStop(false).width(22).setText(list.g999sessiontime.text());
    orders_.named("Orders").columns(columns()).rowColours([](const Row& row) { return colours(row); });
    // The list's own text says that Enter opens the highlighted order, so it starts where Enter does.
    orders_.setCurrentColumn(kOrderNumberColumn);
    orders_.onActivate([this] { openCurrent(); });
    closeOnEscape();
    onActivated([this] { showRows(); });
    layOut(Column{
        Hint{"Double-Click on a Grid Line or press the [Enter] key to open the Work Order on the highlighted "
             "Grid Line."},
        Hint{" Click on the [X] Box or press the [Esc] Key to Exit"},
        Across{"This sessions current start time:", sessionTime_, Space{}},
        orders_,
    });
    setSize(1000, 560);
    staysOnTop();
    showRows();
  }

 private:
  static bool hasAcknowledgement(const Row& row) { return !row[facktime].isBlank(); }

  static std::vector<DataColumn> columns() {
    return {
        {.heading = "EDT", .field = fedt},
        {.heading = "Order Date", .field = forddate},
        {.heading = "Ack. Sent", .field = facktime},
        {.heading = "Hours",
         .field = WaitingOrders::felapsed,
         .value =
             [](const Row& row) {
               return hasAcknowledgement(row) ? row.value(WaitingOrders::felapsed) : Value();
             },
         .width = 7},
        {.heading = "W/O #", .field = fwkorderno},
        {.heading = "Dealer #", .field = fdealerno},
        {.heading = "Job Name", .field = fjobname},
        {.heading = "PO #", .field = fpono},
    };
  }

  /// A row that has waited more than a day since its acknowledgement.
  static CellColours colours(const Row& row) {
    if (!hasAcknowledgement(row) || row[WaitingOrders::felapsed] <= kHoursBeforeMarked) return {};
    return {.text = kLongWaiting, .bold = true, .italic = true};
  }

  void showRows() { orders_.setRows(list_.rows, list_.rows.rows(WaitingOrders::kOldestFirst)); }

  /// From the order's date, number, dealer, job and P.O. only.
  void openCurrent() {
    const std::optional<Row> row = orders_.currentRow();
    if (!row || !opensOrder(orders_.currentColumn())) return;
    const std::optional<Row> header = tables_.header(trim((*row)[fwkorderno]));
    const Session& session = tables_.session();
    const bool isScreenOrder =
        header && session.database().gplantdatabase && sameText((*header)[fordercat], "D");
    const OpenedFrom origin = isScreenOrder ? OpenedFrom::DeferredScreenList : OpenedFrom::Lookup;
    if (openListed(tables_, *row, runHeaderForm_, origin, [this] { hide(); })) show();
    showRows();
  }

  const OrderTables& tables_;
  WaitingOrders& list_;
  const RunHeaderForm& runHeaderForm_;
  TextBox sessionTime_;
  DataGrid orders_;
};

/// Read-only, as a plant reads it.
void showLog(const Session& session, const Row& header) {
  Form form(session.caption("Transaction Log - Work Order " + trim(header[fwkorderno])));
  MemoBox log;
  Button close{"[Esc]  Close"};
  log.fixedPitch().lines(24).readOnly().named("Log").setText(header[ftranlog]);
  close.cancels().onRun([&form] { form.close(); });
  form.layOut(Column{log, Buttons{close}});
  form.setSize(760);
  form.run();
}

class CashInAdvanceForm : public Form {
 public:
  CashInAdvanceForm(const OrderTables& tables, const RunHeaderForm& runHeaderForm)
      : Form(tables.session().database().gplantcity + "QMT WIND Cash Account Work Orders"),
        tables_(tables),
        runHeaderForm_(runHeaderForm) {
    orders_.named("Orders").columns({
        {.heading = "W/O #", .field = fwkorderno},
        {.heading = "Dealer #", .field = fdealerno},
        {.heading = "PO #", .field = fpono},
        {.heading = "Priority", .field = fpriority},
        {.heading = "Job Name", .field = fjobname},
        {.heading = "Log", .field = ftranlog, .width = 30},
    });
    orders_.onActivate([this] { activated(); });
    orders_.onKey([this](KeyStroke stroke) {
      if (stroke != Key::Enter) return false;
      openCurrent();
      return true;
    });
    closeOnEscape();
    onActivated([this] { showRows(); });
    layOut(Column{orders_});
    setSize(1000, 520);
    Prompts& prompts = tables.session().prompts();
    prompts.notice("Loading QMT WIND order data...");
    showRows();
    prompts.clearNotice();
  }

 private:
  static constexpr int kLogColumn = 5;

  void showRows() {
    const Table& headers = tables_.headers();
    orders_.setRows(headers, headers.rowsWith(kxwom::FPRIORITY, priority::kCashInAdvance));
  }

  /// A double-click on the log shows it.
  void activated() {
    const std::optional<Row> header = orders_.currentRow();
    if (header && orders_.currentColumn() == kLogColumn) return showLog(tables_.session(), *header);
    openCurrent();
  }

  void openCurrent() {
    const std::optional<Row> header = orders_.currentRow();
    if (!header) return;
    openListed(tables_, *header, runHeaderForm_, OpenedFrom::CashInAdvanceList);
    showRows();
  }

  const OrderTables& tables_;
  const RunHeaderForm& runHeaderForm_;
  DataGrid orders_;
};

}  // namespace

void code999display(const OrderTables& tables, WaitingOrders list, const RunHeaderForm& runHeaderForm) {
  if (tables.session().login().gauthority != "SUPER") return;
  // One list at a time: while it is open it stays in front, and scheduling an order takes that order's row.
  if (tables.session().work().tmpcur != nullptr) return;
  const OpenWaitingList open(tables.session().work(), list.rows);
  // Modeless, so that the lookup behind it goes on working; the list and its rows live until it is closed.
  WaitingOrdersForm(tables, list, runHeaderForm).runBeside();
}

void cashinadvancesales(const OrderTables& tables, const RunHeaderForm& runHeaderForm) {
  // Only those to whom the lookup shows its button release cash orders, however the list is reached.
  if (!tables.session().login().authorityIn("SUPER STAFF")) return;
  CashInAdvanceForm(tables, runHeaderForm).run();
}

}  // namespace rvde
