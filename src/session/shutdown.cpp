/*
 * Saves what it can of the open edits and then ends the program. The tables to save come from two
 * places: those registered in the session's group by living SavedAtShutdown objects, and the
 * shared ones that the data directory has open. They are merged, sorted into one saving order and
 * committed one by one, and no failure of a commit keeps the next table from its turn.
 */
#include "session/shutdown.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "session/data_directory.h"
#include "session/session.h"

namespace rvde {
namespace {

// Serves both as the list of shared tables to save and as the order of saving, so moving a name
// changes when its table is committed.
constexpr std::string_view kSavedTables[] = {"kxwom",  "kxwot", "kxwow", "kxwac", "kxqtm",
                                             "kxqtt",  "kxqtw", "kxqac", "kxbat", "kxbschd",
                                             "kxwowd", "kxinv", "kxtrs", "kxiac", "scaninput"};

// A list, because each SavedAtShutdown keeps an iterator to its own entry, which must survive the
// adding and erasing of others.
struct TablesToSave {
  std::list<Table*> tables;
};

// Faults are logged and go no further, so that one bad table does not cost the others their edits.
// An unbuffered table has nothing pending and is passed over.
void commitIfPossible(const Session& session, Table& table) {
  try {
    if (!table.isBuffered()) return;
    const CommitResult result = table.commit();
    for (const CommitResult::Failure& failure : result.failures) session.prompts().log(failure.error.what());
  } catch (const std::exception& fault) {
    session.prompts().log(fault.what());
  }
}

/// Where a table stands in the order of saving; a received order's tables stand where the work order's do.
size_t placeInSavingOrder(const Table& table) {
  std::string name = lower(table.file().stem().string());
  if (name.starts_with("hr")) name.replace(0, 2, "kx");
  // "hrwot" is looked up as "kxwot" and gets place 1. A name that is not in the list gets 15,
  // behind all the listed ones.
  return std::ranges::find(kSavedTables, name) - std::begin(kSavedTables);
}

/// The order sets' tables and the shared ones, headers first, then lines, sub-units and accessories, and so
/// on down the list, each once.
std::vector<Table*> tablesInSavingOrder(const Session& session) {
  std::vector<Table*> tables(session.group<TablesToSave>().tables.begin(),
                             session.group<TablesToSave>().tables.end());
  for (const std::string_view name : kSavedTables) {
    Table* const table = session.data().tableIfOpen(name);
    if (table && std::ranges::count(tables, table) == 0) tables.push_back(table);
  }
  // Stable, so tables with the same place, such as the headers of two open sets, keep the order in
  // which they were registered.
  std::ranges::stable_sort(tables, {}, [](const Table* table) { return placeInSavingOrder(*table); });
  return tables;
}

}  // namespace

void fatal_shutdown(const Session& session, Shutdown manner) {
  if (manner == Shutdown::WithMessage) {
    // Keys pressed before the message appeared must not answer it.
    session.prompts().discardTypeAhead();
    session.prompts().tell("Fatal Error",
                           "A fatal error has caused KTR to shut down. An attempt has been made to save "
                           "data, where possible. The "
                           "program will now terminate, please report this error for investigation.\r\r"
                           "Please select \"Ok\" or \"Cancel\" if prompted during this shutdown process",
                           Icon::None);
  }
  for (Table* const table : tablesInSavingOrder(session)) commitIfPossible(session, *table);
  session.endProgram();
}

bool isSavedAtShutdown(std::string_view tableName) {
  // The name must be spelled as in the list, in lower case; unlike the saving order, this does not
  // take "hr" names for "kx" ones.
  return std::ranges::count(kSavedTables, tableName) > 0;
}

// Keeps the table's address, so the table must neither move nor be destroyed before this object
// is.
SavedAtShutdown::SavedAtShutdown(const Session& session, Table& table)
    : tables_(session.group<TablesToSave>().tables), place_(tables_.insert(tables_.end(), &table)) {}

SavedAtShutdown::~SavedAtShutdown() {
  tables_.erase(place_);
}

}  // namespace rvde
