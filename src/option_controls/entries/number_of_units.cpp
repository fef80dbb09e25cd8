// The list " # Units:". Leaving it gives a new bay or mull its units and their pages.

#include <fmt/core.h>

#include "geometry/door_split.h"
#include "geometry/model_adjustments.h"
#include "geometry/mull_split.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_checks.h"
#include "option_controls/sizes/part_sizes.h"
#include "orders/line_units.h"
#include "packages/package_posting.h"
#include "packages/push_down.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/transaction_log.h"

namespace rvde {
namespace {

std::vector<int> countsFor(const Row& line) {
  if (line[fwindows] == 9) return line[ftbar] ? std::vector{line[fnumunits]} : std::vector{2, 3, 4};
  return containsAnyCase(line[fmodelno], "X") ? std::vector{3} : std::vector{3, 4, 5};
}

void offerCounts(Prompt& list) {
  if (list.form().onAccessory()) return;
  const Row& line = list.line();
  list.choices.clear();
  for (const int count : countsFor(line))
    list.choices.push_back({std::to_string(count), std::to_string(count)});

  if (line[fnumunits] <= 0 || list.choices.size() == 1) return list.selectAt(0);
  // A count that the list does not offer, as a mull of five units has, leaves no row chosen.
  list.select(std::to_string(line[fnumunits]));
}

int chosenCount(const LineWorkspace& form) {
  const Prompt* list = form.entries().find(entry::kUnits);
  // Mends: a list without a row chosen reads as no count at all, and leaving it would rebuild the line to
  // no units, losing every unit's sizes and options; the line's own count stands for it instead.
  return list != nullptr && list->chosen() ? val(list->value()).toInt() : form.line()[fnumunits];
}

/// A bay or bow is not laid out until its angle is chosen: until then each pass through the count makes its
/// units afresh.
bool isNotLaidOut(const Row& line) {
  return isBayOrBow(line) && line[fbaydegree] == 0;
}

/// A T-bar, or a mull without its opening, that has no units yet.
/// Mends: a mull under a transom or of patio doors keeps an empty opening once its units are made, so going
/// by an empty opening once it has units would make them anew on every pass through the count and on every
/// new size of a T-bar, losing the unit models and sizes entered on them.
bool awaitsItsUnits(const OpenOrder& order, const Row& line) {
  const bool awaitsOpening = line[fwindows] == 9 && isBlank(line[fopening]);
  return (line[ftbar] || awaitsOpening) && order.unitsOf(line).empty();
}

/// Units hold the user's sizes and options, so they are made anew only when they have to be.
bool needsUnits(const LineWorkspace& form, int count) {
  if (count <= 0 || !form.isEditing()) return false;
  const Row& line = form.line();
  return isNotLaidOut(line) || count != line[fnumunits] || awaitsItsUnits(form.order(), line);
}

void postPackage(LineWorkspace& form) {
  postspecialglasspackage(form.order(), form.line(), trim(form.line()[fpackname]) + "_PACKAGE");
  form.order().currentLine().ginitialpackageselection = false;
}

void finishBay(LineWorkspace& form) {
  CurrentLine& current = form.order().currentLine();
  current.ghorcenter = current.gvercenter = current.ghorflank = current.gverflank = 0;
  comupdateedit(form.order(), form.line());
  for (int number = 2; number <= form.pageCount(); ++number) form.displayoptions(number);
  form.reprice();
  form.focusOnActivePage();
}

/// A plain mull is priced once the models of its units are chosen.
void finishMull(LineWorkspace& form) {
  Row& line = form.line();
  if (isDoorNumberEndingInT(line[fmodelno])) {
    comcalcmullsizespd(form.order().tables(), line);
  } else {
    comcalcmullsizes(form.order().tables(), line);
  }
  if (!line[ftbar]) return;

  comupdateedit(form.order(), line);
  for (int number = 2; number <= form.pageCount(); ++number) {
    form.linePage().init({fmt::format("optFmodelno{}", number - 1)});
    sizeParts(*form.findPage(number));
    form.displayoptions(number);
  }
  refreshallmullsizevalues(form);
  form.reprice();
}

/// The page of a new mull is first built at 0 by 0, which makes it over/under. Its first units let its shape
/// decide.
void forgetEarlyOrientation(const OpenOrder& order, Row& line, bool isFirstBuild) {
  if (isFirstBuild && order.currentLine().ginitialappend && !line[ftbar] && line[forient] == "O")
    line.setBlank(forient);
}

void rebuildUnits(LineWorkspace& form, int count) {
  const OpenOrder& order = form.order();
  Row& line = form.line();
  postwomtranlog(order, line,
                 fmt::format("Changed Number of Windows for Serial # {} from {} to {}.",
                             trim(line[fserialno]), line[fnumunits], count));
  const bool isFirstBuild = order.unitsOf(line).empty();
  resetUnitCount(order, line, count);
  forgetEarlyOrientation(order, line, isFirstBuild);
  form.rebuildPages();
  addUnits(order, line);
  // A T-bar's pages are named by their units' models; building each page then names it as every unit page is.
  for (int number = 2; number <= form.pageCount(); ++number) {
    OptionPage& page = *form.findPage(number);
    page.caption = line[ftbar] ? trim(page.row()[fmodelno]) : unitCaption(page);
  }

  postPackage(form);
  (isBayOrBow(line) ? finishBay : finishMull)(form);
  order.currentLine().gpriced = true;
  form.showPage(1);
}

void refuseUnitCountWhenBatched(LineWorkspace& form) {
  form.entries().init({entry::kUnits});
  postwomtranlog(form.order(), form.line(),
                 fmt::format("Attempted to change Number of Windows for Serial # {}. System rejected request "
                             "becuase some/all items are batched.",
                             trim(form.line()[fserialno])));
}

void applyCount(Prompt& list) {
  updatefnumunits(list.form());
}

void showLinePageFromTop(Prompt& list) {
  list.form().scrollOptionsHome();
  list.form().showPage(1);
}

/// The page that the focus goes on to may not be built before the units are.
bool moveOnToPage(Prompt& list, PromptKey key) {
  using enum PromptKey;
  if (key != Enter && key != Tab && key != Down && key != Right) return false;
  applyCount(list);
  list.form().focusOnActivePage();
  return true;
}

}  // namespace

const OptionControl lstfnumunits{
    .init = offerCounts,
    .change = applyCount,
    .focus = showLinePageFromTop,
    .leave = applyCount,
    .key = moveOnToPage,
    .dropsOnFocus = false,
};

void updatefnumunits(LineWorkspace& form) {
  if (form.onAccessory() || form.line()[fwindows] <= 1) return;
  const int count = chosenCount(form);
  if (needsUnits(form, count)) {
    if (form.isBatched()) return refuseUnitCountWhenBatched(form);
    rebuildUnits(form, count);
  }
  form.linePage().init({"optFopening"});
  form.refreshmfsizesonly();
  form.refreshPricing();
}

}  // namespace rvde
