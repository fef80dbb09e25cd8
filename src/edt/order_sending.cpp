#include "edt/order_sending.h"

#include "edt/edt_file.h"
#include "edt/primary_transfer.h"
#include "orders/edt_selection.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/commit.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

/// Sub-units go in before their line, and only where the line counts them.
void copyOrder(const OpenOrder& order) {
  const Session& session = order.session();
  Table headers = session.open(edtwom::table);
  Table lines = session.open(edtwot::table);
  Table units = session.open(edtwow::table);
  Table accessories = session.open(edtwac::table);
  const OrderTables& tables = order.tables();
  headers.append(order.header());
  for (const Row& line : tables.linesOf(order.header())) {
    if (line[fnumunits] > 0) {
      for (const Row& unit : tables.unitsOf(line)) units.append(unit);
    }
    lines.append(line);
  }
  for (const Row& accessory : tables.accessoriesOf(order.header())) accessories.append(accessory);
}

bool commitsAll(const OpenOrder& order) {
  const OrderTables& tables = order.tables();
  for (Table* table : {&tables.headers(), &tables.lines(), &tables.units(), &tables.accessories()}) {
    if (!postbuffereddata(order.session(), *table)) return false;
  }
  return true;
}

bool hasEdtCopies(const Session& session) {
  return usesEdt(session) && !session.open(edtwom::table).rows().empty();
}

void tellHeaderNotStored(Prompts& prompts) {
  prompts.tell(
      "EDT Session",
      "The EDT state of this Work Order could not be stored. Please check it before sending it again.",
      Icon::Warning);
}

}  // namespace

bool comedtmark(const OpenOrder& order) {
  const Session& session = order.session();
  Row& header = order.header();
  header.set(fedt, true);
  header.set(fedtstamp, "PENDING");
  header.set(fedtstatus, "SELECTED");
  checkandpurgeedtdupes(session, order.number());
  copyOrder(order);
  if (commitsAll(order)) return true;
  // Mends: taking a selection whose order tables could not be stored as made would log it as selected and
  // offer to send copies of an order that its stored record does not hold as selected; so its copies go and
  // the order is not selected.
  checkandpurgeedtdupes(session, order.number());
  clearEdtStatus(header);
  return false;
}

void calledttransmit(const OpenOrder& order) {
  const Session& session = order.session();
  if (!hasEdtCopies(session)) {
    session.prompts().tell("EDT Session", "Could not open the EDT Transmit files.", Icon::None);
    return;
  }
  const std::string fileName = BuildAndSendEdtTextFile(order, "KXWOM");
  Row& header = order.header();
  if (fileName.empty()) {
    clearEdtStatus(header);
    postwomtranlog(order, "EDT Transmission Failed - ");
  } else {
    header.set(fedt, true);
    header.set(fedtstamp, fileName);
    header.set(fedtstatus, "TRANSMITTED " + edtStatusTime(session));
    postwomtranlog(order, "EDT Transmission Successful - " + fileName);
  }
  const bool stored = postbuffereddata(session, order.tables().headers());
  // Mends: unreported, a send whose record could not be stored would pass for recorded, and the order, its
  // record not saying it went, could be sent to the plant a second time.
  if (!stored && !fileName.empty()) tellHeaderNotStored(session.prompts());
  removeEdtCopiesOf(session, order.number());
}

std::string comimporttomain(const OpenOrder& order) {
  return submitToPrimary(order);
}

}  // namespace rvde
