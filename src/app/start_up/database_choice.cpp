/*
 * Finds out which of two folders, the configured and the local one, hold a database, and points
 * the session at one of them. `chooseDatabase` tests both, then asks, takes the only one there is,
 * or ends the program; `switchDatabase` turns to a given one and records its label. Both change
 * over through `use`, which keeps the database, the `gprimarydbf` flag and the inch fractions in
 * step.
 */
#include "app/start_up/database_choice.h"

#include "geometry/fraction_table.h"
#include "schema/kes.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr const char* kLocationTitle = " Setup Database Location";

bool holdsDatabase(const std::filesystem::path& folder) {
  return Table::exists(folder / kes::table.name);
}

void use(Session& session, WhichDatabase which) {
  Installation& installation = session.installation();
  const bool isPrimary = which == WhichDatabase::Primary;
  useDatabase(session, isPrimary ? installation.gsysdatadir : installation.gsyslocaldir);
  installation.gprimarydbf = isPrimary;
  useInchFractionsOf(session);
}

/// The configured folder is the local one, or lies below it, and holds no database.
void useLocalInstead(Session& session, bool hasLocal) {
  session.prompts().tell(
      kLocationTitle,
      "Cannot locate the designated Data Entry Database!\r\r"
      "An Attempt will be made to access the Local Data Entry Database that resides on this "
      "computer.",
      Icon::Warning);
  if (hasLocal) return use(session, WhichDatabase::Local);
  session.prompts().tell(
      kLocationTitle,
      "A Data Entry Database could not be located. Please contact the Quellmont Window Company "
      "for assistance.",
      Icon::Warning);
  session.endProgram();
}

}  // namespace

void chooseDatabase(Session& session, const std::function<std::optional<WhichDatabase>()>& ask) {
  Installation& installation = session.installation();
  const bool hasPrimary = holdsDatabase(installation.gsysdatadir);
  const bool hasLocal = holdsDatabase(installation.gsyslocaldir);
  // The configured folder differs unless it begins with the local DATA\: one below it is no other database.
  const bool differs = !liesIn(installation.gsysdatadir, installation.gsyslocaldir);
  installation.gprimaryavailable = hasPrimary;
  // Only `switchDatabase` fills this, so it stays empty when the user was not asked.
  installation.gdatadirsel.clear();

  if (hasPrimary && differs && hasLocal && installation.gusebothdatabases) {
    const std::optional<WhichDatabase> chosen = ask();
    // Relies on `endProgram` not returning, since the next line reads `chosen`.
    if (!chosen) session.endProgram();
    switchDatabase(session, *chosen);
  } else if (!hasPrimary && differs && hasLocal) {
    use(session, WhichDatabase::Local);
    session.prompts().tell(
        "Database Selection",
        "The Remote Database cannot be located. The local database, on this computer, will be used instead.");
  } else if (hasPrimary) {
    use(session, WhichDatabase::Primary);
  } else {
    useLocalInstead(session, hasLocal);
  }
}

// Does not test the folder again, so the caller must know that it holds a database.
void switchDatabase(Session& session, WhichDatabase which) {
  use(session, which);
  session.installation().gdatadirsel =
      which == WhichDatabase::Primary ? "Primary Database" : "Local Database";
}

}  // namespace rvde
