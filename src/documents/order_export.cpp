#include "documents/order_export.h"

#include "documents/document_run.h"
#include "platform/base/not_built.h"
#include "session/open_order.h"

namespace rvde {

void exportOrder(const DocumentRun& run, ExportKind) {
  notBuilt(run.order.session().prompts(), "exporting an order");
}

}  // namespace rvde
