#pragma once

// What the purchase-order form does, apart from its screen: the batch key of its entries, the caption of its
// process button, the reset of the marks, the run of its kind, and the folders that Browse looks in.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "purchasing/order_marks.h"
#include "purchasing/purchase_run.h"

namespace rvde {

class Session;

/// "IGU" orders glass, "SCREEN" screens; an empty kind is "IGU".
PurchaseKind purchaseKindOf(std::string_view kind);

/// The date as YYYYMMDD, then a batch other than 0 in three characters, then a bin other than 0 in three;
/// a bin without a batch is never part of it.
std::string purchaseBatchKey(Date batchDate, int batch, int bin);

/// Clears the marks of the kind for "WORKORDER" or "BATCH", on the run's own set, and stores them.
MarksReset resetigupoflag(const OrderTables& set, PurchaseKind kind, std::string_view option,
                          std::string_view request);

/// Runs the order of the kind on a set of its own.
PurchaseRun runPurchaseOrder(Session& session, PurchaseKind kind, const PurchaseSource& source);

/// The file of a run that the form shows and returns: the glass file, or the screens built in.
std::filesystem::path shownFileOf(const PurchaseRun& run);

/// The kind's order folder, or its archive: glass below the drive root's KTRARCH, screens beside the data
/// tree's KTR.
std::filesystem::path purchaseOrderFolder(const Session& session, PurchaseKind kind, bool archive);

/// The process button's caption, and whether it warns of a reset.
struct ProcessCaption {
  std::string text;
  bool reset = false;
};
ProcessCaption processCaption(bool byWorkOrder, bool reset, std::string_view workOrder, Date batchDate,
                              int batch, int bin);

/// The message after a run, and the result's title: batch runs and work-order runs have their own.
struct RunMessage {
  std::string title;
  std::string text;
  bool failed = false;
};
RunMessage runMessage(PurchaseKind kind, bool byWorkOrder, const PurchaseRun& run);

/// The message after a reset.
std::string resetMessage(PurchaseKind kind, bool byWorkOrder, const MarksReset& reset);

}  // namespace rvde
