#include "app/start_up/windowless_runs.h"

#include <fmt/core.h>

#include <functional>

#include "dealers/contact_audit.h"
#include "deferred_screens/screen_delivery.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/os/programs.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/plant_switches.h"
#include "session/session.h"

namespace rvde {
namespace {

/// Says No to every question, such as whether to try a failed store again, and Ok to every message.
class NobodyThere final : public Prompts {
 public:
  Answer show(const Message& message) override {
    fmt::print(stderr, "{}: {}\n", message.title, message.text);
    return message.choices == Choices::Ok ? Answer::Ok : Answer::No;
  }
  std::optional<std::string> askText(std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  void notice(std::string_view) override {}
  void clearNotice() override {}
  void waitWithNotice(std::string_view, Decimal) override {}
  std::unique_ptr<Progress> startProgress(std::string_view) override { return std::make_unique<Unseen>(); }
  std::optional<std::filesystem::path> chooseFile(const FileRequest&) override { return {}; }
  std::optional<std::filesystem::path> chooseFolder(std::string_view, const std::filesystem::path&) override {
    return {};
  }
  std::optional<int> chooseColour(int) override { return {}; }
  std::optional<std::string> choosePrinter() override { return {}; }
  void discardTypeAhead() override {}
  void log(std::string_view line) override { fmt::print(stderr, "{}\n", line); }

 private:
  struct Unseen final : Progress {
    void show(std::string_view, int, int) override {}
  };
};

/// Runs `work` on the installation and its data directory; 1 when the program was ended on the way.
int runWithoutWindow(const std::filesystem::path& programFolder, const std::function<int(Session&)>& work) {
  NobodyThere prompts;
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  session.onEndProgram([] {});
  try {
    useInstallation(session, programFolder);
    readLocalConfiguration(session);
    useDatabase(session, session.installation().gsysdatadir);
    readSystemSettings(session);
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
