#pragma once

// The end of an edit. Until then every change to an order is pending in its tables.

#include <string>

namespace rvde {

class OpenOrder;

/// Saves the order: brings a plant's screen rows and route up to date, withdraws a stale EDT selection and
/// commits. The line " has been Updated/Saved" is logged last, and is pending until the header's next commit.
///
/// False when a table could not be stored and the user gave up; its rows are then still pending. Also false
/// for an order without a number, which is reverted.
[[nodiscard]] bool postupdates(const OpenOrder& order);

/// The same for an order of deferred screens, whose screen rows are its parent's. It has no EDT step and no
/// log line, and tries each table once without a word to the user. One without parent or dealer is reverted.
[[nodiscard]] bool postupdates_ds(const OpenOrder& order);

/// Drops every pending change, those to screens, materials, parts, claims and the ship file included.
void revertupdates(const OpenOrder& order);

/// Deletes the order if it was left without a dealer. False when that could not be stored.
[[nodiscard]] bool cleanemptywoms(const OpenOrder& order);

/// Takes the lock on the header that guards an edit or a deletion, and reads the row afresh.
[[nodiscard]] bool passedrecordlock(const OpenOrder& order);

/// "MACHINE # user", as a save writes it into `fmachuser`.
std::string workstationIdentity();

}  // namespace rvde
