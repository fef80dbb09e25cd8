/*
 * Turns the purchase-order form's entries into a batch key, a run or a reset, and turns the answer
 * into the text the form shows. The key's widths must agree with the lengths that
 * PurchaseSource::refusal accepts, or a batch run is turned away before it writes a file. A run's
 * message is judged by its files first, then by its count, then by its problem. Nothing is kept
 * here between calls.
 */
#include "purchasing/purchase_order_front.h"

#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "purchasing/glass_order_run.h"
#include "purchasing/screen_order_run.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

PurchaseKind purchaseKindOf(std::string_view kind) {
  // Only "SCREEN" is tested for, so an unknown word orders glass just as an empty one does.
  return sameTextAnyCase(trim(kind), "SCREEN") ? PurchaseKind::Screens : PurchaseKind::Glass;
}

std::string purchaseBatchKey(Date batchDate, int batch, int bin) {
  std::string key = batchDate.digits();
  if (batch == 0) return key;
  // Blanks pad each part to three characters: batch 4 and bin 27 of 18 December 2026 give
  // "20261218  4 27", 14 characters. Batch 1000 without a bin would give 12, a length that refusal
  // turns away.
  key += fmt::format("{:>3}", batch);
  if (bin != 0) key += fmt::format("{:>3}", bin);
  return key;
}

MarksReset resetigupoflag(const OrderTables& set, PurchaseKind kind, std::string_view option,
                          std::string_view request) {
  // The option is compared in its exact case, and whatever is not "WORKORDER" is reset as a batch.
  if (trim(option) == "WORKORDER") return resetWorkOrderMarks(set.lines(), set.units(), kind, request);
  return resetBatchMarks({set.headers(), set.lines(), set.units(), batchesOf(set)}, kind, request);
}

PurchaseRun runPurchaseOrder(Session& session, PurchaseKind kind, const PurchaseSource& source) {
  const OrderTables set = OrderTables::open(session, OrderKind::WorkOrder);
  return kind == PurchaseKind::Glass ? comglasspo(set, source) : comscreenpo(set, source);
}

std::filesystem::path shownFileOf(const PurchaseRun& run) {
  // A failed run has no files and gives an empty path; a screen run that succeeds has its
  // installed file in front.
  return run.files.empty() ? std::filesystem::path() : run.files.front().path;
}

std::filesystem::path purchaseOrderFolder(const Session& session, PurchaseKind kind, bool archive) {
  const Installation& installation = session.installation();
  const bool glass = kind == PurchaseKind::Glass;
  if (!archive) return glass ? installation.gigudir : installation.gscndir;
  const PathResolver paths = installation.paths();
  if (glass) return paths.resolve("\\KTRARCH\\PoArchive\\Glass");
  return paths.resolve("KTRARCH\\PoArchive\\Screens", paths.beforeFirstBackslashKtr(session.gdatadir()));
}

ProcessCaption processCaption(bool byWorkOrder, bool reset, std::string_view workOrder, Date batchDate,
                              int batch, int bin) {
  if (byWorkOrder) {
    const std::string order = trim(workOrder);
    return {reset ? "Reset Work Order " + order : "Process Work Order \n" + order, reset};
  }
  std::string text = reset ? "Reset Batch " : "Process Batch \n";
  text += supplierDate(batchDate);
  if (batch > 0) text += " - " + std::to_string(batch);
  // As in the key, a bin shows only behind a batch.
  if (batch > 0 && bin > 0) text += " - " + std::to_string(bin);
  return {text, reset};
}

RunMessage runMessage(PurchaseKind kind, bool byWorkOrder, const PurchaseRun& run) {
  const bool glass = kind == PurchaseKind::Glass;
  RunMessage message{byWorkOrder ? "IGU Search Result" : "PO Search Result"};
  const std::string couldNot = glass ? "Could not create the IGU PO." : "Could not create the Screens PO.";
  if (run.files.empty()) {
    message.text = couldNot + "\r\r" + run.problem;
    message.failed = true;
    return message;
  }
  // Files can stand with no order line in them, since the screen run writes its three in any case;
  // that is reported but is no failure.
  if (run.count <= 0) {
    message.text = couldNot + "\r\rCould not locate any qualifying windows.";
  } else {
    message.text = std::string(glass ? "IGU PO Successfully Created." : "Screens PO Successfully Created.") +
                   "\r\rPO Filename:   " + shownFileOf(run).stem().string() + "\r\r" +
                   std::to_string(run.count) +
                   (glass ? " IGU PO Line Items Processed" : " Screens PO Line Items Processed");
  }
  if (!run.unsized.empty()) {
    message.text += "\r\rNot ordered, without a glass size yet: " + join(run.unsized, ", ");
  }
  // A problem beside standing files, such as marks that storeMarks could not store, keeps the text
  // above and still makes the message a failure.
  if (!run.problem.empty()) {
    message.text += "\r\r" + run.problem;
    message.failed = true;
  }
  return message;
}

std::string resetMessage(PurchaseKind kind, bool byWorkOrder, const MarksReset& reset) {
  const bool glass = kind == PurchaseKind::Glass;
  if (reset.found && reset.stored) {
    if (glass) return "IGU PO Flag successfully reset!";
    // The batch reset's message has always read so.
    return byWorkOrder ? "Screens PO Flag successfully reset!" : "Sceens PO Flag successfully reset!";
  }
  std::string text = glass ? "COULD NOT reset the IGU PO Flag." : "COULD NOT reset the Screens PO Flag.";
  // With found set, only a failed store reaches this line, so the first failure gives the reason.
  if (reset.found) text += std::string("\r\r") + reset.stored.failures.front().error.what();
  return text;
}

}  // namespace rvde
