#pragma once

// The tables that "Data Entry Settings" holds open, buffered, while it and the dialogs it opens run. Those
// dialogs edit these very openings, so that what one leaves pending the next one sees, and Done commits it.

#include <functional>
#include <optional>

#include "platform/tables/table.h"

namespace rvde {

class Session;

class SettingsTables {
 public:
  /// Opens the tables, and hands them out through `settingsTables` for as long as it lives. `release` closes
  /// them, as `releaseSettingsTables` asks.
  explicit SettingsTables(Session& session, std::function<void()> release = {});
  ~SettingsTables();
  SettingsTables(const SettingsTables&) = delete;
  SettingsTables& operator=(const SettingsTables&) = delete;

  Table kxdlr;
  Table rvdeini;
  Table rvaccount;

  /// Missing where the installation lacks them.
  std::optional<Table> contemp;
  std::optional<Table> invtemp;
  std::optional<Table> rvroutes;

 private:
  const Session& session_;
};

/// The tables of the open "Data Entry Settings"; nothing while it is closed.
SettingsTables* settingsTables(const Session& session);

/// Closes the tables of the open "Data Entry Settings", and what is pending in them goes, for upkeep that
/// needs the files to itself. Nothing happens while it is closed.
void releaseSettingsTables(const Session& session);

}  // namespace rvde
