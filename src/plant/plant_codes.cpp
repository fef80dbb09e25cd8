#include "plant/plant_codes.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/start_parameters.h"

namespace rvde {
namespace {

void fillBlanks(Row& row, std::initializer_list<TextField> fields, const std::string& plant) {
  for (const TextField& field : fields) {
    if (isBlank(row[field])) row.set(field, plant);
  }
}

bool allMadeAt(const Rows& items, const std::string& plant) {
  return items.where([&](const Row& item) { return !beginsWith(item[fmfgplant], plant); }).empty();
}

bool alllineitemsarethesame(const OpenOrder& order) {
  const std::optional<Row> firstAccessory = order.accessories().first();
  return allMadeAt(order.lines(), order.header()[fmfgplant]) &&
         (!firstAccessory || allMadeAt(order.accessories(), (*firstAccessory)[fmfgplant]));
}

std::string inTextOrder(std::vector<std::string> items) {
  std::ranges::sort(items);
  return join(items, " ");
}

}  // namespace

void fillPlantCodes(const OpenOrder& order) {
  // Settles: the plant code is the start-up's to give, and it gives one on a plant database only; on a
  // dealer database it stays empty, and so do the codes it fills here.
  const std::string& plant = order.session().database().gplantcode;
  fillBlanks(order.header(), {fplantcode, fpriplant, fmfgplant, finvplant}, plant);
  // Mends: order 10001 begins with 1000, so filling every line and accessory whose number begins with the
  // header's would fill in the blank plant codes of another order's lines and store them with this one's.
  // Only the order's own lines, of exactly its number, are filled.
  for (const Rows& items : {order.lines(), order.accessories()}) {
    for (Row& item : items) fillBlanks(item, {fpriplant, fmfgplant, finvplant}, plant);
  }
}

bool postplantassignments(const OpenOrder& order) {
  fillPlantCodes(order);
  const OrderTables& tables = order.tables();
  // Mends: lines stored without their sub-units would leave a mulled line whose units a revert then drops,
  // so the sub-units go with the other tables, all stored or none.
  return committransaction(order.session(), [&](Transaction& transaction) {
    for (Table* table : {&tables.headers(), &tables.lines(), &tables.units(), &tables.accessories()}) {
      if (!stagebuffereddata(order.session(), transaction, *table)) return false;
    }
    return true;
  });
}

std::string buildmfgstatus(const OpenOrder& order) {
  std::vector<std::string> atVelmora;
  std::vector<std::string> atCorvane;
  for (const Rows& items : {order.lines(), order.accessories()}) {
    for (const Row& item : items) {
      (item[fmfgplant] == "CRV" ? atCorvane : atVelmora).push_back(std::to_string(item[fitemno]));
    }
  }
  const bool atOnePlant = atVelmora.empty() != atCorvane.empty();
  std::string status = fmt::format("Order Owner: {}{}\r", order.header()[fpriplant],
                                   atOnePlant ? " ( all line items )" : " - Manufacturing Assingment:");
  if (!atVelmora.empty()) status += "VLM: - " + inTextOrder(atVelmora) + "\r";
  if (!atCorvane.empty()) status += "CRV: - " + inTextOrder(atCorvane);
  return status;
}

bool isMadeAtOtherPlant(const OpenOrder& order) {
  const std::string plant = order.header()[fmfgplant];
  // A dealer's database has no plant code, and nothing differs from that.
  return !plant.empty() && !beginsWith(plant, order.session().database().gplantcode) &&
         alllineitemsarethesame(order);
}

std::string checkforplanttransfer(const OpenOrder& order) {
  const Session& session = order.session();
  const Row& header = order.header();
  if (!session.startParameters().gautodisplaydocument.empty() || header[fiporderno].empty()) return {};
  const bool wasSent = beginsWith(header[fipdata], "SENT");
  if (!wasSent && !beginsWith(header[fipdata], "RECV")) return {};
  return fmt::format("Work Order {} was {} {} Work Order {}. Click here to access.", order.number(),
                     wasSent ? "transfered to" : "received from",
                     session.database().gplantcode == "CRV" ? "Velmora" : "Corvane",
                     trim(header[fiporderno]));
}

}  // namespace rvde
