#pragma once

// The deferred-screen order: the screens of a window work order, made and delivered after its windows on a
// work order of their own, one "SCRN" accessory line a piece.

#include <optional>
#include <string>

#include "platform/base/date.h"

namespace rvde {

class OpenOrder;
class Session;
class Table;

/// The estimated delivery of screens deferred today: the lead time in working days, Monday to Friday, today
/// counting as the first when it is one. A part of a day counts as a whole one.
Date applydeferredscreenleadtime(const Session& session);

/// A deferred-screen order of all the pieces, or an ordinary plant order of the ticked ones, which goes
/// through the review of new orders.
enum class ScreenOrderKind { Deferred, Selected };

/// Makes the screen order of the window order `order`, from its rows in `pieces`: `kxwds` itself, or the
/// tracking form's working copy of the same layout. Copies the whole header, stores it, links both orders,
/// and adds a "SCRN" line for each qualifying piece. Unless `quiet`, says what it made. The number, or none
/// when the new header could not be stored (nothing is made then) or, for a quiet caller, when the rest could
/// not be; the user has been told which.
std::optional<std::string> createdeferredscreenorder(const OpenOrder& order, Table& pieces,
                                                     ScreenOrderKind kind, bool quiet = false);

}  // namespace rvde
