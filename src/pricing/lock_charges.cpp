/*
 * Adds the lock and handle extras of one unit to the run's charges. lockaddoncharges first decides
 * whether the unit's class and width already give it two locks, which rules out the second-lock
 * and ADA charges. It then takes the unit's panels through either the handle upgrade or the lock
 * upgrade. Except for the ADA lock, the net prices come from the maker's scripts through
 * netByScript, and the unit's factor turns them into list amounts.
 */
#include "pricing/lock_charges.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "pricing/option_codes.h"
#include "schema/kxwin.h"

namespace rvde::pricing {
namespace {

/// A hung window wider than this has two locks as standard.
constexpr Decimal kWidestWithOneLock = 36.00;
// addAdaLocks also spells this amount out in its charge text, so a change here needs the same
// change there.
constexpr Decimal kAdaLockNet = 7.00;

// Matched on the first two characters of a lock type. Each name starts with a space because
// lockDescription appends it straight after the colour.
constexpr struct {
  std::string_view code;
  std::string_view name;
} kLockKinds[] = {
    {"CM", " Cam Lock"}, {"AT", " Auto Lock"}, {"AN", " Zinc Lock"}, {"PA", " Positive Action Lock"}};

// A missing script gives 0 at once, while one that yields no value has 0 put through
// preferredPrice. Callers take 0 as nothing to charge.
Decimal netByScript(const PricingRun& run, std::string_view part, std::string_view result,
                    NamedValues inputs = {}) {
  const std::optional<CostScript> script = run.makerScript(part);
  return script ? run.terms.preferredPrice(script->amount(result, std::move(inputs)).value_or(0)) : 0;
}

// The third character is the number of locks, so "CM2" is a two-lock type.
bool isTwoLockType(std::string_view lockType) {
  return charAt(lockType, 3) == '2';
}

void addSecondLock(WorkingUnit& unit, const Row& panel) {
  PricingRun& run = unit.run;
  const bool isPanel = run.isTbarLine();
  // On a T-bar line flcktyp1 is ignored; elsewhere it counts only when the terms allow a second
  // lock type.
  const bool chosen = isTwoLockType(panel[flcktyp]) ||
                      (!isPanel && run.terms.secondLockType && isTwoLockType(panel[flcktyp1]));
  // A blank flcktyp stops the charge even when flcktyp1 asks for two locks.
  if (!chosen || isBlank(panel[flcktyp]) || panel[fglass] <= 1) return;
  const Decimal net = netByScript(run, "TWOLOCKS", "l2v");
  if (net == 0) return;

  // A T-bar panel whose lites all operate counts as one sash: 2 operating of 2 is charged once,
  // not twice.
  const bool oneSash = isDoubleVentModel(panel[fmodelno]) || (isPanel && panel[foperate] >= panel[fglass]);
  const int sashes = oneSash ? 1 : panel[foperate];
  const OnFactor factor = unit.factor();
  run.charge(fmt::format("2 Locks - User Selected ( {} / {} x {} {} )", trimmedStr(net, 7, 2), factor.text(),
                         sashes, sashes > 1 ? "Sashes" : "Sash"),
             panel[fqty], factor.list(net) * sashes);
}

void addHandleUpgrade(WorkingUnit& unit, const Row& panel) {
  if (unit.run.isTbarLine() && (isBlank(panel[fcaclr]) || isBlank(panel[fcatyp]))) return;
  const Decimal net = netByScript(unit.run, "CALOCKCOLOR", "lcachg", {{"lcaclr", panel[fcaclr]}});
  if (net <= 0) return;
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("Handle Upgrade {} ({} Net / {} )", panel.padded(fcaclr), trimmedStr(net, 5, 2),
                          factor.text()),
              factor.list(net));
}

/// "2 BZ Cam Locks". A lock that is not bronze or black matches the frame.
std::string lockDescription(const Row& panel) {
  const std::string type = panel[flcktyp];
  const bool ownColour = sameAsOneOf(upper(panel[flckclr]), {"BZ", "BC", "BK"});
  std::string text = charsAt(type, 3, 1) + " " + panel[ownColour ? flckclr : fcolor];
  for (const auto& kind : kLockKinds) {
    if (beginsWith(type, kind.code)) text += std::string(kind.name) + (isTwoLockType(type) ? "s" : "");
  }
  return text;
}

void addLockUpgrade(WorkingUnit& unit, const Row& panel) {
  if (isBlank(panel[flckclr]) || panel[fglass] <= 1) return;
  const Decimal net =
      netByScript(unit.run, "LOCKUPGRADE", "lav",
                  {{"lline", panel[fline]}, {"llcktyp", panel[flcktyp]}, {"llckclr", panel[flckclr]}});
  // Only 0 is skipped, so a negative net would still be posted, unlike in addHandleUpgrade.
  if (net == 0) return;

  const bool isPanel = unit.run.isTbarLine();
  const char style = charAt(panel[fmodelno], 2);
  // Type "CM2" with two operating sashes gives 4 locks, or 2 where the style shares them.
  const int locks = lockCount(panel, style == '7' || (style == '6' && !isPanel));
  const OnFactor factor = unit.factor();
  unit.charge(fmt::format("Lock Upgrade {}{}( {} / {} x {} {} )", lockDescription(panel), isPanel ? "" : " ",
                          trimmedStr(net, 7, 2), factor.text(), locks, locks > 1 ? "Locks" : "Lock"),
              factor.list(net * locks));
}

/// Only a single-hung window takes one. The row's quantity is the number of locks.
void addAdaLocks(WorkingUnit& unit) {
  PricingRun& run = unit.run;
  int locks = 0;
  for (const Row& row : run.orderedPanels()) locks += row[fadalck] && charAt(row[fmodelno], 2) == '2';
  if (locks == 0) return;
  const OnFactor factor = unit.factor();
  run.charge(fmt::format("ADA Lock Upgrade ( $7.00 Net/ {} x {} Lock)", factor.text(), locks), locks,
             factor.list(kAdaLockNet) * locks);
}

}  // namespace

int lockCount(const Row& unit, bool oneSash) {
  return digitAt(trim(unit[flcktyp]), 3) * (oneSash ? 1 : unit[foperate]);
}

void lockaddoncharges(WorkingUnit& unit, const Row& model) {
  // A width of exactly 36.00 is not over the limit, so a second lock can still be charged.
  const bool twoLocksStandard = beginsWithOneOf(upper(trim(model[kxwin::fclass])), {"SINGLEH", "DOUBLEH"}) &&
                                unit[fhormfsize] > kWidestWithOneLock;
  if (!twoLocksStandard) {
    for (const Row& panel : unit.panels()) addSecondLock(unit, panel);
  }
  // Chosen once by the unit's own model, so its panels all go through the same kind of upgrade.
  const auto addUpgrade = isCrankModel(unit[fmodelno]) ? addHandleUpgrade : addLockUpgrade;
  for (const Row& panel : unit.panels()) addUpgrade(unit, panel);
  if (!twoLocksStandard) addAdaLocks(unit);
}

}  // namespace rvde::pricing
