#pragma once

// The end of an edit. Until then every change to an order is pending in its tables.

#include <functional>
#include <string>

#include "session/workstation_identity.h"

namespace rvde {

class OpenOrder;

/// What a save stores in the same transaction as the order.
struct SaveAlso {
  /// Logged after the save's own line, and stored with it. May be empty.
  std::string closingLogLine;

  /// Makes the changes that are to be stored with the order, pending in its tables: false stores nothing.
  std::function<bool()> prepare;

  /// After a save that stored nothing, takes back what `prepare` did; after one that stored all, notes it.
  std::function<void()> undo;
  std::function<void()> done;
};

/// Saves the order: brings a plant's screen rows and route up to date, withdraws a stale EDT selection and
/// stores the order's tables, the line " has been Updated/Saved" logged last and what `also` brings, in one
/// transaction. The ship file follows.
///
/// False when a row could not be had or stored and the user gave up: nothing is stored then, and every
/// change stays pending. Also false for an order without a number, which is reverted.
[[nodiscard]] bool postupdates(const OpenOrder& order, const SaveAlso& also = {});

/// The same for an order of deferred screens, whose screen rows are its parent's. It has no EDT step and no
/// log line of its own, and tries once without a word to the user. One without parent or dealer is reverted.
[[nodiscard]] bool postupdates_ds(const OpenOrder& order, const SaveAlso& also = {});

/// Drops every pending change, those to screens, materials, parts, claims and the ship file included.
void revertupdates(const OpenOrder& order);

/// Where the open order's tables would be flushed to disk. Each keeps its changes pending until a save or a
/// revert, so there is nothing to flush: it returns at once and changes nothing.
void comflushalltables();

/// Deletes the order if it was left without a dealer. False when that could not be stored.
[[nodiscard]] bool cleanemptywoms(const OpenOrder& order);

/// Takes the lock on the header that guards an edit or a deletion, and reads the row afresh.
[[nodiscard]] bool passedrecordlock(const OpenOrder& order);

}  // namespace rvde
