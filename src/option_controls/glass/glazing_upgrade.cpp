#include <fmt/core.h>

#include <algorithm>

#include "geometry/glass_sizes.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "option_controls/entry_controls.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/line_workspace.h"
#include "packages/glazing_coatings.h"
#include "packages/lite_coatings.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/initial_discount.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/order_state.h"
#include "validation/glazing_eligibility.h"

namespace rvde {
namespace {

using namespace glass;

struct Upgrade {
  std::string_view code;
  std::string_view caption;

  /// 0 stands for two.
  int panes = 0;
  std::string_view strength = "22";

  /// An upgrade that fixes the panes cannot be had in a lite that needs more than `strongestLite`.
  std::string_view refusedAs;
  int strongestLite = 0;

  bool fixesPanes() const { return strongestLite > 0; }
  bool isTriple() const { return panes == kTriplePanes; }
};

constexpr Upgrade kNone{"N", "None"};
constexpr Upgrade kTriple{"TG", "Triple Glaze", kTriplePanes};
constexpr Upgrade kTripleSound{"3S", "Triple Glaze/Sound", kTriplePanes};
constexpr Upgrade kSound{"TS", "Sound Glass", 0, "39", "Sound Glass", 39};
constexpr Upgrade kPanes2230{"TE", "22/30 Glass Pkg", 0, "22", "22/30 Glass", 31};
constexpr Upgrade kPanes2830{"TZ", "28/30 Glass Pkg", 0, "28", "28/30 Glass", 31};

const Upgrade& upgradeShown(const Prompt& list) {
  for (const Upgrade* upgrade : {&kTriple, &kTripleSound, &kSound, &kPanes2230, &kPanes2830}) {
    if (upgrade->code == list.value()) return *upgrade;
  }
  return kNone;
}

// The rows.

bool takesTripleGlazing(const Prompt& list) {
  const Row& line = list.line();
  if (isBlank(list.win()[kxwin::fmodelno])) return false;
  if (beginsWithOneOf(line[fmodelno], {"34", "35"}) && line[fcolor] == "BC") return false;
  return line[fig_lites] == kTriplePanes || comcanhaveglassoverride(list.session(), line, "TG");
}

/// Tinted, patterned and special glass is not made as sound glass.
bool isUnfitForSound(std::string_view type) {
  return sameAsOneOf(type, {"84", "42", "CR", "DF", "RD", "RN", "SC", "SG", "AZ", "BL", "GL", "SR"});
}

bool takesSoundGlass(const Prompt& list) {
  const Row& line = list.line();
  if (line[fig_lites] == kTriplePanes || list.win()[kxwin::ftdgl.emsk] != "PROMPT") return false;
  return !isUnfitForSound(line[fglassty1]) && (line[fglass] <= 1 || !isUnfitForSound(line[fglassty2]));
}

bool takesUnlikePanes(const Prompt& list, std::string_view coatings) {
  const Row& line = list.line();
  if (line[fgltmprd1] || isPatioDoor(line)) return false;
  if (!sameAsOneOf(line[fglassty1],
                   {"CL", "AZ", "BR", "GC", "GN", "GR", "P5", "SE", "81", "84", "85", "87"})) {
    return false;
  }
  return isBlank(line[flowe]) || codeIn(line[flowe], coatings) ||
         codeIn(list.order().lastChosen().text("flowe"), coatings);
}

ChoiceList upgradeChoices(const Prompt& list) {
  ChoiceList upgrades;
  const auto offer = [&upgrades](const Upgrade& upgrade) {
    upgrades.push_back({std::string(upgrade.caption), std::string(upgrade.code)});
  };
  offer(kNone);
  if (takesTripleGlazing(list)) {
    offer(kTriple);
    offer(kTripleSound);
  }
  if (takesSoundGlass(list)) offer(kSound);
  if (takesUnlikePanes(list, "NO,270,2C1,2C2,366N,32CN,3C1N,3C2N,3CCN,81,84,85,87")) offer(kPanes2230);
  if (takesUnlikePanes(list, "NO,180,1CC,270,2C1,2C2,2CC,366,3C1N,32CN,3CCN")) offer(kPanes2830);
  return upgrades;
}

void showUpgrade(Prompt& list) {
  const Row& line = list.line();
  const std::string stored = line[fglovride1];
  if (line[fig_lites] == kTriplePanes && list.select(stored == kTripleSound.code ? "3S" : "TG")) return;
  if (!sameAsOneOf(stored, {"TS", "TE", "TZ"}) || !list.select(stored)) list.select(kNone.code);
}

void rebuildAndLock(const OptionPage& page, std::string_view name, bool locked) {
  Prompt* list = page.find(name);
  if (list == nullptr) return;
  list->locked = false;
  list->init();
  // Settles: while the line is in-lite tempered its tempering lists stay closed, as the tempering lists' own
  // rule has it; rebuilding them without a lock opens only what their Init leaves open.
  if (locked) list->locked = true;
}

/// Rebuilds the coating, strength and tempering lists. An upgrade that fixes the panes locks the last two.
void updateloweglstr(OptionPage& page, const Upgrade& upgrade) {
  page.init({kCoating});
  for (const std::string_view name : {kStrength, kTempered1, kTempered2}) {
    rebuildAndLock(page, name, upgrade.fixesPanes());
  }
}

void initUpgrades(Prompt& list) {
  Row& line = list.line();
  if (isBlank(line[fglovride1])) line.set(fglovride1, kNone.code);
  if (isPatioDoor(line) && sameAsOneOf(line[fglovride1], {"TE", "TZ"})) {
    line.set(fglovride1, kNone.code);
    line.set(fglovride2, kNone.code);
  }
  list.choices = upgradeChoices(list);
  showUpgrade(list);

  const Upgrade& shown = upgradeShown(list);
  optionpriceoverride(list.order(), line, &shown == &kSound ? "fglovride1" : "fig_lites");
  if (&shown == &kTripleSound) {
    line.set(fglstr1, shown.code);
    if (line[fglass] > 1) line.set(fglstr2, shown.code);
  }
  configurePanes(list, line);
  if (shown.fixesPanes()) {
    rebuildAndLock(list.page(), kStrength, true);
  } else if (line[fig_lites] == kTriplePanes) {
    updateloweglstr(list.page(), shown);
  }
}

// A change.

/// The upgrade shown, or none when the glass is too large for it.
const Upgrade& acceptedUpgrade(Prompt& list) {
  const Upgrade& upgrade = upgradeShown(list);
  if (!upgrade.fixesPanes() || val(list.line()[fglstr1]) <= upgrade.strongestLite) return upgrade;
  list.session().prompts().tell(
      std::string(upgrade.refusedAs),
      fmt::format(
          "{} cannot be selected because of the glass size. The minimum glass strength will be applied.",
          upgrade.refusedAs));
  list.select(kNone.code);
  return kNone;
}

void applyPriceOverride(const Prompt& list, const Upgrade& upgrade) {
  optionpriceoverride(list.order(), list.line(), upgrade.isTriple() ? "fig_lites" : "fglovride1");
}

void setStrength(Row& row, std::string_view strength) {
  row.set(fglstr, strength);
  row.setBlank(fglstr1);
  row.setBlank(fglstr2);
}

/// A row of one lite holds no code for a second: a change between the two-pane upgrades clears what stood
/// there.
void setUpgradeCode(Row& row, std::string_view code) {
  row.set(fglovride1, code);
  row.set(fglovride2, row[fglass] > 1 ? code : "");
}

/// Triple glazing writes the second lite's code only where there is a second lite; on a row of one lite only
/// the sound triple clears it.
void setTripleCode(Row& row, const Upgrade& upgrade) {
  row.set(fglovride1, upgrade.code);
  if (row[fglass] > 1) {
    row.set(fglovride2, upgrade.code);
  } else if (&upgrade == &kTripleSound) {
    row.set(fglovride2, "");
  }
}

void resetCoating(const Prompt& list, const Upgrade& upgrade) {
  Row& line = list.line();
  const std::string stored = trim(line[flowe]);
  const std::string dual = onTwoPanes(stored);
  const bool leavesTriple = line[fig_lites] == kTriplePanes && &upgrade != &kSound;
  if (!changesOnTwoPanes(stored) && !leavesTriple) return;
  setUnitCoating(list.order(), line, dual);
}

/// The next line starts with this one's family of coatings. Sound glass is not made in Neat.
void rememberCoatingFamily(const Prompt& list, const Upgrade& upgrade) {
  const std::string coating = trim(list.line()[flowe]);
  const bool isStandard = occursIn(firstChars(coating, 3), "270,272,180,366,340,452");
  const std::string family = isStandard ? coating : comconvertlowe(0, coating);
  if (!family.empty()) list.order().lastChosen().set("flowe", &upgrade == &kSound ? left(family, 3) : family);
}

void changeDualUpgrade(Prompt& list, const Upgrade& upgrade) {
  Row& line = list.line();
  logChange(list, "Glass Strength", line.padded(fglovride1), upgrade.code);
  const auto take = [&upgrade](Row& row, std::string_view code) {
    row.set(fig_lites, upgrade.panes);
    setUpgradeCode(row, code);
    setStrength(row, upgrade.strength);
  };
  take(line, &upgrade == &kNone ? "" : upgrade.code);
  for (Row& unit : list.order().unitsOf(line)) {
    take(unit, upgrade.code);
    configurePanes(list, unit);
  }
  rememberCoatingFamily(list, upgrade);
  updateloweglstr(list.page(), upgrade);
}

bool changesThirdPane(const Row& line, const Upgrade& upgrade) {
  if ((line[fig_lites] == kTriplePanes) != upgrade.isTriple()) return true;
  return upgrade.isTriple() && (&upgrade == &kTripleSound) != (line[fglovride1] == kTripleSound.code);
}

void rebuildGlassTypes(LineWorkspace& form) {
  for (int page = 1; page <= form.pageCount(); ++page) form.findPage(page)->init({kType1, kType2});
}

void changeThirdPane(Prompt& list, const Upgrade& upgrade) {
  LineWorkspace& form = list.form();
  Row& line = list.line();
  logChange(list, "Triple Glaze Value", std::to_string(line[fig_lites]), std::to_string(upgrade.panes));
  const auto take = [&upgrade](Row& row) {
    row.set(fig_lites, upgrade.panes);
    if (upgrade.isTriple()) setTripleCode(row, upgrade);
    // Mends: a line that keeps its 28/30 package on leaving three panes would be given the strength 22 under
    // a package that calls for 28.
    setStrength(row, upgrade.strength);
  };
  take(line);
  applyPriceOverride(list, upgrade);
  updateloweglstr(list.page(), upgrade);

  // Mends: the coating list has just given the line a three-pane combination; units left with their two-pane
  // coating under it would have their glass ordered and priced with a coating of the wrong pane count.
  for (Row& unit : list.order().unitsOf(line)) {
    take(unit);
    if (upgrade.isTriple()) unit.copyField(flowe, line);
    if (&upgrade == &kTripleSound) unit.set(fglstr1, upgrade.code);
    configurePanes(list, unit);
  }
  rebuildGlassTypes(form);
}

/// The sashes of these doors depend on their glass, and so do blinds and the thickness of an IGU.
void followUpgrade(const Prompt& list) {
  LineWorkspace& form = list.form();
  const Row& line = list.line();
  if (beginsWithOneOf(line[fmodelno], {"38", "48"})) {
    comsashsizes(form.session(), line);
    comglassizes(form.session(), line);
    comcalcscreen(form.session(), line);
    form.refreshmainwindow();
  }
  checkandupdateblindcontrols(form);
  if (!isIgu(line)) return;
  if (list.order().state().goverrideminimumrestrictions) return form.reprice();
  recheckIguThickness(form);
}

void updateglassoverride(Prompt& list) {
  const Row& line = list.line();
  const Upgrade& upgrade = acceptedUpgrade(list);
  applyPriceOverride(list, upgrade);
  if (!upgrade.isTriple()) resetCoating(list, upgrade);

  const bool isDualChange = !upgrade.isTriple() && trim(line[fglovride1]) != upgrade.code;
  const bool isChange = isDualChange || changesThirdPane(line, upgrade);
  // Mends: three panes leave only clear glass to choose; lists not built again after going back to two would
  // go on refusing every other glass type that the line may have.
  const bool dropsThirdPane = isDualChange && line[fig_lites] == kTriplePanes;
  if (isChange || &upgrade == &kNone) list.order().lastChosen().set("fglovride", upgrade.code);
  if (isChange) {
    (isDualChange ? changeDualUpgrade : changeThirdPane)(list, upgrade);
    if (dropsThirdPane) rebuildGlassTypes(list.form());
    configurePanes(list, line);
    followUp(list, Then::Reprice | Then::Reword);
  }
  followUpgrade(list);
}

}  // namespace

const OptionControl lstfglovride{
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .init = initUpgrades,
    .update = updateglassoverride,
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

}  // namespace rvde
