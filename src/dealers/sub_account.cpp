/*
 * Looks up a dealer by the start of its number for its sub-account kind.
 */
#include "dealers/sub_account.h"

#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "session/session.h"

namespace rvde {

std::string comsetcustomerccode(const Session& session, std::string_view dealerNumber) {
  // An empty number would be the beginning of every dealer's number.
  if (isBlank(dealerNumber)) return {};
  const std::optional<Row> dealer =
      session.table(kxdlr::table).findBeginning(kxdlr::FDEALERNO, trim(dealerNumber));
  return dealer ? (*dealer)[kxdlr::fwpsubacct] : "";
}

}  // namespace rvde
