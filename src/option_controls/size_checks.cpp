#include "option_controls/size_checks.h"

#include "geometry/split_axis.h"
#include "option_controls/line_workspace.h"
#include "option_controls/sizes/width_and_height.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "validation/size_check.h"
#include "validation/ui/size_alert.h"
#include "validation/unit_flip.h"

namespace rvde {
namespace {

using SizeCheck = SizeCheckReport (*)(const OpenOrder&, Row&, const SizeCheckScreen&);

/// After a check, the box of each unit with a size of its own shows that size; the others are left as they
/// are.
void showCustomUnitSizes(LineWorkspace& form) {
  for (const Row& unit : form.order().unitsOf(form.line())) {
    if (hasCustomSize(unit)) form.linePage().init({"optMullSize" + std::to_string(unit[funitno])});
  }
}

void showChangedVent(LineWorkspace& form, int unitNumber) {
  if (OptionPage* page = form.findPage(unitNumber + 1)) page->init({"optFopening"});
}

SizeCheckReport runCheck(LineWorkspace& form, SizeCheck check) {
  if (form.onAccessory()) return {};
  const OpenOrder& order = form.order();
  const SizeCheckScreen screen{
      .alert = [&order](const SizeProposal& proposal) { return minsizealert(order, proposal); },
      .showLineSize = [&form] { showWidthAndHeight(form); },
      .showZeroSize = [&form] { showZeroWidthAndHeight(form); },
      .showPrice = [&form] { form.refreshPricing(); },
  };
  const SizeCheckReport report = check(order, form.line(), screen);
  if (!report.checked) return report;

  for (const int unitNumber : report.changedVents) showChangedVent(form, unitNumber);
  showCustomUnitSizes(form);
  form.refreshmfsizesonly();
  return report;
}

// Mends: set to the line's other child model, a list would name a model its unit does not hold once a unit's
// model was changed (both lists then name the first child), or name none when the line's model is not in the
// catalogue; each list shows the model its unit now holds.
void showFlippedUnit(LineWorkspace& form, const Row& unit) {
  const int number = unit[funitno];
  OptionPage& linePage = form.linePage();
  linePage.init({"optFmodelno" + std::to_string(number)});

  OptionPage* page = form.findPage(number + 1);
  if (page == nullptr) return;
  page->caption = unitCaption(*page);
  if (Prompt* label = linePage.find("lblFmodelno" + std::to_string(number))) {
    label->look.caption = page->win()[kxwin::fshortname];
  }
}

}  // namespace

void updatesinglewindowsize(LineWorkspace& form) {
  runCheck(form, checkSingleWindow);
}

bool updateunitsizes(LineWorkspace& form) {
  const SizeCheckReport report = runCheck(form, checkMulledUnits);
  return !report.overMaximum || netSizeOf(form.line()).isGiven();
}

void updatetbarsizes(LineWorkspace& form) {
  runCheck(form, checkTbarUnits);
}

void checkLineSize(LineWorkspace& form) {
  const Row& line = form.line();
  if (line[fnumunits] <= 0) return updatesinglewindowsize(form);
  // Mends: the mulled check first splits the line's size among its units again, and a bay's or bow's units,
  // each sized by hand at the bay's angles and of no class that the split shares out, would all be set to 0
  // by 0 there, then raised to their least sizes and the line shrunk to fit them; so a bay or bow with units
  // is held to no sizes here.
  if (isBayOrBow(line)) return;
  if (line[ftbar]) {
    updatetbarsizes(form);
  } else {
    updateunitsizes(form);
  }
}

void refreshallmullsizevalues(LineWorkspace& form) {
  for (int number = 1; number <= form.line()[fnumunits]; ++number) {
    form.linePage().init({"optMullSize" + std::to_string(number)});
  }
}

void rebuildUnitPages(LineWorkspace& form) {
  for (int number = 2; number <= form.pageCount(); ++number) {
    form.findPage(number)->clear();
    form.displayoptions(number);
  }
}

void swapdualcombounits(LineWorkspace& form) {
  const std::vector<Row> flipped = flipUnits(form.order(), form.line());
  if (flipped.empty()) return;

  for (const Row& unit : flipped) showFlippedUnit(form, unit);
  rebuildUnitPages(form);
  // Mends: with boxes 1 and 2 alone, a casement pair under a transom (units 2 and 3) would leave box 3
  // showing the size of the unit that moved away; every unit's box is shown again.
  refreshallmullsizevalues(form);
}

}  // namespace rvde
