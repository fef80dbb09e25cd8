#include "app/program.h"

#include "app/start_up/start_up.h"
#include "platform/base/not_built.h"
#include "platform/forms/application.h"
#include "platform/os/paths.h"
#include "session/session.h"

namespace rvde {
namespace {

class Screens final : public StartUpScreens {
 public:
  explicit Screens(Session& session) : session_(session) {}

  std::optional<WhichDatabase> databaseselection() override {
    notBuilt(session_.prompts(), "choosing a database");
    return std::nullopt;
  }

  void logIn() override { notBuilt(session_.prompts(), "logging in"); }

  void runHomeScreen() override { notBuilt(session_.prompts(), "showing the home screen"); }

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
  Screens screens(session);
  runProgram(session, programFolder, screens);
}

}  // namespace rvde
