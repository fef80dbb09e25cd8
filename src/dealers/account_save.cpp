#include "dealers/account_save.h"

#include "dealers/dealer_number.h"
#include "dealers/other_plant.h"
#include "dealers/portal_push.h"
#include "dealers/settings_memo.h"
#include "dealers/settings_tables.h"
#include "platform/base/text.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

bool refuseMissingNumber(const Session& session) {
  session.prompts().tell("Save Dealer", "You must enter a Dealer Number before saving.");
  return false;
}

bool refuseNumberInUse(const Session& session) {
  session.prompts().tell(" Sorry!", "This Dealer Code has already been used.\r\rPlease select another!");
  return false;
}

/// Every field but the open-order balance.
// Mends: the balance taken when the editor opened would be forced back over what work-order saves and
// invoicing on any workstation added or took off meanwhile, and the dealer's credit check would read it.
void writeFields(Row& dealer, const Row& source) {
  for (const Field& field : dealer.layout().fields()) {
    if (FieldName(field) == FieldName(kxdlr::fcurorder)) continue;
    dealer.copyField(field, source);
  }
}

/// After a commit that the user gave up on, the row holds again only what was pending before the save:
/// the edits stay in the working copy, and a Cancel must not leave them for the search to store.
void undoWrite(Table& dealers, Row& dealer, const Row& before, bool hadPending) {
  if (!hadPending) return dealers.revert(dealer);
  writeFields(dealer, before);
}

bool wantsOtherPlant(const Session& session) {
  const std::string otherPlant = otherPlantCity(session);
  const std::string& city = otherPlant;
  return session.prompts().confirm(
      "Manufacturing Plant",
      "Do you want to update the Dealer File for the " + city +
          " plant as well?\r\rIf you choose \"Yes\", then the " + city +
          " plant will be mirrored with the same information as this dealer account.\r\rIf a record "
          "cannot be found at the " +
          city +
          " plant, then a new record will be created and mirrored to this "
          "dealer account.");
}

void mirror(const Session& session, const Row& dealer) {
  const std::string city = otherPlantCity(session);
  if (!mirrorDealer(session, dealer)) {
    session.prompts().tell("Manufacturing Plant",
                           "Could not make a connection to the " + city +
                               " plant. You will need to access it directly and make the the changes there.",
                           Icon::Warning);
    return;
  }
  session.prompts().tell("Manufacturing Plant",
                         "The " + city + " plant has been mirrored to this dealer account.");
}

void savePlantSide(Session& session, Row& dealer, const AccountEdit& edit) {
  dealer.set(kxdlr::fwpsubacct, withCashInAdvance(dealer.padded(kxdlr::fwpsubacct), edit.xWPsubacct));
  const bool otherPlantChange = wantsOtherPlant(session);
  sws_post_dealer_updates(session, dealer);
  if (otherPlantChange) mirror(session, dealer);
}

/// A dealer database gives a new account a copy of the logged-in account's own settings; the plants, the
/// second firm and the sales database give it the bare sections.
std::string newSettingsMemo(const Session& session, const Table& settings) {
  if (session.database().isDealer()) {
    const std::optional<Row> own = settings.find(rvdeini::FDEALERNO, session.login().gaccountname);
    if (own) return trim((*own)[rvdeini::finidata]);
  }
  return emptySettingsMemo();
}

void ensureSettingsRow(const Session& session, Table& settings, const std::string& number,
                       AccountEdit& edit) {
  if (settings.find(rvdeini::FDEALERNO, number)) return;
  const std::string memo = newSettingsMemo(session, settings);
  Row row = settings.append();
  row.set(rvdeini::fdealerno, number);
  row.set(rvdeini::finidata, memo);
  edit.newSettings = row;
}

}  // namespace

AccountEdit startAccountEdit(const Row& dealer, bool isNew) {
  AccountEdit edit{.working = Row(dealer.layout()), .gDealerNewMode = isNew};
  edit.working.copyFieldsFrom(dealer);
  edit.xWPsubacct = isCashInAdvance(dealer.padded(kxdlr::fwpsubacct));
  if (isBlank(edit.working[kxdlr::fspecscrn])) edit.working.set(kxdlr::fspecscrn, "N");
  return edit;
}

bool saveAccount(Session& session, SettingsTables& tables, Row& dealer, AccountEdit& edit) {
  const std::string number = edit.working.padded(kxdlr::fdealerno);
  if (isBlank(number)) return refuseMissingNumber(session);
  // Mends: another workstation may have stored the same number since the field was left, and the forced
  // commit would then keep two live accounts of one number.
  if (isDealerNumberTaken(tables.kxdlr, number, dealer)) return refuseNumberInUse(session);
  const bool hadPending = dealer.isPending();
  const Row before = dealer.copy();
  writeFields(dealer, edit.working);
  if (session.database().gplantdatabase) savePlantSide(session, dealer, edit);
  ensureSettingsRow(session, tables.rvdeini, number, edit);
  // Mends: committed one table after the other, unreported, with the editor closing, a failed write would
  // leave an account without its settings row and tell the user that the account was stored. The two are
  // stored together or not at all, a failure is asked about, and the editor stays open.
  const bool stored = committransaction(session, [&](Transaction& transaction) {
    return stagebuffereddata(session, transaction, tables.kxdlr) &&
           stagebuffereddata(session, transaction, tables.rvdeini);
  });
  if (!stored) {
    undoWrite(tables.kxdlr, dealer, before, hadPending);
    return false;
  }
  edit.gDealerNewMode = false;
  edit.newSettings.reset();
  // The holding file lies in a folder of its own, and the account is stored by now: holds that the user
  // gives up on are listed in the error table and dropped with the file, and the editor still closes.
  if (edit.heldOrders) static_cast<void>(postbuffereddata(session, *edit.heldOrders, OnFailure::GoOn, 1));
  edit.heldOrders.reset();
  return true;
}

void dropUnsavedAccount(SettingsTables& tables, Row& dealer, AccountEdit& edit) {
  // Mends: reverting both tables whole would silently undo every dealer the user deleted or brought back
  // in the search and confirmed there, only because a new account was left unsaved. Only the new
  // account's own rows go; the sub-accounts' discounts that a new dealer number filled in stay pending
  // with the marks, and the search stores them when it closes.
  edit.heldOrders.reset();
  // Only a save that was not stored leaves a settings row behind.
  if (edit.newSettings && edit.newSettings->isAppended()) tables.rvdeini.revert(*edit.newSettings);
  if (edit.gDealerNewMode && dealer.isAppended()) tables.kxdlr.revert(dealer);
}

}  // namespace rvde
