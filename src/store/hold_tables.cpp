#include "store/hold_tables.h"

#include "platform/os/files.h"
#include "schema/order_layouts.h"
#include "session/session.h"
#include "store/empty_copy.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

struct HoldTable {
  std::string_view file;
  const TableDefinition& model;
};

/// The headers stand for the whole set.
// Mends: made first, the headers of a set whose making stopped part-way (a full disk, a table that could not
// be read) would tell every later start that the set is there, and the held orders would never find their
// line, sub-unit or accessory tables. Made last, a set left half made is made anew at the next start.
constexpr std::string_view kHeaders = "HRWOM.DBF";
constexpr HoldTable kHoldTables[] = {
    {"HRWOT.DBF", kxwot::table},
    {"HRWOW.DBF", kxwow::table},
    {"HRWAC.DBF", kxwac::table},
    {kHeaders, kxwom::table},
};

void createHoldTables(const fs::path& dataDirectory, const fs::path& hold) {
  for (const auto& [file, model] : kHoldTables) {
    eraseTableFiles(hold / file);
    createEmptyCopy(dataDirectory / model.name, hold / file, CopyTags::Yes);
  }
}

}  // namespace

void updateholdedt(Session& session) {
  const fs::path hold = session.gdatadir() / "EDT" / "HOLD";
  if (fileExists(hold / kHeaders)) return;
  try {
    createHoldTables(session.gdatadir(), makeFolder(hold));
  } catch (const std::runtime_error& fault) {
    session.prompts().log(fault.what());
    session.prompts().tell(
        "EDT Hold Tables",
        std::string("The tables for sub-accounts' orders could not be made.\r\r") + fault.what(),
        Icon::Warning);
  }
}

}  // namespace rvde
