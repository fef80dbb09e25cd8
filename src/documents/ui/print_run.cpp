/*
 * Carries an order's document from the question of where it goes to paper, preview, export or
 * saved page images. comprintorder asks or takes the acknowledgement default, writes the run's
 * rows and hands both to output(), which builds the report and serves the destination. Only
 * destinations that save a file return a result, and printOrder passes that on for delivery.
 */
#include "documents/ui/print_run.h"

#include "documents/pages/order_pages.h"
#include "documents/ui/print_dialog.h"
#include "documents/ui/report_preview.h"
#include "documents/ui/transfer_export.h"
#include "documents/weighted_rating_detail.h"
#include "drawing/window_images.h"
#include "session/open_order.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using enum PrintDestination;
using Marker = DocumentResult::Marker;

// An export returns before any report is built. Otherwise paper comes first, then the preview,
// then the file: a PDF with the hard copy ticked is printed and afterwards saved.
std::optional<DocumentResult> output(const DocumentRun& run, const PrintChoice& choice) {
  const OpenOrder& order = run.order;
  const PrintDestination destination = choice.lprintdest;
  if (destination == Export) {
    exportOrderOfRun(run, choice.lexportdest);
    return std::nullopt;
  }

  // A paper copy that is cancelled or fails does not hold up the rest; one ticked with the preview is
  // printed. A file destination leaves its page images, at most 600 pages, for the caller's PDF.
  const reports::Report report = rvlongorder(run);
  // The hard copy tick may remain from the destination selected earlier, so an acknowledgement
  // ignores it.
  const bool onPaper =
      destination == Printer || (choice.locprintbeforeemail && destination != SendAcknowledgement);
  if (onPaper) printOnPaper(order.session().prompts(), report);
  if (destination == Screen) previewReport(order.session(), report);

  switch (destination) {
    case PdfFile:
      return saveDocument(order, report);
    case AcknowledgementFile:
      return saveAcknowledgement(order, report);
    case WebMail:
      return saveAttachment(order, report, Marker::EmailPdf);
    case EmailClient:
      return saveAttachment(order, report, Marker::ClientPdf);
    case SendAcknowledgement:
      return saveAttachment(order, report, Marker::AckPdf);
    default:
      return std::nullopt;
  }
}

}  // namespace

void printOrder(const OpenOrder& order) {
  // Kept in a named variable so that it lives until delivery has finished.
  const WindowImages images(order);
  if (const auto result = comprintorder(order, PrintAction::Interactive)) deliverDocument(order, *result);
}

std::optional<DocumentResult> comprintorder(const OpenOrder& order, PrintAction action) {
  DocumentRun run(order, action);
  PrintChoice choice{.lprintdest = AcknowledgementFile};
  if (action == PrintAction::Interactive) {
    choice = comprtrptsetup02(order);
    // The answers must be in the run before writeRows makes its rows.
    run.takeAnswers(choice.answers);
  }
  // Recorded before the test below, so a cancelled dialog leaves 0 here.
  order.session().work().lprintdest = static_cast<int>(choice.lprintdest);
  if (choice.lprintdest == Cancelled) return std::nullopt;

  run.writeRows();
  return run.isEmpty() ? std::nullopt : output(run, choice);
}

void weightednfrcdetail(const OpenOrder& order, DetailOutput output) {
  const Table rows = weightedDetailRows(order);
  if (rows.rows().empty()) return;
  const reports::Report report = weightedDetailReport(rows);
  if (output == DetailOutput::PreviewOnly) {
    previewReport(order.session(), report);
  } else {
    printOnPaper(order.session().prompts(), report);
  }
}

}  // namespace rvde
