#include "invoicing/ui/invoice_template.h"

#include "platform/base/not_built.h"
#include "session/session.h"

namespace rvde {

bool dealerinvoicetemplate(Session& session, Table&, Row&) {
  return notBuilt(session.prompts(), "editing a dealer's invoice template");
}

}  // namespace rvde
