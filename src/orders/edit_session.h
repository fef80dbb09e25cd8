#pragma once

// One person edits an order at a time. The edit begins with the lock on its header, and ends when the order
// is saved or its changes are dropped. The header form and the line form share it, so either can end what
// the other began.

#include <functional>
#include <string>

#include "platform/base/decimal.h"

namespace rvde {

class OpenOrder;

/// The two forms differ in their wording, and in when a save asks for an acknowledgement.
enum class EditingForm { Header, Lines };

/// Never a VIEW or PLANT user, and nobody on an order that the other plant makes. Once a plant has accepted a
/// work order, only a SUPER user.
bool mayEdit(const OpenOrder& order);

/// Notes the time and the last save, against which a later save by someone else is recognised.
void noteOpening(const OpenOrder& order);
bool wasSavedElsewhere(const OpenOrder& order);

enum class EditStart {
  Started,
  /// Nothing was shown.
  NoRight,
  /// The user has been told of these two. After the second `gexittoupdatechanges` is set, and the form
  /// leaves.
  Locked,
  SavedElsewhere,
};

/// Takes the lock and sets `geditmode` and `gdirtydata`. The order checks come before it, and the form's own
/// log line after it.
[[nodiscard]] EditStart beginEdit(const OpenOrder& order, EditingForm form);

struct SaveRequest {
  EditingForm form = EditingForm::Header;
  /// Runs once the header is settled, before costing: the line form pushes its line's options down here.
  std::function<void()> finishLine;
  /// Logged when the order is stored, and committed before the lock goes. May be empty.
  std::string closingLogLine;
};

/// Applies the plant's owner and scheduling rules, commits the order, moves the dealer's balance and brings
/// the invoices and the reporting mirror into line. It then releases the lock and clears `geditmode`,
/// `gnotaudited` and both change flags. The order checks come before it.
///
/// False when the save was refused or failed, which the user has been told. Edit mode, the lock and the
/// changes then stay.
[[nodiscard]] bool saveOrder(const OpenOrder& order, const SaveRequest& request);

/// A plant's screen order that a save turns back, for want of its route or its estimated delivery date.
bool lacksRouteOrDate(const OpenOrder& order);

/// Stores the edit as it stands, without the save's rules, and ends it: the exit's Yes for an order that its
/// save turned back. False when the commit failed; edit mode, the lock and the changes then stay.
[[nodiscard]] bool storeAsItStands(const OpenOrder& order);

/// Ends the edit and drops its changes.
void abandonEdit(const OpenOrder& order);

/// Leaves edit mode and releases the lock, for a caller that has stored or dropped the changes itself.
void endEdit(const OpenOrder& order);

/// What an order stands for in a dealer's open-order balance.
struct BookedAmount {
  std::string dealerNumber;
  Decimal amount;
};

/// The unsaved changes of a running edit do not count. Nothing is booked away from a plant.
BookedAmount bookedAmountOf(const OpenOrder& order);

/// Moves the dealer's open-order balance by what the order's uninvoiced amount has changed since `gstartbal`,
/// and warns of a passed credit limit. An order that has changed its dealer takes its whole amount along.
/// Only at a plant; a second call moves nothing. The header form does this as the user leaves an order.
void postDealerBalance(const OpenOrder& order);

}  // namespace rvde
