#include "documents/ui/screen_order_document.h"

#include "documents/document_delivery.h"
#include "documents/document_texts.h"
#include "documents/screen_order_document.h"
#include "documents/ui/print_dialog.h"
#include "documents/ui/report_preview.h"
#include "platform/base/text.h"
#include "platform/reports/report.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_output.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

void addressNextSend(const OpenOrder& order) {
  const std::optional<Row> dealer = order.dealer();
  OrderOutput& output = order.output();
  output.gsessionemailaddress = dealer ? trim((*dealer)[kxdlr::femail]) : "";
  output.gsessionfaxnumber = dealer ? trim((*dealer)[kxdlr::ffax]) : "";
}

/// What the order form has prepared for a print before it opens the tracking form, and a run from the status
/// view or the report grids has not.
void prepareOutsideOrderEntry(const OpenOrder& order) {
  // Mends: the data-directory label, the mail client and the NFRC and sub-unit print switches are this
  // login's own and already there; blanking them for one print of screens would leave the rest of the
  // session's captions, mail and order prints without them.
  order.output().gorderfilename = orderFileStem(order, OrderDocument::DeferredScreens);
}

std::optional<PrintChoice> chooseOutput(const OpenOrder& order, int printAction) {
  switch (printAction) {
    case kAskForDestination: {
      addressNextSend(order);
      const PrintChoice choice = comprtrptsetup02(order, OrderDocument::DeferredScreens);
      if (choice.lprintdest == PrintDestination::Cancelled) return std::nullopt;
      return choice;
    }
    case kDefaultPrinter:
      return PrintChoice{.lprintdest = PrintDestination::Printer};
    case kNoDocument:
    case kNoDocumentEither:
      // Destination 4: the rows are built, and this document has no export to make of them.
      return PrintChoice{.lprintdest = PrintDestination::Export};
    default:
      return std::nullopt;
  }
}

/// The layout reads a plant's work order as an acknowledgement.
void markAcknowledgement(const OpenOrder& order) {
  order.session().work().gacknowledgement = order.session().database().gplantdatabase && order.isWorkOrder();
}

void printOnDefaultPrinter(Prompts& prompts, const reports::Report& report) {
  if (!reports::print(report, reports::defaultPrinter()))
    prompts.tell("Print Error", "Could not open the Printer Driver.", Icon::None);
}

std::optional<DocumentResult> produce(const OpenOrder& order, int printAction, const PrintChoice& choice,
                                      const reports::Report& report) {
  Prompts& prompts = order.session().prompts();
  switch (choice.lprintdest) {
    case PrintDestination::Printer:
      if (printAction == kDefaultPrinter) {
        printOnDefaultPrinter(prompts, report);
      } else {
        printOnPaper(prompts, report);
      }
      return std::nullopt;
    case PrintDestination::Screen:
      previewReport(order.session(), report);
      return std::nullopt;
    case PrintDestination::PdfFile:
      if (choice.locprintbeforeemail) printOnPaper(prompts, report);
      // Page images of at most 600 pages, for the caller to make its PDF of. A file that could not be
      // written has been named to the user, and nothing is answered.
      return saveInChosenFolder(order, report);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<DocumentResult> comprintdsorder_rewrite(const OrderTables& tables, const Row& header,
                                                      int printAction, std::string_view callingProgram) {
  const OpenOrder order(tables, header);
  if (trim(callingProgram) == "RVKTR") prepareOutsideOrderEntry(order);
  order.output().gfilelongname = fileLongName(order);
  const std::optional<PrintChoice> choice = chooseOutput(order, printAction);
  if (!choice) return std::nullopt;
  const Table rows = screenOrderRows(tables, header);
  markAcknowledgement(order);
  if (rows.rows().empty()) return std::nullopt;
  return produce(order, printAction, *choice, screenOrderReport(rows, screenOrderBanner(tables, header)));
}

}  // namespace rvde
