#include "purchasing/paint_order_run.h"

#include "platform/base/text.h"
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

// The sweep starts here: older orders were painted before the paint line had its files.
constexpr std::string_view kFirstSweptOrder = "140000";

bool writeOrderPaint(Session& session, const OrderTables& set, const Row& header, bool quietly,
                     bool byItemText) {
  std::vector<PaintedItem> list = paintedItems(session, set, header);
  addPaintScreens(list, byItemText);
  std::optional<std::filesystem::path> file;
  try {
    file = writePaintOrder(paintOrderFolder(session), list);
  } catch (const std::exception& fault) {
    // A file that cannot be written is not told to the user; the log keeps why the paint line got no file.
    session.prompts().log(std::string("Paint PO not written: ") + fault.what());
    return false;
  }
  if (!file) return false;
  if (!quietly) {
    session.prompts().tell(session.caption("Paint PO"),
                           "The Simplified Paint PO has been copied to:\r\r\"" + file->string() + "\"",
                           Icon::None);
  }
  return true;
}

/// Produced, and neither shipped nor invoiced: its first unit of production says so.
bool isInProduction(const OrderTables& set, const Row& header) {
  const std::optional<Row> unit = set.companion(kxwowd::table).find(kxwowd::FWKORDERNO, header[fwkorderno]);
  return unit && (*unit)[kxwowd::fbcshipped].isBlank() && isBlank((*unit)[kxwowd::finvno]);
}

}  // namespace

bool writePaintOrderOf(Session& session, std::string_view workOrder, bool quietly) {
  const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
  const std::optional<Row> header = set.header(trim(workOrder));
  if (!header || set.linesOf(*header).empty()) return false;
  return writeOrderPaint(session, set, *header, quietly, true);
}

void sweepPaintOrders(Session& session) {
  const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
  Table& headers = set.headers();
  // The file step puts the list in item-number order, written or not, and an emptied list keeps it: so only
  // the first order that reaches that step reads its screens by item text.
  bool byItemText = true;
  for (Row header : headers.rowsFrom(kxwom::FWKORDERNO, std::string(kFirstSweptOrder))) {
    session.prompts().notice("Evaluating Order " + trim(header[fwkorderno]));
    if (trim(header[fbolevel]) == "PP" || !isInProduction(set, header)) continue;
    const bool written = writeOrderPaint(session, set, header, true, byItemText);
    byItemText = false;
    if (!written) continue;
    header.set(fbolevel, "PP");
    // Mends: a mark left pending in the sweep's own tables would go with them, and an interrupted or a later
    // sweep would send the painter the same order again. Each mark is stored at once.
    (void)postbuffereddata(session, headers, header);
  }
  session.prompts().clearNotice();
}

}  // namespace rvde
