#pragma once

#include <gmock/gmock.h>

#include "app/program.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {

/// A user at the whole program, from its start. `desk` is another workstation on the same files.
struct ShellJourney {
  explicit ShellJourney(sample::Kind kind = sample::Kind::Dealer) : desk(kind) {}

  void start(const StartParameters& parameters = {}) {
    desk.session.data().closeAll();
    user.start([this, parameters] {
      runRvde(user.application(), clock, programs, desk.files().folder(), parameters);
    });
  }

  /// DEMO's users need no password, and the plant's have their names for one.
  void startAs(std::string_view name) {
    start();
    if (user.text("Account").empty()) {
      user.fill("Account", "PLANT");
      user.fill("User Name", name);
      user.type("Password", name);
    } else {
      user.type("User Name", name);
    }
    user.press(forms::Key::F4);
  }

  void giveKeyCode(std::string_view code = kSampleKeyCode) {
    ASSERT_EQ(user.frontForm(), desk.session.caption("Key Code"));
    user.type(code);
    user.press(forms::Key::Enter);
  }

  const Settings& settings() const { return desk.session.settings(); }
  Row first(const TableDefinition& table) const { return desk.session.table(table).rows().first().value(); }
  Row dealer() const { return desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value(); }
  Row account() const { return desk.session.table(rvdeini::table).find(rvdeini::FDEALERNO, "DEMO").value(); }
  std::optional<CredentialRow> login(std::string_view name) const {
    return CredentialRow::findLogin(settings(), desk.session.table(rvaccount::table), "DEMO", name);
  }

  /// A login of DEMO as versions without protection stored it.
  Row addPlainLogin(std::string_view name, std::string_view authority, std::string_view password) const {
    Row row = desk.session.table(rvaccount::table).append();
    row.set(rvaccount::facctname, "DEMO");
    row.set(rvaccount::fusername, name);
    row.set(rvaccount::fauthority, authority);
    row.set(rvaccount::fpassword, password);
    return row;
  }

  Workstation desk;
  ManualClock clock{desk.clock.now()};
  RecordedPrograms programs;
  User user;
};

}  // namespace rvde
