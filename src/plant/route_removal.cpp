#include "plant/route_removal.h"

#include <fmt/core.h>

#include <functional>

#include "plant/production_records.h"
#include "plant/route_marks.h"
#include "plant/ship_files.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/tables/table_error.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/commit.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/plant_side.h"
#include "session/session.h"

namespace rvde {
namespace {

/// SUPER and PLANT at a plant; never a dealer's user nor the plant's staff.
bool mayTakeOffRoute(const Session& session) {
  return isAtPlant(session) && !session.login().authorityIn("ADMIN DEALER VIEW STAFF");
}

/// The list in hand, or the one at `file` opened buffered into the hand. A second removal in one edit uses
/// the open copy.
Table* listInHand(const OpenOrder& order, const std::filesystem::path& file) {
  std::optional<Table>& inHand = order.group<ShipFileInHand>().table;
  if (inHand && sameTextAnyCase(inHand->file().stem().string(), file.stem().string())) return &*inHand;
  // The screens' list and the order's differ: the first one goes now. Given up on, it stays in hand for the
  // save, and this list waits for the next save rather than losing the first one's removal.
  if (inHand && !postbuffereddata(order.session(), *inHand)) return nullptr;
  try {
    inHand = openShipList(order.session(), file);
  } catch (const std::runtime_error& error) {
    order.session().prompts().tell("Route List", error.what());
    return nullptr;
  }
  return &*inHand;
}

void removeRows(Rows rows, const TextField& field, std::string_view key) {
  for (Row row : rows) {
    if (trim(row[field]) == key) row.remove();
  }
}

void clearUnitMarks(const OpenOrder& order) {
  Table& units = order.tables().companion(kxwowd::table);
  Table& screens = order.tables().screens();
  const bool screensFollowDoors = order.header()[fspecscrn] != "D";
  for (Row unit : units.rowsWith(kxwowd::FWKORDERNO, order.number())) {
    if (!isFreeToLeaveRoute(unit)) continue;
    clearRoute(unit);
    if (!screensFollowDoors || !isPatioDoorModel(unit[kxwowd::fmodelno])) continue;
    for (Row screen : screens.rowsWith(kxwds::BATCHNOBIN, batchKeyOf(unit))) clearRoute(screen);
  }
}

/// Each row is told of as soon as it is gone, so that a list that fails further on still frees the units
/// of the rows it lost.
void removeFromList(const std::filesystem::path& file, const std::string& orderNumber,
                    const std::function<void()>& onDeleted) {
  Table list = Table::open(file);
  for (Row row : list.rows(shiplist::FDUPWKO)) {
    if (trim(replaceAll(row[shiplist::fdupwko], "-DS", "")) != orderNumber) continue;
    row.remove();
    onDeleted();
  }
}

/// Goes through every open list; `onDeleted` hears of each row taken out.
void removeFromAllLists(const Session& session, std::string_view orderNumber,
                        const std::function<void()>& onDeleted) {
  const std::string number = trim(orderNumber);
  if (number.empty()) return;
  Prompts& prompts = session.prompts();
  for (const std::filesystem::path& file : allOpenShipLists(session)) {
    prompts.notice(fmt::format("Looking for Order {} in Route {}", number, file.stem().string()));
    try {
      removeFromList(file, number, onDeleted);
    } catch (const std::runtime_error&) {
      // A list that is locked or damaged is passed over; shipping has it in hand.
    }
  }
  prompts.clearNotice();
}

}  // namespace

bool compurgeshipdata(const OpenOrder& order) {
  if (!mayTakeOffRoute(order.session())) return true;
  const std::optional<std::filesystem::path> file = shipFileOf(order.session(), order.header()[fclaimno]);
  if (file && Table::exists(*file)) {
    Table* list = listInHand(order, *file);
    if (!list) return false;
    // Shipping's programs know the order's tag as the list's second, whatever its name.
    const Tag byOrder = list->tags().size() > 1 ? list->tags()[1] : shiplist::FDUPWKO;
    removeRows(list->rowsWith(byOrder, order.number()), shiplist::fdupwko, order.number());
  }
  clearUnitMarks(order);
  for (Row accessory : order.accessories()) clearRoute(accessory);
  return true;
}

bool compurgeshipdata_kxwds(const OpenOrder& order, const Row& screen) {
  if (!mayTakeOffRoute(order.session())) return true;
  const std::string key = trim(screen[kxwds::fwkorderno]) + right(trim(screen[kxwds::fwkoitm]), 3);
  const std::optional<std::filesystem::path> file = shipFileNamed(order.session(), screen[kxwds::fshipfname]);
  if (file && Table::exists(*file)) {
    Table* list = listInHand(order, *file);
    if (!list) return false;
    // A list made without the tag is searched row by row.
    Rows rows = list->hasTag(shiplist::FWKORDERNO) ? list->rowsWith(shiplist::FWKORDERNO, key) : list->rows();
    removeRows(rows, shiplist::fwkorderno, key);
  }
  const std::string orderNumber = textBefore(key, "-");
  for (Row piece : order.tables().screens().rowsWith(kxwds::FWKORDERNO, orderNumber)) {
    if (piece[kxwds::fshipdate].isBlank()) clearRoute(piece);
  }
  return true;
}

void removeorderfromroute(const Session& session, std::string_view orderNumber) {
  removeFromAllLists(session, orderNumber, [] {});
}

void findanddeleteorderinroute(const Session& session, std::string_view orderNumber, Table& units) {
  const std::string number = trim(orderNumber);
  removeFromAllLists(session, orderNumber, [&] {
    for (Row unit : units.rowsWith(kxwowd::FWKORDERNO, number)) {
      if (isFreeToLeaveRoute(unit)) unit.set(kxwowd::fshipfname, "");
    }
  });
}

}  // namespace rvde
