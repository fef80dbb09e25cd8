#include "deferred_screens/screen_tracking.h"

#include "platform/base/not_built.h"
#include "schema/kxwds.h"
#include "session/session.h"

namespace rvde {

Rows screenRowsOf(const OrderTables& tables, std::string_view orderNumber) {
  return tables.screens().rowsWith(kxwds::FWKORDERNO, orderNumber);
}

void deletekxwdsrougerecords(const OrderTables& tables, std::string_view orderNumber) {
  for (Row& screen : screenRowsOf(tables, orderNumber)) {
    if (!tables.line(screen[kxwds::fserialno2])) screen.remove();
  }
}

void validatekxwds(const OrderTables& tables, const std::vector<std::string>&) {
  notBuilt(tables.session().prompts(), "tracking an order's screens", Missing::BackgroundStep);
}

}  // namespace rvde
