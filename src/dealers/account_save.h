#pragma once

// Storing one dealer account from the editor's working copy. At a plant the save also sends the account to
// the web portal and, when the user asks, copies it into the other plant's dealer table.

#include <optional>

#include "platform/tables/table.h"

namespace rvde {

class Session;
class SettingsTables;

/// One account in the editor.
struct AccountEdit {
  /// Every field of the dealer, edited here and written back only by the save (`xDlr`).
  Row working;
  bool gDealerNewMode = false;

  /// The account pays in advance (`xWPsubacct`).
  bool xWPsubacct = false;

  /// The settings row that the save appended for a new account.
  std::optional<Row> newSettings;

  /// The EDT holding file, once the user held or released the dealer's orders.
  std::optional<Table> heldOrders;
};

AccountEdit startAccountEdit(const Row& dealer, bool isNew);

/// Writes the working copy into `dealer` and commits the dealer and settings tables. False, with the
/// changes pending, when the number is missing or in use or the user gave up on committing those two.
[[nodiscard]] bool saveAccount(Session& session, SettingsTables& tables, Row& dealer, AccountEdit& edit);

/// Drops what an account that was never stored leaves behind: its appended row and settings row.
void dropUnsavedAccount(SettingsTables& tables, Row& dealer, AccountEdit& edit);

}  // namespace rvde
