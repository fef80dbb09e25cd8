#pragma once

// The tables that "Data Entry Settings" holds open, buffered, while it and the dialogs it opens run. Those
// dialogs edit these very openings, so that what one leaves pending the next one sees, and Done commits it.

#include <optional>

#include "platform/tables/table.h"

namespace rvde {

class Session;

class SettingsTables {
 public:
  /// Opens the tables, and hands them out through `settingsTables` for as long as it lives.
  explicit SettingsTables(Session& session);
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

}  // namespace rvde
