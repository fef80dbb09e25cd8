/*
 * Opens the settings tables and records them in the session, where the dialogs find the same
 * openings. The record lasts from the end of construction to the destructor. There is room for
 * one: a second instance would replace the first, and the end of either clears it.
 */
#include "dealers/settings_tables.h"

#include "schema/accounts.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/send_templates.h"
#include "session/session.h"

namespace rvde {
namespace {

struct HeldSettingsTables {
  SettingsTables* tables = nullptr;
  std::function<void()> release;
};

std::optional<Table> openIfThere(const Session& session, const TableDefinition& definition) {
  // A table the installation lacks gives an empty optional, so users of the optional tables must
  // test them first.
  if (!session.hasTable(definition)) return std::nullopt;
  return session.open(definition, {.buffered = true});
}

}  // namespace

SettingsTables::SettingsTables(Session& session, std::function<void()> release)
    : kxdlr(session.open(kxdlr::table, {.buffered = true})),
      rvdeini(session.open(rvdeini::table, {.buffered = true})),
      rvaccount(session.open(rvaccount::table, {.buffered = true})),
      contemp(openIfThere(session, contemp::table)),
      invtemp(openIfThere(session, invtemp::table)),
      rvroutes(openIfThere(session, rvroutes::table)),
      session_(session) {
  // Recorded only after every table is open, so a failed opening leaves no record of a half-built
  // object.
  session.group<HeldSettingsTables>() = {this, std::move(release)};
}

SettingsTables::~SettingsTables() {
  session_.group<HeldSettingsTables>() = {};
}

SettingsTables* settingsTables(const Session& session) {
  return session.group<HeldSettingsTables>().tables;
}

void releaseSettingsTables(const Session& session) {
  // A copy: the release destroys the tables, and with them what the session holds of them.
  const std::function<void()> release = session.group<HeldSettingsTables>().release;
  if (release) release();
}

}  // namespace rvde
