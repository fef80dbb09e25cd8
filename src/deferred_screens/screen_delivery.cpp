#include "deferred_screens/screen_delivery.h"

#include <utility>

#include "deferred_screens/screen_order.h"
#include "deferred_screens/screen_tracking.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

/// The one dealer account whose deferred screens are delivered free; empty matches nobody.
constexpr TextSetting kNoScreenDeliveryAccount{"gnodsdeliveryaccount"};

/// The delivery itself, on a plant's session.
std::optional<std::string> deliverScreens(Session& session, const std::string& number) {
  session.work().gorderarray = {number};
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  if (!validatekxwds(tables, session.work().gorderarray))
    session.prompts().log("The screen pieces of order " + number + " wait to be stored");
  std::optional<Row> header = tables.header(number);
  if (!header) return std::nullopt;
  // Mends: a second delivery of a window order that has its screen order would make its screens a second
  // time and leave the first screen order, lines and all, linked to nothing.
  if (!isBlank((*header)[fdsorderno])) return std::nullopt;

  const Date delivery = applydeferredscreenleadtime(session);
  header->set(fsceshp, delivery);
  // Pieces the user gave up storing stay pending; the screen order is made all the same.
  if (!updatedskxwds(tables, *header))
    session.prompts().log("The screen pieces of order " + number + " wait to be stored");
  const OpenOrder window(tables, *header);
  const std::optional<std::string> made =
      createdeferredscreenorder(window, tables.screens(), ScreenOrderKind::Deferred, true);
  if (!made) return std::nullopt;
  return trim(*made) + "|" + delivery.digits();
}

}  // namespace

std::optional<std::string> comdeliverdeferredscreens(Session& session, std::string_view orderNumber) {
  const std::string number = trim(orderNumber);
  if (number.empty()) return std::nullopt;
  // The run is a plant's only while it lasts; the caller's session is handed back as it came.
  struct HandBack {
    bool& plant;
    bool callers;
    ~HandBack() { plant = callers; }
  } handBack{session.database().gplantdatabase, std::exchange(session.database().gplantdatabase, true)};
  return deliverScreens(session, number);
}

void updatedeferredscreendeliverycharges(Session& session) {
  const Database& database = session.database();
  if (database.gplantdatabase || database.gveskindatabase) return;
  const std::string account = trim(session.login().gaccountname);
  const std::string fixed = trim(session.settings()[kNoScreenDeliveryAccount]);
  if (!occursInAnyCase(account, fixed)) return;
  Table& dealers = session.table(kxdlr::table);
  std::optional<Row> dealer = dealers.find(kxdlr::FDEALERNO, account);
  if (!dealer) return;
  dealer->set(kxdlr::fdefscramt, 0);
  dealer->set(kxdlr::fdsdcnotax, false);
  if (dealers.isBuffered() && !postbuffereddata(session, dealers, *dealer))
    session.prompts().log("The free screen delivery of " + account + " waits to be stored");
}

}  // namespace rvde
