#pragma once

// A work order that is selected for EDT has a copy in four tables, until it is sent or changed.

#include <string_view>

namespace rvde {

class OpenOrder;
class Row;
class Session;

/// Whether this installation has ever selected an order.
bool usesEdt(const Session& session);

/// Ends the selection of a work order that is about to be saved, so that its old copy is not sent, and tells
/// the user. The header's change stays pending.
void withdrawEdtSelection(const OpenOrder& order);

/// Deletes every copy of the order at once. Copy tables that are missing are made.
void checkandpurgeedtdupes(const Session& session, std::string_view orderNumber);

/// Deletes every row of the four copy tables that carries the order's number, whether or not a copied line
/// claims it, as a send does after every attempt. Copy tables that are missing are left so.
void removeEdtCopiesOf(const Session& session, std::string_view orderNumber);

/// Makes a header one that was never selected or sent.
void clearEdtStatus(Row& header);

}  // namespace rvde
