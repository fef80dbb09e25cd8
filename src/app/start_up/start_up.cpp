#include "app/start_up/start_up.h"

#include "app/start_up/dealer_update.h"
#include "app/start_up/delivery_addresses.h"
#include "app/start_up/installation_upkeep.h"
#include "app/start_up/support_files.h"
#include "platform/os/files.h"
#include "platform/os/machine.h"
#include "schema/kes.h"
#include "session/counters.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/session.h"
#include "store/credential_migration.h"
#include "store/hold_tables.h"
#include "store/local_sync.h"
#include "store/login_passwords.h"
#include "store/schema_upgrade.h"
#include "store/screen_colour_width.h"

namespace rvde {
namespace {

/// The logins' passwords and the screen pieces' colours are seen to in every kind of database, also where the
/// tables are never upgraded.
void upgradeDatabase(Session& session, const std::filesystem::path& folder) {
  updatetables(session, UpgradeScope::AllTables, folder);
  const std::filesystem::path data = folderExists(folder) ? folder : session.gdatadir();
  hashloginpasswords(session, data);
  makeRoomForScreenColours(session, data);
}

void bringDataUpToDate(Session& session) {
  const Installation& installation = session.installation();
  // Mends: a primary folder that holds no database (a laptop away from the office, a blank folder that is the
  // drive's root) would get the tables that the upgrade makes where missing, and a version file, and pass
  // for a half-made database.
  if (installation.gprimaryavailable) upgradeDatabase(session, installation.gsysdatadir);
  // Mends: a blank folder lies above the local DATA\ and holds no database; the local database, then in use,
  // would go on without its upgrade.
  if (installation.gdataconnectiontype != DataConnection::LocalRoot || !installation.gprimaryavailable) {
    upgradeDatabase(session, installation.gsyslocaldir);
  }
  if (!installation.gdatadirsel.empty()) synclocaltoprimary(session);

  // Read only now, since the upgrade may have added the field.
  const Row settings = kesRow(openKes(session));
  session.database().gupdatediscountchanges = settings.has(kes::faqu) && settings[kes::faqu];
  if (session.database().gallowedt == 1) updateholdedt(session);
  removecrypt(session);
}

void rvdedef(Session& session, const std::filesystem::path& programFolder, StartUpScreens& screens) {
  useInstallation(session, programFolder);
  tidyInstallation(session);
  readLocalConfiguration(session);
  chooseDatabase(session, [&] { return screens.databaseselection(); });
  readSystemSettings(session, fileDate(runningProgram()).value_or(DateTime()));
  bringDataUpToDate(session);
}

/// A table that another workstation holds must not keep this one from working: each fix runs again at the
/// next start.
void fixDealerData(Session& session) {
  for (const auto fix : {validatexdlr, validatenodelivfee, fixvorhandshiptoaddresses}) {
    try {
      fix(session);
    } catch (const TableError& fault) {
      session.prompts().log(fault.what());
    }
  }
  session.data().closeAll();
}

}  // namespace

void startUp(Session& session, const std::filesystem::path& programFolder, StartUpScreens& screens) {
  rvdedef(session, programFolder, screens);
  updatesystemsupportfiles(session);
  copyupdatedsystemfilestoclient(session);
  fixDealerData(session);
}

void runProgram(Session& session, const std::filesystem::path& programFolder, StartUpScreens& screens) {
  startUp(session, programFolder, screens);
  session.login().gvalidlogin = false;
  screens.logIn();
  if (!session.login().gvalidlogin) return;
  if (!session.database().isPlantOrSecondFirm()) comupdatecheck();
  screens.runHomeScreen();
}

}  // namespace rvde
