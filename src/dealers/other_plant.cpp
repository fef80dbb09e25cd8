#include "dealers/other_plant.h"

#include "platform/os/paths.h"
#include "platform/tables/table.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

namespace fs = std::filesystem;

fs::path plantDataFolder(const Session& session, std::string_view plantCode) {
  const fs::path root = session.installation().paths().beforeFirstBackslashKtr(session.gdatadir());
  // Only Corvane's code names the second plant's folder; any other code is the first plant's.
  return inAnyCase(root / (plantCode == "CRV" ? "ZIRUZ" : "KTR") / "Data");
}

std::string otherPlantCode(const Session& session) {
  return session.database().gplantcode == "VLM" ? "CRV" : "VLM";
}

std::string otherPlantCity(const Session& session) {
  return session.database().gplantcode == "VLM" ? "Corvane" : "Velmora";
}

bool mirrorDealer(const Session& session, const Row& dealer) {
  const fs::path file = plantDataFolder(session, otherPlantCode(session)) / kxdlr::table.name;
  std::optional<Table> other;
  try {
    other.emplace(Table::open(file, {.clock = &session.clock()}));
  } catch (const TableError& fault) {
    session.prompts().log(fault.what());
    return false;
  }
  std::optional<Row> row = other->find(kxdlr::FDEALERNO, dealer[kxdlr::fdealerno]);
  if (!row) {
    row = other->append();
    row->set(kxdlr::fcurorder, 0);
  }
  // Mends: this plant's open-order balance would replace the other plant's, which is the sum of that
  // plant's own uninvoiced work orders and is what its credit check reads.
  const Decimal balance = (*row)[kxdlr::fcurorder];
  other->update(*row, [&](Row& copy) {
    copy.copyFieldsFrom(dealer);
    copy.set(kxdlr::fcurorder, balance);
  });
  return true;
}

}  // namespace rvde
