#include "app/start_up/windowless_runs.h"

#include <functional>

#include "dealers/contact_audit.h"
#include "deferred_screens/screen_delivery.h"
#include "geometry/fraction_table.h"
#include "platform/base/clock.h"
#include "platform/base/unattended_prompts.h"
#include "platform/os/programs.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {
namespace {

/// Runs `work` on the installation and its data directory; 1 when the program was ended on the way.
int runWithoutWindow(const std::filesystem::path& programFolder, const std::function<int(Session&)>& work) {
  UnattendedPrompts prompts(UnattendedPrompts::Answers::No, true);
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  session.onEndProgram([] {});
  try {
    useInstallation(session, programFolder);
    readLocalConfiguration(session);
    useDatabase(session, session.installation().gsysdatadir);
    useInchFractionsOf(session);
    readSystemSettings(session);
    // Run on its own, a screen delivery takes its lead time from the table whatever the database is.
    applyconfigpro(session, "RVDE");
    return work(session);
  } catch (const ProgramEnded&) {
    return 1;
  }
}

}  // namespace

int runScreenDelivery(const std::filesystem::path& programFolder, std::string_view orderNumber,
                      std::ostream& out) {
  return runWithoutWindow(programFolder, [&](Session& session) {
    const std::optional<std::string> result = comdeliverdeferredscreens(session, orderNumber);
    if (!result) return 1;
    out << *result << '\n';
    return 0;
  });
}

int runContactAudit(const std::filesystem::path& programFolder, std::ostream& out) {
  return runWithoutWindow(programFolder, [&](Session& session) {
    const std::optional<std::filesystem::path> file = contempaudit(session);
    if (!file) return 1;
    out << file->string() << '\n';
    return 0;
  });
}

}  // namespace rvde
