#include "purchasing/ui/paint_order.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "purchasing/paint_order_list.h"
#include "purchasing/purchase_order_settings.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// The sweep starts here: older orders were painted before the paint line had its files.
constexpr std::string_view kFirstSweptOrder = "140000";
constexpr int kOrderNumberWidth = 10;

/// One order's list and file. Whether a file was written; one that cannot be written is only logged.
bool writeOrderPaint(Session& session, const OrderTables& set, const Row& header, bool quietly,
                     bool byItemText) {
  std::vector<PaintedItem> list = paintedItems(session, set, header);
  addPaintScreens(list, byItemText);
  std::optional<std::filesystem::path> file;
  try {
    file = writePaintOrder(paintOrderFolder(session), list);
  } catch (const std::exception& fault) {
    session.prompts().log(std::string("Paint PO not written: ") + fault.what());
    return false;
  }
  if (!file) return false;
  if (!quietly) {
    session.prompts().tell(session.caption("Paint PO"),
                           "The Simplified Paint PO has been copied to:\r\r\"" + file->string() + "\"");
  }
  return true;
}

/// Produced, and neither shipped nor invoiced: its first unit of production says so.
bool isInProduction(const OrderTables& set, const Row& header) {
  const std::optional<Row> unit = set.companion(kxwowd::table).find(kxwowd::FWKORDERNO, header[fwkorderno]);
  return unit && (*unit)[kxwowd::fbcshipped].isBlank() && isBlank((*unit)[kxwowd::finvno]);
}

void sweep(Session& session) {
  const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
  Table& headers = set.headers();
  bool byItemText = true;
  for (Row header : headers.rowsFrom(kxwom::FWKORDERNO, std::string(kFirstSweptOrder))) {
    session.prompts().notice("Evaluating Order " + trim(header[fwkorderno]));
    if (trim(header[fbolevel]) == "PP" || !isInProduction(set, header)) continue;
    if (!writeOrderPaint(session, set, header, true, byItemText)) continue;
    byItemText = false;
    header.set(fbolevel, "PP");
    // Each mark is stored at once, so that an interrupted sweep does not order the same paint again.
    (void)postbuffereddata(session, headers, header);
  }
  session.prompts().clearNotice();
}

/// Work orders typed one after another.
class PaintOrderForm : public Form {
 public:
  explicit PaintOrderForm(Session& session) : Form(session.caption("Paint PO")), session_(session) {
    layOut(Column{Fields{{"Enter Work Order #", workOrder_}}, Buttons{create_, exit_}});
    workOrder_.named("Enter Work Order #").upperCase().maxLength(kOrderNumberWidth);
    create_.accessKey('C').primary().onRun([this] { createOne(); });
    exit_.accessKey('E').cancels().onRun([this] { close(); });
    workOrder_.focus();
  }

 private:
  void createOne() {
    const std::string number = padRight(trim(workOrder_.text()), kOrderNumberWidth);
    const OrderTables set = OrderTables::open(session_, OrderKind::WorkOrder);
    const std::optional<Row> header = set.headers().find(kxwom::FWKORDERNO, number);
    if (header && !set.linesOf(*header).empty()) (void)writeOrderPaint(session_, set, *header, false, true);
    workOrder_.setText("");
    workOrder_.focus();
  }

  Session& session_;
  TextBox workOrder_;
  Button create_{"Create Paint PO"};
  Button exit_{"Exit"};
};

}  // namespace

void comcomputeprintpaintpo(Session& session, std::string_view workOrder, std::string_view /*dealer*/,
                            PaintOrderMode mode) {
  if (mode == PaintOrderMode::Sweep) return sweep(session);
  if (mode == PaintOrderMode::Cycle) {
    PaintOrderForm(session).run();
    return;
  }
  const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
  if (const std::optional<Row> header = set.header(trim(workOrder)))
    (void)writeOrderPaint(session, set, *header, false, true);
}

}  // namespace rvde
