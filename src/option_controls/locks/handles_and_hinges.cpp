/*
 * Supplies the lists for door locks, cranks, egress hinges and door swing. The door lock is stored
 * as two flags but picked as one caption, so a table per kind of door translates between them:
 * `initDoorLocks` offers its rows and `updatelock` finds the picked row again and writes both
 * flags. The other lists are tied to one field each, with a `show` where the stored value needs
 * turning into a row.
 */
#include <algorithm>
#include <span>

#include "option_controls/line_workspace.h"
#include "option_controls/locks/lock_controls.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

/// A pair of `flock` and `fkeylock`. The log has always worded them apart from the list.
struct DoorLock {
  bool morePoints;
  bool keyed;
  std::string_view caption;
  std::string_view loggedAsOld;
  std::string_view loggedAsNew;

  bool isOn(const Row& door) const { return door[flock] == morePoints && door[fkeylock] == keyed; }
};

// Each lock table must list all four combinations of the two flags, since `storedLock` uses its
// search result unchecked. A lock that is no longer sold therefore keeps its row, with a blank
// caption.
constexpr DoorLock k6800Locks[] = {
    {false, false, "Multi-2-Pt No Key", "Multi-2-Pt No Key", "Multi-2-Point No Key"},
    {false, true, "Multi-2-Pt Keyed", "Multi-2-Pt Keyed", "Multi-2-Point Keyed"},
    {true, false, "Multi-4-Pt No Key", "Multi-4-Point No Keyed", "Multi-4-Point No Keyed"},
    {true, true, "Multi-4-Pt Keyed", "Multi-4-Point Keyed", "Multi-4-Point Keyed"},
};

/// The regular locks are no longer offered.
constexpr DoorLock kOtherLocks[] = {
    {false, false, "", "Regular No Key", ""},
    {false, true, "", "Regular Keyed", ""},
    {true, false, "Multi-Pt No Key", "Multi-Point No Key", "Multi-Point No Key"},
    {true, true, "Multi-Pt Keyed", "Multi-Point Keyed", "Multi-Point Keyed"},
};

bool is6800(const Row& door) {
  return beginsWith(door[fmodelno], "68");
}

std::span<const DoorLock> locksOf(const Row& door) {
  return is6800(door) ? k6800Locks : kOtherLocks;
}

const DoorLock& storedLock(const Row& door) {
  return *std::ranges::find_if(locksOf(door), [&](const DoorLock& lock) { return lock.isOn(door); });
}

void initDoorLocks(Prompt& list) {
  const Row& door = list.row();
  // The 6800 doors keep their unkeyed rows whatever the handle colour.
  const bool keyedOnly = !is6800(door) && isKeyedOnlyHandle(door[flckclr]);
  list.choices.clear();
  for (const DoorLock& lock : locksOf(door)) {
    // A blank caption keeps a row out of the list, while its old wording stays at hand for the
    // log.
    if (lock.caption.empty() || (keyedOnly && !lock.keyed)) continue;
    list.choices.push_back({std::string(lock.caption), std::string(lock.caption)});
  }
  // For a keyed-only handle "Multi-Pt Keyed" is the one row left, so row 0 is that lock. Otherwise
  // a stored lock that is not offered, such as a regular one, is not replaced by another row.
  if (!list.select(storedLock(door).caption) && keyedOnly) list.selectAt(0);
}

void updatelock(Prompt& list) {
  Row& door = list.row();
  if (list.chosen() == nullptr) return;
  // Captions serve as the codes of the choices, so the value leads back to its table row. The test
  // for a choice has to come first, as the result is used at once.
  const DoorLock& lock = *std::ranges::find(locksOf(door), list.value(), &DoorLock::caption);
  if (lock.isOn(door)) return;

  // Logged before the flags change, because `storedLock` reads them for the old wording. A 6800
  // door that loses its key logs "Multi-4-Point Keyed" and then "Multi-4-Point No Keyed".
  logChange(list, "Lock/Keyed value", storedLock(door).loggedAsOld, lock.loggedAsNew);
  door.set(flock, lock.morePoints);
  door.set(fkeylock, lock.keyed);
  followUp(list, Then::Reprice | Then::Reword);
}

}  // namespace

const OptionControl lstflock{
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = initDoorLocks,
    .update = updatelock,
};

// There is one row, and it is shown whatever `fcatyp` holds.
const OptionControl lstcasementhardware{
    .field = fcatyp,
    .choices =
        [](Prompt&) {
          return ChoiceList{{"Crank Handle", "SH1"}};
        },
    .logTitle = "Csmtn/Awng Hrdwr Type Value",
    .remembers = true,
    .then = Then::Reprice | Then::Reword,
    .show = [](Prompt& list) { list.selectAt(0); },
};

const OptionControl lstfplunglock{
    .field = fplunglock,
    .choices = noOrYes,
    .remembers = true,
    .then = Then::Reprice | Then::Reword,
    .show = [](Prompt& list) { list.select(yesOrNo(list.row()[fplunglock])); },
};

const OptionControl lstfhardware{
    .field = fhardware,
    .choices = noOrYes,
    .logTitle = "Egress Value",
    .remembers = true,
    .then = Then::Reprice | Then::Reword,
};

// Any stored value other than "2", a blank included, shows as "Hinge Left".
const OptionControl lstdforientn{
    .field = forientn,
    .choices =
        [](Prompt&) {
          return ChoiceList{{"Hinge Left", "1"}, {"Hinge Right", "2"}};
        },
    .whenBatched = WhenBatched::Allow,
    .then = Then::ShowPrice | Then::Reword,
    .show = [](Prompt& list) { list.select(list.row()[forientn] == "2" ? "2" : "1"); },
};

// The field counts from 1 and the rows from 0, so a stored 2 selects row 1, "Out Swing".
const OptionControl lstdfoperate{
    .field = foperate,
    .choices =
        [](Prompt&) {
          return ChoiceList{{"In Swing", "1"}, {"Out Swing", "2"}};
        },
    .whenBatched = WhenBatched::Allow,
    .then = Then::ShowPrice | Then::Reword,
    .show = [](Prompt& list) { list.selectAt(list.row()[foperate] - 1); },
};

}  // namespace rvde
