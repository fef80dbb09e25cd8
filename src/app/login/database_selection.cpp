/*
 * Shows a small dialog with one button for each database folder and returns the one picked. Each
 * button records its choice and closes the form, which lets `run` return.
 */
#include "app/login/database_selection.h"

#include "platform/forms/forms.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

std::optional<WhichDatabase> databaseselection(const Session& session) {
  using namespace forms;
  const Installation& installation = session.installation();
  const auto quoted = [](const std::string& folder) { return "\r\"" + folder + '"'; };

  Form form("Database Selection", Placement::OwnWindow);
  Button primary("Connect to the shared Primary Database located in:" + quoted(installation.gsysdatadirText));
  Button local("Connect to the local Database located on this computer in:" +
               quoted(installation.gsyslocaldirText));
  // Stays empty when Escape closes the form, so the caller must handle having no choice.
  std::optional<WhichDatabase> chosen;
  const auto choose = [&](WhichDatabase which) {
    chosen = which;
    form.close();
  };
  form.setSize(560);
  form.staysOnTop();
  form.layOut(Column{primary.large(), local.large()});
  primary.named("primary").onRun([&] { choose(WhichDatabase::Primary); });
  local.named("local").onRun([&] { choose(WhichDatabase::Local); });
  form.closeOnEscape();
  // The button handlers refer to this function's locals, which live until after `run` returns.
  form.run();
  return chosen;
}

}  // namespace rvde
