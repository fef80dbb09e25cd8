#include "session/lock_down.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

bool isAddMull(const Row& line) {
  return occursInAnyCase(firstChars(line[fmodelno], 4), "ADDMULL");
}

bool isAllAvailableToBatch(const Row& line) {
  if (line[fnumunits] > 0) return line[favailbat2] == line[fqty] * line[fnumunits];
  return line[favailbat] == line[fqty];
}

}  // namespace

bool somearebatched(const OpenOrder& order, const Row& line, BatchWarning warning) {
  const Session& session = order.session();
  if (isAddMull(line) || session.work().gbypassbatchwarning || !session.database().gplantdatabase)
    return false;
  if (line[fbdate].isBlank() || isAllAvailableToBatch(line)) return false;
  if (warning == BatchWarning::Shown) {
    session.prompts().tell(" Sorry!",
                           "Some, or all, of the selected item has been batched.\r\r"
                           "You must unbatch all batched windows before \rmaking any changes.\r\r",
                           Icon::Warning);
  }
  return true;
}

bool checklockdownstatus(const OpenOrder& order, const Row& line) {
  if (order.isQuote() || order.state().geditmode || order.header()[fallow]) return false;
  return somearebatched(order, line);
}

}  // namespace rvde
