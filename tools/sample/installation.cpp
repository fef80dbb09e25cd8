/*
 * Builds a sample installation on disk: one program folder for a dealer or sales office, two and
 * the hold tables for a plant. The secrets are drawn once and handed to each site. A site's copied
 * rvde.ini is rewritten before its database is filled, because the logins and account settings are
 * written with the Settings that result. Nothing is removed when a step throws, so another run
 * into the same folder is refused if anything was left there.
 */
#include "sample/installation.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/crypto/password_hash.h"
#include "platform/crypto/random_text.h"
#include "sample/product_catalogue.h"
#include "sample/text_table.h"
#include "schema/accounts.h"
#include "schema/all_tables.h"
#include "schema/kes.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/key_code.h"
#include "session/settings.h"
#include "session/settings_password.h"

namespace rvde::sample {
namespace {

namespace fs = std::filesystem;

// Both the login name that a dealer's database keeps and the dealer number whose passwords are not
// required.
constexpr std::string_view kDemoAccount = "DEMO";

constexpr std::string_view kCapitalsAndDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kLettersAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";

// The values fill Secrets by position. All three are strings, so reordering its members would swap
// them without a compile error.
Secrets drawSecrets() {
  return {randomText(20, kCapitalsAndDigits), randomText(10, kLettersAndDigits), newKeyPhraseName()};
}

/// Where an installation finds what lies outside it.
struct Places {
  fs::path repairTool;
  fs::path configuration;
};

/// The passwords of the EDT regions that the file keeps protected.
std::vector<std::string> regionPasswordKeys() {
  // Gives thirteen keys: the general one, then gedtregion1password to gedtregion12password.
  std::vector<std::string> keys{"gedtgeneralpassword"};
  for (int region = 1; region <= 12; ++region) keys.push_back(fmt::format("gedtregion{}password", region));
  return keys;
}

/// The copied file's secrets become the installation's own: its phrase protects the regions' passwords
/// again, and goes only into the user's file; of its Key Code only a hash is written. It names the repair
/// tool, when there is one.
Settings ownSettings(const fs::path& file, const Secrets& secrets, const Places& places) {
  Settings settings = Settings::read(file);
  // Two copies are needed while the passwords change over: `settings` still has the copied file's
  // phrase and reads them, `drawn` has the new phrase and protects them. Setting the new phrase in
  // `settings` before the loop would leave the old passwords unreadable.
  Settings drawn = settings;
  drawn.set(kCredentialKeyPhrase.key, secrets.keyPhrase);
  for (const std::string& key : regionPasswordKeys()) {
    const std::string password = passwordOfSetting(settings, settings[TextSetting{key}]);
    settings.store(key, passwordAsSetting(drawn, password));
  }
  // The file's phrase is blanked only after the loop has used it. The later set() gives the new
  // phrase to the returned Settings alone, since protecting the logins needs it but rvde.ini must
  // not hold it.
  settings.store(kCredentialKeyPhrase.key, "");
  keepKeyPhrase(settings, secrets.keyName, secrets.keyPhrase, places.configuration);
  settings.set(kCredentialKeyPhrase.key, secrets.keyPhrase);
  settings.store(gmaintenancepasscode.key, hashPassCode(secrets.keyCode));
  if (!places.repairTool.empty()) settings.store("grepairtool", places.repairTool.string());
  return settings;
}

/// One program folder and the database in it.
struct Site {
  std::string_view folder;
  // Empty for a dealer, which is what logins() goes by when it cuts the accounts down.
  std::string_view databaseKind;
  std::string_view plantCode;
  std::string_view longName;
};

constexpr Site kDealer{"KTR", "", "", "Harborview Window & Door"};
constexpr Site kSalesOffice{"KTR", "SALES", "", "Quellmont Sales Office"};
constexpr Site kVelmora{"KTR", "PLANT", "VLM", "Quellmont Velmora Plant"};
constexpr Site kCorvane{"ZIRUZ", "PLANT", "CRV", "Quellmont Corvane Plant"};

/// The paths begin at the drive root, wherever that is.
Row localConfiguration(const Site& site) {
  using namespace userkes;
  // For the folder KTR, "DATA" becomes \KTR\DATA, with no drive letter.
  const auto pathOf = [&](std::string_view name) { return fmt::format("\\{}\\{}", site.folder, name); };
  Row row(table.layout());
  row.set(fdatadir, pathOf("DATA"));
  row.set(ffaxdir, pathOf("DATA\\FAX"));
  row.set(fshipdir, pathOf("TEMP"));
  row.set(ftempdir, pathOf("TEMP"));
  row.set(flptport, "N");
  row.set(flongname, site.longName);
  row.set(fpicfile, pathOf("PicsandLogos\\QmtHouse.jpg"));
  row.set(fordfile, pathOf("PicsandLogos\\QmtWindowCo_black.jpg"));
  for (const IntegerField& field : {flogostr, fpic, fpicstr, ford, fordstr, fsordstr}) row.set(field, 1);
  for (const IntegerField& hiddenLogo : {flogo, fsord}) row.set(hiddenLogo, 4);
  row.set(fusetree, true);
  return row;
}

// Only the first row takes the site's kind and plant code. at() throws if the sample has no row at
// all.
std::vector<Row> systemSettings(const Site& site) {
  std::vector<Row> rows = sampleRows(kes::table);
  rows.at(0).set(kes::fdatadir, site.databaseKind);
  rows.at(0).set(kes::fplantcode, site.plantCode);
  return rows;
}

// Accounts are dropped before the rest are protected, so the loop handles just the rows that will
// be written.
std::vector<Row> logins(const Site& site, const Settings& settings) {
  std::vector<Row> rows = sampleRows(rvaccount::table);
  if (site.databaseKind.empty()) {
    std::erase_if(rows, [](const Row& login) { return login[rvaccount::facctname] != kDemoAccount; });
  }
  for (const Row& login : rows) CredentialRow::ofLogin(settings, login).protect();
  return rows;
}

// Unlike logins(), this keeps the rows of every account at every site, a dealer's too.
std::vector<Row> accountSettings(const Settings& settings) {
  std::vector<Row> rows = sampleRows(rvdeini::table);
  for (Row& account : rows) {
    setPasswordsRequired(settings, account, account[rvdeini::fdealerno] != kDemoAccount);
  }
  return rows;
}

// The catalogue and the three tables with rows made for this installation come before the loop.
// Its existence test then passes over them, and a shipped table gets its plain sample rows only
// when nothing above has made it.
void makeDatabase(const Site& site, const Settings& settings, const fs::path& data) {
  fs::create_directories(data);
  addProductCatalogue(data);
  writeTable(data, kes::table, systemSettings(site));
  writeTable(data, rvaccount::table, logins(site, settings));
  writeTable(data, rvdeini::table, accountSettings(settings));
  for (const TableDefinition* definition : shippedTables()) {
    if (!Table::exists(data / definition->name)) writeSampleTable(data, *definition);
  }
}

// Creating configktr first also creates the program folder, which the copies need as their parent.
// fs::copy without options takes the files directly inside a folder, not those in its subfolders.
// rvde.ini has to be in place before ownSettings() reads and rewrites it.
void makeSite(const Site& site, const fs::path& root, const Secrets& secrets, const Places& places) {
  const fs::path program = root / site.folder;
  const fs::path configuration = program / "configktr";
  fs::create_directories(configuration);
  fs::copy(sampleFolder() / "pictures", program / "PicsandLogos");
  fs::copy(sampleFolder() / "images", program / "Images");
  fs::copy_file(sampleFolder() / "GZZ1screen.pdf", program / "GZZ1screen.pdf");
  fs::copy_file(sampleFolder() / "rvde.ini", configuration / "rvde.ini");
  writeTable(configuration, userkes::table, std::vector{localConfiguration(site)});
  makeDatabase(site, ownSettings(configuration / "rvde.ini", secrets, places), program / "DATA");
}

// Both plants use the same secrets, so they name the same key phrase file. EDT\HOLD lies beside
// their folders, not in either.
void makePlants(const fs::path& root, const Secrets& secrets, const Places& places) {
  makeSite(kVelmora, root, secrets, places);
  makeSite(kCorvane, root, secrets, places);
  const fs::path hold = root / "EDT" / "HOLD";
  fs::create_directories(hold);
  for (const TableDefinition* definition : holdTables()) createTable(hold, *definition);
}

}  // namespace

// Any kind other than Dealer and Sales is called "plant", so a new one needs its own case here.
std::string_view nameOf(Kind kind) {
  if (kind == Kind::Dealer) return "dealer";
  return kind == Kind::Sales ? "sales" : "plant";
}

// Compares with nameOf(), so the two directions cannot disagree. The match is exact: "Dealer"
// gives nullopt. A new kind must be added to this list to be found.
std::optional<Kind> kindNamed(std::string_view name) {
  for (const Kind kind : {Kind::Dealer, Kind::Sales, Kind::Plant}) {
    if (nameOf(kind) == name) return kind;
  }
  return std::nullopt;
}

Secrets makeInstallation(Kind kind, const fs::path& root, const fs::path& repairTool,
                         const fs::path& configuration) {
  // A missing path or an empty folder passes. is_directory() is asked as well because is_empty()
  // is also true of a file of zero bytes.
  if (fs::exists(root) && !(fs::is_directory(root) && fs::is_empty(root))) {
    throw std::runtime_error(fmt::format("{} is not an empty folder.", root.string()));
  }
  const Secrets secrets = drawSecrets();
  const Places places{repairTool, configuration};
  if (kind == Kind::Plant) {
    makePlants(root, secrets, places);
  } else {
    makeSite(kind == Kind::Dealer ? kDealer : kSalesOffice, root, secrets, places);
  }
  return secrets;
}

}  // namespace rvde::sample
