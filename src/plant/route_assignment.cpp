/*
 * Files an order on a ship list and then marks the rows that travel with it. `comassigntoroute`
 * first looks for a list that already holds the order; failing that, it works out the delivery
 * day, picks a list, joins it and only then marks the rows and updates the header. The `Marking`
 * class does the marking: it stores the list's stem on screens, units and accessories, and feeds
 * the queue, the backlog and the hot list as it goes. `comassigntoroute_kxwds` takes the same path
 * for screens alone, but writes their fields itself and touches none of those three.
 */
#include "plant/route_assignment.h"

#include <fmt/core.h>

#include "plant/production_records.h"
#include "plant/route_dates.h"
#include "plant/route_marks.h"
#include "plant/ship_files.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/machine.h"
#include "schema/header_lookups.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/commit.h"
#include "session/open_order.h"
#include "session/session.h"

namespace rvde {
namespace {

// Accessories are queued under the unit action as well; only screens have an action of their own.
constexpr std::string_view kUnitAction = "COMASSIGNTOROUTE";
constexpr std::string_view kScreenAction = "COMSCASSIGNTOROUTE";

/// One attempt, and the retry prompt when it fails. A row given up on stays pending, and the run goes on.
bool commitAtOnce(const Session& session, Table& table, Row& row) {
  return postbuffereddata(session, table, row, 1);
}

/// What the marking of one order needs to know.
class Marking {
 public:
  // Order, session and request are held by reference and must outlive the object, which
  // `markOrder` ensures by keeping it local. The stem is owned.
  Marking(const OpenOrder& order, std::string stem, const RouteRequest& request)
      : order_(order), session_(order.session()), stem_(std::move(stem)), request_(request) {}

  // Finds screens by order number, whatever bin they are in. `screensOfDoor` later goes by a
  // door's bin and also reaches screens that this loop passes over as shipped.
  void patioDoorScreens(std::string_view orderNumber) {
    Table& screens = order_.tables().screens();
    for (Row screen : screens.rowsWith(kxwds::FWKORDERNO, std::string(orderNumber))) {
      if (!isPatioDoorModel(screen[kxwds::fmodelno]) || !screen[kxwds::fshipdate].isBlank()) continue;
      markRoute(screen, stem_);
      (void)commitAtOnce(session_, screens, screen);
      queue(kScreenAction, screen, screen[kxwds::fserialno]);
    }
  }

  void units(std::string_view orderNumber) {
    Table& units = order_.tables().companion(kxwowd::table);
    const std::string number(orderNumber);
    // Comes before the loop below, so that a recalled unit is marked in the same run.
    recallDeletedUnits(units, number);
    for (Row unit : units.rowsWith(kxwowd::FWKORDERNO, number)) {
      // The short-list key narrows the units only. Screens found by order number and accessories
      // are marked whatever the key says.
      if (!request_.shortListKey.empty() && batchKeyOf(unit) != request_.shortListKey) continue;
      if (isShippedUnit(unit)) continue;
      markUnit(units, unit);
    }
  }

  void accessories(std::string_view orderNumber) {
    Table& accessories = order_.tables().accessories();
    for (Row accessory : accessories.rowsWith(kxwac::FWKORDERNO, std::string(orderNumber))) {
      if (!accessory[fshipdate].isBlank()) continue;
      markRoute(accessory, stem_);
      (void)commitAtOnce(session_, accessories, accessory);
      // An accessory belongs to no bin, so a blank date and two zeros take the place of its batch,
      // and the serial alone identifies it in the queue.
      queue(kUnitAction, Date(), 0, 0, accessory[fserialno]);
      stampBacklog(batchKey(Date(), 0, 0));
      if (request_.postToHotList) putAccessoryOnHotList(accessory);
    }
  }

 private:
  /// The shop floor deletes units too; only a delete scan keeps them away.
  static void recallDeletedUnits(Table& units, const std::string& number) {
    for (Row unit : units.rowsWith(kxwowd::FWKORDERNO, number).includingDeleted()) {
      if (unit.isDeleted() && !containsAnyCase(unit[kxwowd::fscancode], "DELETE")) unit.recall();
    }
  }

  /// Shipping reads each unit's mark while the order is still open, so it is stored as soon as it is made.
  void markUnit(Table& units, Row& unit) {
    markRoute(unit, stem_);
    (void)commitAtOnce(session_, units, unit);
    // The commit's answer is not looked at, so the queue, backlog and hot list are still served
    // when the unit's row stays pending.
    queue(kUnitAction, unit, unit[kxwowd::fserialno]);
    stampBacklog(batchKeyOf(unit));
    if (isPatioDoorModel(unit[kxwowd::fmodelno])) screensOfDoor(unit);
    if (request_.postToHotList) putUnitOnHotList(unit);
  }

  /// The screens of a patio door go with it, shipped or not, unless they follow later.
  void screensOfDoor(const Row& door) {
    Table& screens = order_.tables().screens();
    Rows ofBin = screens.rowsWith(kxwds::BATCHNOBIN, batchKeyOf(door));
    const std::optional<Row> first = ofBin.first();
    // The first row speaks for the whole bin: if it is no patio-door screen, or is marked "D",
    // none of the bin's screens are touched.
    if (!first || !isPatioDoorModel((*first)[kxwds::fmodelno]) || (*first)[kxwds::fspecscrn] == "D") return;
    for (Row screen : ofBin) {
      markRoute(screen, stem_);
      (void)commitAtOnce(session_, screens, screen);
      // Batch and bin come from the screen, but the serial is the door's, whereas
      // `patioDoorScreens` queues a screen under its own serial.
      queue(kScreenAction, screen, door[kxwowd::fserialno]);
    }
  }

  // Passing `fshipfname` as the field makes the route event write the stem there, after the former
  // one has moved to `fboroute`.
  void stampBacklog(const std::string& key) {
    Table& backlog = order_.tables().companion(kxbacklog::table);
    validate_kxbacklog_production_events(backlog, BacklogEvent::Route, kxbacklog::fshipfname, key,
                                         session_.clock().now(), stem_);
  }

  void putUnitOnHotList(const Row& unit) {
    std::optional<Table> hotList = openHotList(session_);
    if (!hotList) return;
    // A unit without a batch date can be matched only by serial. Once batched, it is looked up by
    // its bin, so an entry already made for that bin is reused rather than doubled.
    std::optional<Row> item = unit[kxwowd::fbatchdate].isBlank()
                                  ? hotList->find(rvhotlist::FSERIALNO, unit[kxwowd::fserialno])
                                  : hotList->find(rvhotlist::BATCHNOBIN, batchKeyOf(unit));
    if (!item) {
      item = newHotListItem(*hotList, unit[kxwowd::fmodelno], 1, unit[kxwowd::fserialno]);
      item->set(rvhotlist::fserialno2, unit[kxwowd::fserialno2]);
      item->set(rvhotlist::fbatchdate, unit[kxwowd::fbatchdate]);
      item->set(rvhotlist::fbatchno, unit[kxwowd::fbatchno]);
      item->set(rvhotlist::fbinno, unit[kxwowd::fbinno]);
    }
    // Runs for found and new items alike. A found item keeps its model, quantity and serial, and
    // gets only a new stem, shipped stamp and completion flag.
    finishHotListItem(*hotList, *item, unit[kxwowd::fbcshipped]);
  }

  void putAccessoryOnHotList(const Row& accessory) {
    std::optional<Table> hotList = openHotList(session_);
    if (!hotList) return;
    std::optional<Row> item = hotList->find(rvhotlist::FSERIALNO, accessory[fserialno]);
    // The quantity is the accessory's own, where a unit is entered as 1.
    if (!item) item = newHotListItem(*hotList, accessory[fpartno], accessory[fqty], accessory[fserialno]);
    finishHotListItem(*hotList, *item, accessory[fbcshipped]);
  }

  // The appended item is not committed here; `finishHotListItem` must follow to store it.
  Row newHotListItem(Table& hotList, std::string_view model, int quantity, std::string_view serial) {
    Row item = hotList.append();
    item.set(rvhotlist::fdealerno, order_.header()[fdealerno]);
    item.set(rvhotlist::fwkorderno, rowOrderNumber());
    item.set(rvhotlist::fmodelno, model);
    item.set(rvhotlist::fqty, quantity);
    item.set(rvhotlist::fserialno, serial);
    item.set(rvhotlist::fcompldate, order_.header()[fcompldate]);
    return item;
  }

  void finishHotListItem(Table& hotList, Row& item, DateTime shipped) {
    item.set(rvhotlist::fshipfname, stem_);
    item.set(rvhotlist::fbcshipped, shipped);
    // An item that was already completed is opened again when its order is routed anew.
    item.set(rvhotlist::fcompleted, false);
    (void)commitAtOnce(session_, hotList, item);
  }

  std::string rowOrderNumber() const {
    return request_.orderNumber.empty() ? trim(order_.header()[fwkorderno]) : request_.orderNumber;
  }

  // Serves units and screens: both are read through the batch fields named in `kxwowd`.
  void queue(std::string_view action, const Row& bin, std::string_view serial) {
    queue(action, bin[kxwowd::fbatchdate], bin[kxwowd::fbatchno], bin[kxwowd::fbinno], serial);
  }

  void queue(std::string_view action, Date batchDate, int batch, int bin, std::string_view serial) {
    // The queue is optional. Without one the rows are still marked and committed, and only the
    // message to shipping is left out.
    if (!request_.queue) return;
    populateshiparray(*request_.queue, {.action = std::string(action),
                                        .stem = stem_,
                                        .batchDate = batchDate,
                                        .batch = batch,
                                        .bin = bin,
                                        .serial = std::string(serial),
                                        .workstation = machineName() + " # " + systemUserName(),
                                        .when = session_.clock().now()});
  }

  const OpenOrder& order_;
  const Session& session_;
  const std::string stem_;
  const RouteRequest& request_;
};

void markOrder(const OpenOrder& order, const std::filesystem::path& list, const RouteRequest& request,
               std::string_view orderNumber) {
  // The order of these calls is also the order of the queue rows: screens first, then units, each
  // patio door followed by the screens of its bin, then accessories.
  Marking marking(order, shipListStem(list), request);
  marking.patioDoorScreens(orderNumber);
  marking.units(orderNumber);
  marking.accessories(orderNumber);
}

/// Whether the order's reference still names a list that holds it.
std::optional<std::filesystem::path> listStillHolding(const OpenOrder& order, std::string_view orderNumber) {
  const std::optional<std::filesystem::path> list = shipFileOf(order.session(), order.header()[fclaimno]);
  if (!list || !Table::exists(*list)) return std::nullopt;
  const Table shipList = Table::open(*list);
  if (!shipList.find(shiplist::FDUPWKO, std::string(orderNumber))) return std::nullopt;
  return list;
}

struct ListRow {
  std::string orderNumber;  // as the list shows it
  std::string owner;        // the order it belongs to
  std::string dealer;
};

/// Appends the order's row unless it has one, and answers whether the list holds it now.
bool joinList(const OpenOrder& order, const std::filesystem::path& file, const ListRow& values) {
  const Session& session = order.session();
  Table list = comshipfile(session, file);
  // A row that is already there is left as it stands, with its keep and hold flags, and counts as
  // success. This keeps a repeated call from appending a second row.
  if (list.find(shiplist::FDUPWKO, values.orderNumber)) return true;
  const Row& header = order.header();
  Row row = list.append();
  row.set(shiplist::fwkorderno, values.orderNumber);
  row.set(shiplist::fdupwko, values.owner);
  row.set(shiplist::fdealerno, values.dealer);
  row.set(shiplist::fkeep, true);
  row.set(shiplist::fhold, false);
  row.set(shiplist::fjobname, header[fjobname]);
  row.set(shiplist::fcompldate, shipListRequiredDate(header[fcompldate]));
  row.set(shiplist::fdistseq, shipListSequence(header[fdistseq]));
  row.set(shiplist::fwoorder, "0001");
  if (commitAtOnce(session, list, row)) return true;
  // Mends: marked and named in `fclaimno` though its row was given up on, the order would name a route list
  // that shipping reads without it. Left off route, the next save routes it again.
  list.revert();
  return false;
}

/// As the list's name holds it: its three characters, so that route AB names "AB 0315S-001".
std::string routeCodeOf(const Row& header) {
  return header.padded(fdistrib);
}

/// The list for the route and day, or none with a line in the log.
std::optional<std::filesystem::path> listFor(const Session& session, std::string_view route, Date day) {
  std::optional<std::filesystem::path> list = chooseShipList(session, route, day);
  if (!list) {
    session.prompts().log(
        fmt::format("Route {} of {} has no free list number, so the order is not routed", route, day.text()));
  }
  return list;
}

}  // namespace

void comassigntoroute(const OpenOrder& order, Date from, const RouteRequest& request) {
  if (from.isBlank()) return;
  Row& header = order.header();
  const std::string orderNumber =
      request.orderNumber.empty() ? trim(header[fwkorderno]) : request.orderNumber;
  // An order still on its list is marked again and nothing more: no new day is worked out, and
  // `fclaimno` and `feshpdate` stay as they are.
  if (const std::optional<std::filesystem::path> list = listStillHolding(order, orderNumber)) {
    return markOrder(order, *list, request, orderNumber);
  }
  const Session& session = order.session();
  const std::string route = routeCodeOf(header);
  const std::optional<Date> day = routeDate(session.table(rvroutes::table), route, from);
  if (!day) return;
  const std::optional<std::filesystem::path> list = listFor(session, route, *day);
  if (!list) return;
  // Joining is the gate. If it fails, no row has been marked and the header still has its old
  // reference and date.
  if (!joinList(order, *list, {orderNumber, trim(header[fwkorderno]), header[fdealerno]})) return;
  markOrder(order, *list, request, orderNumber);
  // Set only once the list holds the order. `listStillHolding` turns this key back into the file
  // on the next call.
  header.set(fclaimno, shipListKey(*list));
  header.set(feshpdate, *day);
  (void)commitAtOnce(session, order.tables().headers(), header);
}

void comassigntoroute_kxwds(const OpenOrder& order, Date from) {
  if (from.isBlank()) return;
  const Session& session = order.session();
  Row& header = order.header();
  const std::string orderNumber = trim(header[fwkorderno]);
  const std::string route = routeCodeOf(header);
  // Both dates are copied before the header's estimated date moves at the end, so the screens
  // receive the one the header had on entry.
  const Date required = header[fcompldate];
  const Date estimated = header[feshpdate];
  const std::optional<Date> day = routeDate(session.table(rvroutes::table), route, from);
  if (!day) return;
  const std::optional<std::filesystem::path> list = listFor(session, route, *day);
  if (!list) return;
  Table& screens = order.tables().screens();
  const Rows ofOrder = screens.rowsWith(kxwds::FWKORDERNO, orderNumber);
  const std::optional<Row> current = ofOrder.first();
  // An order without screen rows leaves here, before anything is added to the list.
  if (!current) return;
  const ListRow values{orderNumber, trim((*current)[kxwds::fwkorderno]), (*current)[kxwds::fdealerno]};
  if (!joinList(order, *list, values)) return;
  const std::string stem = shipListStem(*list);
  for (Row screen : ofOrder) {
    // Screens marked "D" stay off the route, as do other models and, by the next test, screens
    // already shipped.
    if (!isPatioDoorModel(screen[kxwds::fmodelno]) || screen[kxwds::fspecscrn] == "D") continue;
    if (!screen[kxwds::fshipdate].isBlank()) continue;
    screen.set(kxwds::fshiplist, true);
    screen.set(kxwds::fcompldate, required);
    screen.set(kxwds::fsceshp, estimated);
    screen.set(kxwds::fscdistrib, route);
    screen.set(kxwds::fshipfname, stem);
    (void)commitAtOnce(session, screens, screen);
  }
  header.set(feshpdate, *day);
  (void)commitAtOnce(session, order.tables().headers(), header);
}

void populateshiparray(ShipQueue& queue, ShipQueueRow row) {
  // Whatever the caller put there, a new row starts as not sent.
  row.sent = false;
  queue.push_back(std::move(row));
}

// `stamp` matters only to the scan and unscan events and `route` only to the route event; `field`
// names the column written in all three.
void validate_kxbacklog_production_events(Table& backlog, BacklogEvent event, FieldName field,
                                          std::string_view key, DateTime stamp, std::string_view route) {
  std::optional<Row> bin = backlog.find(kxbacklog::BATCHNOBIN, std::string(key));
  if (!bin) return;
  switch (event) {
    case BacklogEvent::Scan:
      // The first scan wins: a second scan of the same bin leaves the earlier time in place.
      if (bin->isBlank(field)) bin->setValue(field, stamp);
      return;
    case BacklogEvent::Unscan:
      // The field takes the stamp that was passed, so it ends up empty only when that stamp is
      // blank.
      if (!bin->isBlank(field)) bin->setValue(field, stamp);
      return;
    case BacklogEvent::Route:
      // The copy must come before the new route is written, since `field` may be `fshipfname`
      // itself and the former value would be lost.
      bin->set(kxbacklog::fboroute, (*bin)[kxbacklog::fshipfname]);
      bin->setValue(field, std::string(route));
      return;
  }
}

// Stop is read from characters 1 to 4 and drop from character 6 on, so "0012/0003" comes back
// unchanged. A part that is missing, zero or negative becomes 1, and an empty text gives
// "0001/0001".
std::string shipListSequence(std::string_view distributionSequence) {
  const auto part = [](std::string_view text) {
    const int number = val(text).toInt();
    return number <= 0 ? 1 : number;
  };
  const int stop = part(firstChars(distributionSequence, 4));
  const int drop = part(restFrom(distributionSequence, 6));
  return fmt::format("{:04}/{:04}", stop, drop);
}

// Month and day only, without the year: 12 March gives "MAR12".
std::string shipListRequiredDate(Date required) {
  if (required.isBlank()) return "";
  return upper(firstChars(required.monthName(), 3)) + fmt::format("{:02}", required.day());
}

}  // namespace rvde
