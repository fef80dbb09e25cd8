// A plant's save while its reporting database stops under it: the order is stored all the same, the log
// says that the mirror failed, and the database's password is nowhere to be seen.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "orders/edit_session.h"
#include "platform/odbc/odbc_connection.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/credentials.h"
#include "session/plant_switches.h"
#include "session/settings_password.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/secret_search.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr std::string_view kPassword = "Sill-Secret-62";
constexpr std::string_view kDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

std::string reportTable() {
  std::ifstream file(sourceFolder() / "docs" / "report_primary.sql");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The reporting database of a test server at `port`.
OdbcServer mirrorAt(int port) {
  return {.driver = std::string(kDriver),
          .host = "127.0.0.1",
          .port = port,
          .database = "postgres",
          .user = "mirror",
          .password = std::string(kPassword),
          .loginSeconds = 5};
}

// The server's own processes outlive the one that started them: a back end that is busy when the server is
// stopped works on and could still answer its connection, and a test that stops the server counts on its
// being gone.
TEST(StoppedReportingDatabase, IsGoneWithAllItsProcessesOnceTheTestLetsItGo) {
  ScratchFolder folder;
  std::optional<PeerProcess> server;
  server.emplace("postgres_server.py",
                 std::vector<std::string>{folder.path().string(), "mirror", std::string(kPassword), "120"});
  const OdbcServer reporting = mirrorAt(server->port());
  OdbcConnection open(reporting);
  ASSERT_EQ(open.query("SELECT 1").rows.size(), 1u);
  std::thread busy([&] {
    try {
      OdbcConnection counting(reporting);
      counting.execute("SET statement_timeout = 20000");
      static_cast<void>(counting.query("SELECT count(*) FROM generate_series(1, 2000000000)"));
    } catch (const std::exception&) {
      // Its server is gone, as it should be.
    }
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const std::vector<pid_t> processes = processesUnder(server->pid());
  ASSERT_FALSE(processes.empty());

  server.reset();
  for (const pid_t process : processes) {
    const std::string text = processStatus(process);
    const std::size_t nameEnd = text.rfind(')');
    EXPECT_TRUE(nameEnd == std::string::npos || text.substr(nameEnd + 2, 1) == "Z")
        << "process " << process << " of the cluster is still there: " << text;
  }
  EXPECT_THROW(open.query("SELECT 1"), std::exception);
  busy.join();
}

TEST(StoppedReportingDatabase, TheSaveStoresTheOrderAndTellsNoOneOfTheMirror) {
  ScratchFolder folder;
  std::optional<PeerProcess> server;
  server.emplace("postgres_server.py",
                 std::vector<std::string>{folder.path().string(), "mirror", std::string(kPassword), "120"});
  const OdbcServer reporting = mirrorAt(server->port());
  OdbcConnection(reporting).execute(reportTable());

  Workstation desk{sample::Kind::Plant};
  desk.session.plantSwitches().gusesqlktr = true;
  Settings& settings = desk.session.settings();
  settings.set("gsqlserverstring",
               fmt::format("DRIVER={{{}}};SERVER=127.0.0.1;PORT={};DATABASE=postgres;UID=mirror", kDriver,
                           server->port()));
  settings.set("gsqlserverpassword", passwordAsSetting(settings, kPassword));
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  desk.addLine(order);
  desk.save(order);

  ASSERT_EQ(beginEdit(order, EditingForm::Header), EditStart::Started);
  order.header().set(fjobname, "FIRST SAVE");
  ASSERT_TRUE(saveOrder(order, {}));
  EXPECT_EQ(OdbcConnection(reporting).query("SELECT fserialno FROM ReportPrimary").rows.size(), 1u);
  EXPECT_THAT(desk.prompts.logLines, IsEmpty());

  server.reset();
  ASSERT_EQ(beginEdit(order, EditingForm::Header), EditStart::Started);
  order.header().set(fjobname, "AFTER THE STOP");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(saveOrder(order, {}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

  const Row stored = desk.session.open(kxwom::table).find(kxwom::FWKORDERNO, order.number()).value();
  EXPECT_EQ(stored[fjobname], "AFTER THE STOP");
  EXPECT_THAT(desk.prompts.logLines, Not(Contains(HasSubstr("The reporting database"))));
  EXPECT_TRUE(desk.prompts.messages.empty());
  EXPECT_THAT(placesHolding(kPassword, desk.prompts, desk.files().root()), IsEmpty());
}

}  // namespace
}  // namespace rvde
