#include "sample/installation.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/os/files.h"
#include "sample/product_catalogue.h"
#include "sample/text_table.h"
#include "schema/accounts.h"
#include "schema/all_tables.h"
#include "schema/kes.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/settings.h"

namespace rvde::sample {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDemoAccount = "DEMO";

/// One program folder and the database in it.
struct Site {
  std::string_view folder;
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

std::vector<Row> systemSettings(const Site& site) {
  std::vector<Row> rows = sampleRows(kes::table);
  rows.at(0).set(kes::fdatadir, site.databaseKind);
  rows.at(0).set(kes::fplantcode, site.plantCode);
  return rows;
}

std::vector<Row> logins(const Site& site, const Settings& settings) {
  std::vector<Row> rows = sampleRows(rvaccount::table);
  if (site.databaseKind.empty()) {
    std::erase_if(rows, [](const Row& login) { return login[rvaccount::facctname] != kDemoAccount; });
  }
  for (const Row& login : rows) CredentialRow::ofLogin(settings, login).protect();
  return rows;
}

std::vector<Row> accountSettings(const Settings& settings) {
  std::vector<Row> rows = sampleRows(rvdeini::table);
  for (Row& account : rows) {
    setPasswordsRequired(settings, account, account[rvdeini::fdealerno] != kDemoAccount);
  }
  return rows;
}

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

/// The settings of sample/ with the repair tool named.
void writeSettings(const fs::path& file, const fs::path& repairTool) {
  constexpr std::string_view kUnnamed = "\ngrepairtool =\n";
  std::string text = readFile(sampleFolder() / "rvde.ini");
  const size_t place = text.find(kUnnamed);
  if (!repairTool.empty() && place != std::string::npos) {
    text.replace(place, kUnnamed.size(), "\ngrepairtool = " + repairTool.string() + "\n");
  }
  writeFile(file, text);
}

void makeSite(const Site& site, const fs::path& root, const fs::path& repairTool) {
  const fs::path program = root / site.folder;
  const fs::path configuration = program / "configktr";
  fs::create_directories(configuration);
  fs::copy(sampleFolder() / "pictures", program / "PicsandLogos");
  fs::copy_file(sampleFolder() / "GZZ1screen.pdf", program / "GZZ1screen.pdf");
  writeSettings(configuration / "rvde.ini", repairTool);
  writeTable(configuration, userkes::table, std::vector{localConfiguration(site)});
  makeDatabase(site, Settings::read(configuration / "rvde.ini"), program / "DATA");
}

void makePlants(const fs::path& root, const fs::path& repairTool) {
  makeSite(kVelmora, root, repairTool);
  makeSite(kCorvane, root, repairTool);
  const fs::path hold = root / "EDT" / "HOLD";
  fs::create_directories(hold);
  for (const TableDefinition* definition : holdTables()) createTable(hold, *definition);
}

}  // namespace

std::string_view nameOf(Kind kind) {
  if (kind == Kind::Dealer) return "dealer";
  return kind == Kind::Sales ? "sales" : "plant";
}

std::optional<Kind> kindNamed(std::string_view name) {
  for (const Kind kind : {Kind::Dealer, Kind::Sales, Kind::Plant}) {
    if (nameOf(kind) == name) return kind;
  }
  return std::nullopt;
}

void makeInstallation(Kind kind, const fs::path& root, const fs::path& repairTool) {
  if (fs::exists(root) && !(fs::is_directory(root) && fs::is_empty(root))) {
    throw std::runtime_error(fmt::format("{} is not an empty folder.", root.string()));
  }
  if (kind == Kind::Plant) return makePlants(root, repairTool);
  makeSite(kind == Kind::Dealer ? kDealer : kSalesOffice, root, repairTool);
}

}  // namespace rvde::sample
