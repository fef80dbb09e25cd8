/*
 * Times the posting of one work order to a PostgreSQL reporting database over ODBC. A server
 * process is started for the figure and given its table from the project's SQL file, and a
 * workstation is then filled with production rows and pointed at the server through its settings.
 * The mirror posts and commits the order in each run. A separate connection, the one that made the
 * table, counts the rows afterwards to prove that they arrived.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/figure.h"
#include "plant/reporting_mirror.h"
#include "platform/base/format.h"
#include "schema/order_fields.h"
#include "schema/production.h"
#include "session/plant_switches.h"
#include "session/settings.h"
#include "session/settings_password.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

constexpr std::string_view kPassword = "Sill-Plate";
constexpr std::string_view kDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";
constexpr int kProductionRows = 200'000;
constexpr int kLines = 50;
constexpr int kUnitsALine = 3;

std::string shippedTable() {
  std::ifstream file(sourceFolder() / "docs" / "report_primary.sql");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// Production rows of many other orders, which the mirror looks through for each of its rows.
void fillProduction(const Session& session) {
  // Rows are held in the buffer and committed 5,000 at a time, first after index 4999. The test
  // for the last index stores a remainder when the row count is no multiple of 5,000.
  Table table = Table::create(session.gdatadir() / kxwowd::table.name, kxwowd::table.layout(), {},
                              {.buffered = true, .exclusive = true});
  for (int index = 0; index < kProductionRows; ++index) {
    Row row = table.append();
    // Ten rows an order: index 25 belongs to order 200002 and lies in bin 26.
    row.set(kxwowd::fwkorderno, std::to_string(200'000 + index / 10));
    row.set(kxwowd::fserialno, std::to_string(index));
    row.set(kxwowd::fserialno2, std::to_string(index));
    row.set(kxwowd::fbatchdate, Date(2027, 3, 2));
    row.set(kxwowd::fbatchno, 7);
    row.set(kxwowd::fbinno, 1 + index % 40);
    const bool endsBatch = index % 5000 == 4999 || index == kProductionRows - 1;
    if (endsBatch && !table.commit()) throw std::runtime_error("The production rows could not be stored.");
  }
  // The tags are added once the rows are stored, so each index is built in one go and not kept up
  // through 200,000 appends.
  for (const Tag& tag : kxwowd::table.tags) table.addTag(tag);
}

double millisecondsToMirror() {
  // Locals are destroyed in reverse order: the connection goes before the server, and the server
  // before the folder it was given. Keep the declarations in this order.
  ScratchFolder folder;
  PeerProcess server("postgres_server.py", {folder.path().string(), "mirror", std::string(kPassword), "300"});
  OdbcConnection reporting(OdbcServer{.driver = std::string(kDriver),
                                      .host = "127.0.0.1",
                                      .port = server.port(),
                                      .database = "postgres",
                                      .user = "mirror",
                                      .password = std::string(kPassword)});
  reporting.execute(shippedTable());

  Workstation desk(sample::Kind::Plant);
  fillProduction(desk.session);
  desk.session.plantSwitches().gusesqlktr = true;
  Settings& settings = desk.session.settings();
  // In the format string doubled braces stand for single ones, so the driver's path arrives as
  // DRIVER={path}, the way ODBC quotes a value. The password is left out of this string and has a
  // setting of its own.
  settings.set("gsqlserverstring",
               fmt::format("DRIVER={{{}}};SERVER=127.0.0.1;PORT={};DATABASE=postgres;UID=mirror", kDriver,
                           server.port()));
  settings.set("gsqlserverpassword", passwordAsSetting(settings, kPassword));

  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  for (int index = 0; index < kLines; ++index) {
    Row line = desk.addLine(order, {"3121", 72, 48, 3});
    line.set(fretail, 200);
    for (int unit = 0; unit < kUnitsALine; ++unit) desk.addUnit(order, line, {"3121", 24, 48});
  }
  desk.save(order);

  const ReportingMirror mirror(order);
  const auto post = [&] {
    mirror.postWorkOrder();
    mirror.commit();
  };
  const double milliseconds = bench::timeRuns(5, post).median();
  // A mirror that never reached the server would be quick.
  const size_t mirrored = reporting.query("SELECT fserialno FROM ReportPrimary").rows.size();
  // One row for each line and one for each of its units: 50 * (1 + 3) = 200. Since every run posts
  // the same order, the check also fails if a repeated posting adds rows instead of replacing
  // them.
  if (mirrored != kLines * (1 + kUnitsALine)) throw std::runtime_error("The order was not mirrored.");
  return milliseconds;
}

const bench::Figure kMirror("plant.mirror_ms", 500, millisecondsToMirror);

}  // namespace
}  // namespace rvde
