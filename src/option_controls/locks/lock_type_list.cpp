/*
 * Works out which locks a sash can have, and keeps the unit's lock type, required two-lock type,
 * lock colour and accessible lock in agreement. `sashOf` gathers the facts, and `usualLocks` or
 * `maskedLocks` turns them into rows, depending on whether an exclusion mask applies. Filling the
 * list can itself correct the record before a row is selected. A pick passes through the batch
 * check, the notice, the write and the accessible lock rule, in that order.
 */
#include <fmt/core.h>

#include <algorithm>

#include "option_controls/line_workspace.h"
#include "option_controls/locks/lock_controls.h"
#include "packages/dealer_overrides.h"
#include "packages/offered_packages.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "session/settings.h"

namespace rvde {
namespace {

constexpr AccountList kTwoLockDealers{"gtwolockdealers", "DRASKEL"};

constexpr Decimal kWidestForOneLock = 36;
constexpr Decimal kShortestRailForTwoLocks = 18;
constexpr Decimal kXvNoticeSize = 23.5;

/// A lock type is the two letters of its family, and the number of locks.
struct LockFamily {
  std::string_view code;
  std::string_view caption;
  std::string_view inNotice;

  // The count is the third character of the code: two cam locks read "2 Cam" and are stored as
  // "CM2". Code that takes a type apart relies on that position.
  Choice times(char count) const { return {fmt::format("{} {}", count, caption), std::string(code) + count}; }
};

constexpr LockFamily kCam{"CM", "Cam", "Cam Locks"};
constexpr LockFamily kAutoZinc{"AN", "Auto-Zinc", "Zinc Locks"};
constexpr LockFamily kPositiveAction{"PA", "Positive Action", "Positive Action Locks"};

/// No longer offered; a line that has it shows auto-zinc.
constexpr LockFamily kAuto{"AT", "Auto", "Auto Locks"};

bool isOf(std::string_view type, const LockFamily& family) {
  return beginsWithAnyCase(type, family.code);
}

// Either the order's dealer or the account that is logged in is enough.
bool isFor(const OpenOrder& order, const AccountList& dealers) {
  const Session& session = order.session();
  return session.settings().occursInList(dealers, order.dealerNumber()) ||
         session.settings().occursInList(dealers, session.login().gaccountname);
}

bool hasUpperXvPackage(const Prompt& list) {
  return isFor(list.order(), kXvPackageDealers) && codeIn(list.row()[fpackname], "XV2 XV3 XV4");
}

/// What decides the locks that a sash can have.
struct Sash {
  bool needsTwo = false;
  bool fitsTwo = false;
  bool wood = false;
  bool barsAutoZinc = false;
  bool forXvDealer = false;

  // Each character is one count to offer, so "12" brings a row for one lock and a row for two. A
  // sash that needs two is offered no single lock.
  std::string_view counts() const { return needsTwo ? "2" : fitsTwo ? "12" : "1"; }
};

Sash sashOf(const Prompt& list) {
  const Row& unit = list.row();
  const std::string kind = upper(list.win()[kxwin::fclass]);
  const bool hung = sameAsOneOf(kind, {"SINGLEH", "DOUBLEH"});
  const bool slides = sameAsOneOf(kind, {"SSLIDER", "DHSLIDE"});
  // A hung sash is measured by its width and a slider by its height; 18 is just long enough. Other
  // classes never count as fitting two.
  const bool fitsTwo = (hung || slides) && unit[hung ? fhorsash2 : fversash2] >= kShortestRailForTwoLocks;
  const bool wantsTwo = isFor(list.order(), kTwoLockDealers) || hasUpperXvPackage(list);
  // A page without this box counts as one where it is not ticked.
  const Prompt* sdlBox = list.page().find("optSDLgrids");
  // A hung window of 36 still takes one lock, and anything wider needs two even on a short rail.
  // The wish of a dealer or package for two counts only where two fit.
  return {
      .needsTwo = (hung && unit[fhormfsize] > kWidestForOneLock) || (fitsTwo && wantsTwo),
      .fitsTwo = fitsTwo,
      .wood = FinishCodes::of(list.line()).isWoodInside(),
      .barsAutoZinc = unit[fgrid] == "L" || (sdlBox && sdlBox->ticked) || list.line()[fline] == "QARN6",
      .forXvDealer = isFor(list.order(), kXvPackageDealers),
  };
}

std::string optionexclusions(const Prompt& list) {
  const std::optional<OptionOverride> dealers = comdealeroverride(
      list.session(), list.win(), list.row()[fmodelno], "FLCKTYP", list.order().dealerNumber());
  // A dealer's override replaces the model's mask altogether, so one with empty exclusions brings
  // back the usual locks.
  return dealers ? dealers->exclusions : trim(list.win()[kxwin::flcty.pmsk]);
}

ChoiceList usualLocks(const Sash& sash) {
  ChoiceList locks;
  const auto offer = [&](const LockFamily& family) {
    for (const char count : sash.counts()) locks.push_back(family.times(count));
  };
  // A wood interior gets cam locks only where auto-zinc is barred, or where an XV dealer's sash
  // needs two.
  if (!sash.wood || sash.barsAutoZinc || (sash.needsTwo && sash.forXvDealer)) offer(kCam);
  if (!sash.barsAutoZinc) offer(kAutoZinc);
  offer(kPositiveAction);
  return locks;
}

/// Each family that the mask leaves in brings its own rows, so a row can appear twice.
ChoiceList maskedLocks(const Sash& sash, std::string_view mask) {
  ChoiceList locks;
  const auto offer = [&](const LockFamily& family) {
    if (containsAnyCase(mask, family.code)) return;
    const bool automatic = family.code != kCam.code;
    for (const char count : sash.counts()) {
      if (automatic && sash.barsAutoZinc) locks.clear();
      // Automatic families appear as auto-zinc, or as cam where that is barred. Positive action
      // comes along only when two are needed: with the mask "CM", a sash that needs two, is not
      // wood inside and has nothing barring auto-zinc gets "AN2" and "PA2".
      locks.push_back((automatic && !sash.barsAutoZinc ? kAutoZinc : kCam).times(count));
      if (sash.needsTwo) locks.push_back(kPositiveAction.times(count));
    }
  };
  if (!sash.wood) offer(kAuto);
  if (!sash.needsTwo) offer(kAutoZinc);
  if (!sash.wood) offer(kCam);
  return locks;
}

void initLockTypes(Prompt& list) {
  Row& unit = list.row();
  const Sash sash = sashOf(list);
  const std::string mask = optionexclusions(list);
  const ChoiceList locks = mask.empty() ? usualLocks(sash) : maskedLocks(sash, mask);

  const bool isAutomatic = isOf(unit[flcktyp], kAutoZinc) || isOf(unit[flcktyp], kAuto);
  const bool offersAutoZinc =
      std::ranges::any_of(locks, [](const Choice& lock) { return isOf(lock.code, kAutoZinc); });
  // The family changes but the count stays: "AN2" becomes "CM2".
  if (!locks.empty() && isAutomatic && !offersAutoZinc)
    unit.set(flcktyp, kCam.times(charAt(unit[flcktyp], 3)).code);
  // Mends: taken from the type before a barred auto-zinc gave way to the cam, the required type would ask the
  // plant for two auto-zinc locks that the window cannot have.
  unit.set(flcktyp1, sash.needsTwo ? firstChars(unit[flcktyp], 2) + "2" : "");
  // With a mask, a wood sash that needs two ends up without rows. The required type has been
  // written by then, but the list is left as it was.
  if (locks.empty()) return;

  // Where two are needed the stored type may still be "AN1" while `flcktyp1` says "AN2", and the
  // required one is shown.
  std::string shown = upper(unit[sash.needsTwo ? flcktyp1 : flcktyp]);
  // Only this copy is mapped, so a stored "AT2" looks for the row "AN2" while the record keeps its
  // code.
  if (isOf(shown, kAuto)) shown = kAutoZinc.times(charAt(shown, 3)).code;
  list.choices = locks;
  if (!list.select(shown)) list.selectAt(0);
}

void announceTwoLocks(const Prompt& list) {
  const Row& unit = list.row();
  const bool isLarge = unit[fhormfsize] > kWidestForOneLock ||
                       (hasUpperXvPackage(list) && max(unit[fhormfsize], unit[fvermfsize]) >= kXvNoticeSize);
  // The notice is limited to models whose number has 2 or 6 as its second character.
  if (!isLarge || !occursIn(charsAt(unit[fmodelno], 2, 1), "26")) return;

  for (const LockFamily& family : {kCam, kAuto, kAutoZinc, kPositiveAction}) {
    if (!isOf(list.value(), family)) continue;
    list.session().prompts().tell(
        "Default Lock Selection Changed",
        fmt::format("The default lock selection has been changed to 2 {0}.\r\rAll subsequent windows will "
                    "default to this setting where locks are required. You must manually change the lock "
                    "setting on the next window if 2 {0} are not desired.\r",
                    family.inNotice));
  }
}

void updatelocktype(Prompt& list) {
  Row& unit = list.row();
  const std::string type = list.value();
  // Mends: a row without a code would be written as a blank lock type and the unit's lock lost; it changes
  // nothing.
  if (type.empty() || type == unit[flcktyp] || type == unit[flcktyp1]) return;

  logChange(list, "Lock Type value", firstChars(unit[flcktyp], 3), type);
  unit.set(flcktyp, type);
  // The required type follows the new family but keeps its own count. When it is blank no second
  // lock is demanded, and it must stay blank.
  if (!unit.isBlank(flcktyp1)) unit.set(flcktyp1, firstChars(type, 2) + charAt(unit[flcktyp1], 3));
  list.order().lastChosen().set("flcktyp", type);
  // Only auto-zinc keeps special colours: picking "CM1" on a unit with "BZ" puts it back to "CO".
  // This precedes the refill of the colour list, which reads the stored colour.
  if (!isOf(type, kAutoZinc) && !codeIn(unit[flckclr], "CO,BK")) unit.set(flckclr, "CO");
  list.page().init({"optFlckclr"});
  followUp(list, Then::Reprice | Then::Reword);
}

/// A single hung's accessible lock is only made in white auto-zinc.
bool takesAdaLock(const Row& unit, std::string_view type) {
  // Two locks or positive action rule out an accessible lock on every model; the model number
  // matters only after that.
  if (charAt(type, 3) == '2' || isOf(type, kPositiveAction)) return false;
  return charAt(unit[fmodelno], 2) != '2' ||
         (isOf(type, kAutoZinc) && unit[fcolor] == "WH" && unit[flckclr] == "CO");
}

void applyAdaRule(Prompt& list) {
  Row& unit = list.row();
  const bool allowed = takesAdaLock(unit, list.value());
  // Read before the flag is cleared, or the loss would go unnoticed and the price would stand.
  const bool losesLock = !allowed && unit[fadalck];
  if (!allowed) unit.set(fadalck, false);
  // The record is corrected even when the page has no such box. Where there is one, it is unlocked
  // again as soon as a fitting type is picked.
  if (Prompt* box = list.page().find("optFadalck")) {
    box->locked = !allowed;
    box->init();
  }
  // Mends: the line has been priced with its ADA lock before this rule takes it off, and would keep charging
  // for a lock it no longer has.
  if (losesLock) followUp(list, Then::Reprice | Then::Reword);
}

// The accessible lock rule comes last because refilling the colour list can give a blank `flckclr`
// a value, which the rule reads. It also runs when the type is unchanged, since the colour alone
// can decide whether the lock fits.
void changeLockType(Prompt& list) {
  if (refusedWhenBatched(list)) return;
  announceTwoLocks(list);
  updatelocktype(list);
  applyAdaRule(list);
}

}  // namespace

const OptionControl lstflcktyp{
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = initLockTypes,
    .update = updatelocktype,
    .change = changeLockType,
};

const OptionControl chkfadalck{
    .kind = PromptKind::CheckBox,
    .field = fadalck,
    .then = Then::Reprice | Then::Reword,
};

}  // namespace rvde
