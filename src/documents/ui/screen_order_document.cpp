#include "documents/ui/screen_order_document.h"

#include "documents/document_delivery.h"
#include "documents/screen_order_document.h"
#include "documents/ui/print_dialog.h"
#include "documents/ui/report_preview.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/session.h"

namespace rvde {
namespace {

void addressNextSend(const OpenOrder& order) {
  const std::optional<Row> dealer = order.dealer();
  OrderOutput& output = order.output();
  output.gsessionemailaddress = dealer ? trim((*dealer)[kxdlr::femail]) : "";
  output.gsessionfaxnumber = dealer ? trim((*dealer)[kxdlr::ffax]) : "";
}

void deliver(const OpenOrder& order, const PrintChoice& choice, const reports::Report& report) {
  Prompts& prompts = order.session().prompts();
  switch (choice.lprintdest) {
    case PrintDestination::Printer:
      return printOnPaper(prompts, report);
    case PrintDestination::Screen:
      return previewReport(order.session(), report);
    case PrintDestination::PdfFile: {
      if (choice.locprintbeforeemail) printOnPaper(prompts, report);
      // The PDF is written straight from the pages, every page of it, with no page image to convert.
      // A file that could not be written has been named to the user, and nothing is opened.
      if (const std::optional<DocumentResult> saved = saveInChosenFolder(order, report))
        deliverDocument(order, *saved);
      return;
    }
    default:
      return;
  }
}

}  // namespace

// The tracking form is the only caller and always asks through the dialog, so there is no print action to
// pass, and the document is delivered here rather than handed back as a result. The calling program changes
// nothing: every value that the dialog reads exists in this program, and the run's own database label and
// mail client are not cleared for one print. The document cannot be mailed, so no attachment name is made.
void comprintdsorder_rewrite(const OrderTables& tables, const Row& header, std::string_view) {
  const OpenOrder order(tables, header);
  addressNextSend(order);
  const PrintChoice choice = comprtrptsetup02(order, OrderDocument::DeferredScreens);
  if (choice.lprintdest == PrintDestination::Cancelled) return;
  const Table rows = screenOrderRows(tables, header);
  if (rows.rows().empty()) return;
  deliver(order, choice, screenOrderReport(rows, screenOrderBanner(tables, header)));
}

}  // namespace rvde
