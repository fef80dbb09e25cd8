#include "app/program.h"

#include "app/home/home_screen.h"
#include "app/login/database_selection.h"
#include "app/login/login_form.h"
#include "app/start_up/start_up.h"
#include "platform/base/on_leaving.h"
#include "platform/forms/application.h"
#include "platform/os/paths.h"
#include "session/session.h"

namespace rvde {
namespace {

class Screens final : public StartUpScreens {
 public:
  explicit Screens(Session& session) : session_(session) {}

  std::optional<WhichDatabase> databaseselection() override { return rvde::databaseselection(session_); }
  void logIn() override { runLogin(session_); }
  void runHomeScreen() override { rvde::runHomeScreen(session_); }

 private:
  Session& session_;
};

}  // namespace

void runRvde(forms::Application& application, Clock& clock, Programs& programs,
             const std::filesystem::path& programFolder, const StartParameters& parameters) {
  if (const auto folder = findInAnyCase(programFolder / "configktr"))
    application.setLogFile(*folder / "rvde.log");

  Session session(application.prompts(), clock, programs);
  session.startParameters() = parameters;
  session.onEndProgram([&] { application.quit(); });
  // A request from outside to end the program ends it whatever form is in front, once no order is in edit
  // (the forms layer asks the forms in front first while one is).
  application.onCloseRequest([&session] { session.endProgram(); });
  const OnLeaving forget([&application] { application.onCloseRequest({}); });
  Screens screens(session);
  runProgram(session, programFolder, screens);
}

}  // namespace rvde
