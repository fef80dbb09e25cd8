#include "plant/plant_assignment.h"

#include <algorithm>
#include <optional>

#include "plant/batched_order.h"
#include "plant/route_removal.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/tables/transaction.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

PlantAssignmentRow rowOfLine(const Row& line) {
  return {.fpriplant = line[fpriplant],
          .fmfgplant = line[fmfgplant],
          .finvplant = line[finvplant],
          .fwkorderno = line[fwkorderno],
          .fitemno = line[fitemno],
          .fmodelno = line[fmodelno],
          .fserialno = line[fserialno],
          .fqty = line[fqty],
          .fcolor = line[fcolor],
          .faccy = line[faccy].substr(0, 4),
          .fhormfsize = line[fhormfsize],
          .fvermfsize = line[fvermfsize],
          .fcomment = trim(line[fcomment])};
}

PlantAssignmentRow rowOfAccessory(const Row& accessory) {
  return {.fpriplant = accessory[fpriplant],
          .fmfgplant = accessory[fmfgplant],
          .finvplant = accessory[finvplant],
          .fwkorderno = accessory[fwkorderno],
          .fitemno = accessory[fitemno],
          .fmodelno = accessory[fpartno],
          .fserialno = accessory[fserialno],
          .fdescript = trim(accessory[fdescript]),
          .fqty = accessory[fqty],
          .fcomment = trim(accessory[fcomment])};
}

std::optional<Row> rowWithSerial(const Table& table, const Tag& tag, std::string_view serial) {
  if (isBlank(serial)) return std::nullopt;
  return table.findBeginning(tag, padRight(trim(serial), 10));
}

void setPlants(Row& target, const PlantAssignmentRow& row) {
  target.set(fpriplant, row.fpriplant);
  target.set(fmfgplant, row.fmfgplant);
  target.set(finvplant, row.finvplant);
}

/// The manufacturing plant that the line or accessory line of the row has now, or nullopt without one.
std::optional<std::string> storePlants(const OrderTables& tables, const PlantAssignmentRow& row) {
  if (std::optional<Row> line = rowWithSerial(tables.lines(), kxwot::FSERIALNO, row.fserialno)) {
    if (!isBatched(*line, kByCounters)) setPlants(*line, row);
    return (*line)[fmfgplant];
  }
  if (std::optional<Row> accessory = rowWithSerial(tables.accessories(), kxwac::FSERIALNO, row.fserialno)) {
    setPlants(*accessory, row);
    return (*accessory)[fmfgplant];
  }
  return std::nullopt;
}

/// Headers, lines and accessory lines, in that order.
// Mends: committed one by one, a failure of the second or third table would leave an order half reassigned,
// its header stored with the new plant and its lines still made at the old one.
bool commitOrderTables(const OrderTables& tables) {
  const Session& session = tables.session();
  Transaction transaction;
  for (Table* table : {&tables.headers(), &tables.lines(), &tables.accessories()}) {
    if (!stagebuffereddata(session, transaction, *table)) return false;
  }
  return static_cast<bool>(transaction.commit());
}

/// Their rows go from every route list of this plant, and their free units lose the list's name.
void leaveRoutes(const OrderTables& tables, const std::vector<std::string>& numbers) {
  if (numbers.empty()) return;
  const Session& session = tables.session();
  Table& units = tables.companion(kxwowd::table);
  for (const std::string& number : numbers) findanddeleteorderinroute(session, number, units);
  static_cast<void>(postbuffereddata(session, units));
}

}  // namespace

std::vector<PlantAssignmentRow> assignmentRowsOf(const OrderTables& tables, std::string_view number) {
  const std::optional<Row> header = tables.header(trim(number));
  if (!header) return {};
  std::vector<PlantAssignmentRow> rows;
  for (const Row& line : tables.linesOf(*header)) rows.push_back(rowOfLine(line));
  for (const Row& accessory : tables.accessoriesOf(*header)) rows.push_back(rowOfAccessory(accessory));
  return rows;
}

void sortForDisplay(std::vector<PlantAssignmentRow>& rows) {
  std::ranges::stable_sort(rows, [](const PlantAssignmentRow& a, const PlantAssignmentRow& b) {
    const Decimal orderA = val(a.fwkorderno);
    const Decimal orderB = val(b.fwkorderno);
    if (orderA != orderB) return orderA < orderB;
    return a.fitemno < b.fitemno;
  });
}

bool isTransferred(const Row& header) {
  return !header[fplantrans].isBlank();
}

void assignPlant(std::vector<PlantAssignmentRow>& rows, std::string_view number, bool everyOrder,
                 std::string_view plant) {
  for (PlantAssignmentRow& row : rows) {
    if (!everyOrder && trim(row.fwkorderno) != trim(number)) continue;
    row.fmfgplant = std::string(plant);
    row.finvplant = std::string(plant);
  }
}

bool savePlantAssignment(const OrderTables& tables, std::vector<PlantAssignmentRow> rows) {
  Session& session = tables.session();
  const std::string& thisPlant = session.database().gplantcode;
  sortForDisplay(rows);
  std::vector<std::string> leaving;
  for (auto first = rows.begin(); first != rows.end();) {
    const auto end = std::find_if(first, rows.end(), [&](const PlantAssignmentRow& row) {
      return trim(row.fwkorderno) != trim(first->fwkorderno);
    });
    std::vector<std::string> plants;
    for (auto row = first; row != end; ++row) {
      if (const std::optional<std::string> plant = storePlants(tables, *row)) plants.push_back(*plant);
    }
    const std::string number = trim(first->fwkorderno);
    const bool madeHere = std::ranges::find(plants, thisPlant) != plants.end();
    if (madeHere) {
      if (std::optional<Row> header = tables.header(number)) header->set(fmfgplant, thisPlant);
    }
    const bool allElsewhere =
        !plants.empty() && !madeHere &&
        std::ranges::all_of(plants, [&](const std::string& plant) { return plant == plants[0]; });
    if (allElsewhere) leaving.push_back(number);
    first = end;
  }
  // Mends: taken off its routes before the commit, an order whose new plants could not be stored would be
  // gone from this plant's route lists while every line of it is still made here.
  if (!commitOrderTables(tables)) {
    // Mends: left pending after the failure, the lines' new plants would go in with whatever order is saved
    // next from these tables, without its header and its routes; the rows keep them for the next Save.
    tables.lines().revert();
    tables.accessories().revert();
    session.prompts().tell(
        "Save Changes",
        "There was a problem saving your data. Please try again and if the problem persists "
        "then contat the IT Department for assistance.\r\r",
        Icon::None);
    return false;
  }
  leaveRoutes(tables, leaving);
  return true;
}

}  // namespace rvde
