/*
 * Points a session at a database folder and loads that database's settings from its `kes` row. The
 * row is corrected first and then copied into the session's `Database`, so the rest of the program
 * reads values that are already in range. The kind of database is worked out last, and it decides
 * whether the plant's switches and folders are set up.
 */
#include "session/database.h"

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {
namespace {

// Changes only the row in hand; storing it is left to the caller's commit. A wait of "2.5" stays,
// while "3.5" becomes "1", and a pacing of "40" becomes "50".
void correctSettings(Row& settings, DateTime programDate) {
  if (!between(settings[kes::fuser], 1, 2)) settings.set(kes::fuser, 2);
  const Decimal wait = val(settings[kes::fvl_space]);
  // Settles: the EDT sending settings keep the FTP wait within 1 to 3 seconds; a wait outside them, a part
  // of a second among them, is stored back as "1" as the sending settings have it.
  if (wait < 1 || wait > 3) settings.set(kes::fvl_space, "1");
  if (!between(val(settings[kes::frv_space]), 50, 100)) settings.set(kes::frv_space, "50");
  if (!occursInAnyCase(trim(settings[kes::fcompmeth]), "text,email,manual"))
    settings.set(kes::fcompmeth, "text");
  // The date only moves forward, so an older program run on the same database leaves the later
  // date in place.
  if (programDate > settings[kes::flastupdt]) settings.set(kes::flastupdt, programDate);
}

// Expects a row that has been through `correctSettings`, since nothing is checked again here. The
// pacing is stored in thousands and multiplied before it is cut to a whole number, so "62.5" gives
// 62500 and not 62000.
void takeSettings(Database& database, const Row& settings) {
  database.gallowedt = settings[kes::fuser];
  database.gvl_space = val(settings[kes::fvl_space]);
  database.grv_space = (val(settings[kes::frv_space]) * 1000).toInt();
  database.gcompldate = settings[kes::fcompldate];
  database.gcompmeth = lower(trim(settings[kes::fcompmeth]));
  // A database that has not been upgraded yet lacks it.
  database.gupdatediscountchanges = settings.has(kes::faqu) && settings[kes::faqu];
}

// Every field is assigned on each call, so nothing of a plant lingers after a change to another
// kind of database. Only the beginning of the text counts, and at most one of the three flags is
// set. At a plant, any code but "CRV", a blank one included, gives the "VELMORA " caption.
void takeKind(Database& database, const Row& settings) {
  const std::string kind = upper(trim(settings[kes::fdatadir]));
  database.gplantdatabase = beginsWith(kind, "PLANT");
  database.gveskindatabase = beginsWith(kind, "VESKIN");
  database.gsalesdatabase = beginsWith(kind, "SALES");
  database.gplantcode = database.gplantdatabase ? upper(trim(settings[kes::fplantcode])) : "";
  database.gplantcity = !database.gplantdatabase       ? ""
                        : database.gplantcode == "CRV" ? "CORVANE "
                                                       : "VELMORA ";
}

void makePlantFolders(Installation& installation) {
  const PathResolver paths = installation.paths();
  makeFolder(paths.resolve("\\SyncFiles"));
  installation.gigudir = makeFolder(paths.resolve("\\KTR\\PO\\Glass"));
  installation.gscndir = makeFolder(paths.resolve("\\KTR\\PO\\Screens"));
}

}  // namespace

// The report folder is built from `dataRoot`, so that has to be assigned before it. The tables are
// closed only in the last step; until then the open ones still belong to the old folder.
void useDatabase(Session& session, const std::filesystem::path& folder) {
  Installation& installation = session.installation();
  installation.gshipdir = makeFolder(folder / "Ship");
  const PathResolver paths = installation.paths();
  installation.dataRoot = paths.beforeFirstBackslashData(folder);
  installation.greportdir = inAnyCase(installation.dataRoot / "Reports");
  installation.gedtholddir = inAnyCase(paths.beforeFirstBackslashKtr(folder) / "EDT" / "HOLD");
  session.data().setFolder(folder);
}

void readSystemSettings(Session& session, DateTime programDate) {
  {
    Table kes = openKes(session);
    // Buffering holds the corrections back until the commit below, whose result tells whether they
    // were stored.
    kes.setBuffered(true);
    Row settings = kesRow(kes);
    correctSettings(settings, programDate);
    takeSettings(session.database(), settings);
    // The corrections hold for this run even when they cannot be stored.
    if (const CommitResult stored = kes.commit(); !stored)
      session.prompts().log(stored.failures[0].error.what());
    takeKind(session.database(), settings);
    // The flag tested here is set by `takeKind` just above, so that call has to stay in front.
    if (session.database().gplantdatabase) {
      applyconfigpro(session, "RVDE");
      makePlantFolders(session.installation());
    }
  }
}

}  // namespace rvde
