/*
 * Times two dealer tasks on large tables: typing into the dealer search over 20,000 dealers, and
 * auditing 10,000 contact templates spread over two plants. The tables are filled once per figure,
 * and the timed part then goes through the same entry points for every run.
 */
#include "dealers/contact_audit.h"
#include "dealers/other_plant.h"
#include "dealers/ui/dealer_search.h"
#include "harness/figure.h"
#include "platform/os/paths.h"
#include "schema/kxdlr.h"
#include "schema/send_templates.h"
#include "session/installation.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

const bench::Figure kSearch("dealers.search_ms", 50, [] {
  Workstation desk;
  Table& dealers = desk.emptyTable(kxdlr::table);
  for (int number = 0; number < 20'000; ++number) {
    Row dealer = dealers.append();
    dealer.set(kxdlr::fdealerno, "D" + std::to_string(100'000 + number));
    dealer.set(kxdlr::fcompany, "COMPANY " + std::to_string(number % 977));
    // Numbers divisible by ten are inactive, which leaves 18,000 active dealers.
    dealer.set(kxdlr::factive, number % 10 != 0);
  }
  User user;
  // Prompts raised on this workstation go to the simulated user's screen.
  desk.prompts.screen = &user.prompts();
  const auto search = [&] {
    user.start([&] { combrowdlr2(desk.session, "", [](const Row&) { return true; }); });
    user.type("dealer number search", "D15");
    // Escape belongs to the timed work and ends the search, so that the next run can start one
    // afresh.
    user.press(forms::Key::Escape);
  };
  return bench::timeRuns(9, search).median();
});

const bench::Figure kAudit("dealers.audit_ms", 500, [] {
  Workstation desk(sample::Kind::Plant);
  for (const char* plant : {"VLM", "CRV"}) {
    Table templates = Table::open(plantDataFolder(desk.session, plant) / "contemp");
    for (int number = 0; number < 5'000; ++number) {
      Row row = templates.append();
      row.set(contemp::fdealerno, std::string(plant) + std::to_string(number));
      // Two addresses in one field, parted by a carriage return and written in different cases.
      row.set(contemp::fto, "ONE@EXAMPLE.COM\rtwo@example.com");
      row.set(contemp::fconaction, 11);
    }
  }
  std::filesystem::create_directories(
      inAnyCase(desk.session.installation().paths().beforeFirstData(desk.session.gdatadir()) / "REPORTS" /
                "CustomerServiceReports"));
  return bench::timeRuns(5, [&] { (void)contempaudit(desk.session); }).median();
});

}  // namespace
}  // namespace rvde
