// The list that chooses the model of one unit of a mulled line.

#include <fmt/core.h>

#include "dealers/ui/parts_search.h"
#include "geometry/glass_sizes.h"
#include "geometry/mull_split.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_checks.h"
#include "option_controls/units/unit_controls.h"
#include "orders/line_units.h"
#include "orders/mull_series.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

std::optional<Row> unitOf(const Prompt& list) {
  return unitNumbered(list.order(), list.line(), list.index());
}

ChoiceList offeredModels(Prompt& list) {
  ChoiceList rows;
  if (list.line()[ftbar] || list.line()[fwindows] != 9) return rows;
  for (const Row& model : modelsOfferedForMull(list.session(), list.line())) {
    const std::string number = model[kxwin::fmodelno];
    rows.push_back({.caption = number, .code = number, .remark = model[kxwin::fdescript]});
  }
  return rows;
}

/// Shows the unit's model in the list.
// Mends: a unit whose model is not on offer would be shown as the first row's model, which it does not have;
// its model gets a row of its own, as on a T-bar line.
void showModel(Prompt& list) {
  const std::optional<Row> unit = unitOf(list);
  const std::string model = unit ? (*unit)[fmodelno] : "";
  if (!isBlank(model) && !list.offers(model)) list.choices.push_back({model, model});
  list.select(model);
}

bool keepsBoughtInShape(Prompts& prompts, std::string_view model) {
  return prompts.confirm(
      "3000 Series Special Shape Windows",
      fmt::format(
          "Special Shape Models like the {0} are produced offsite and may result in an extended lead time. "
          "Substituting these models with the 3310 are produced in house with the same glass size and no "
          "additional lead time.\r\rDo you still wish to proceed with model {0}?",
          model));
}

struct ChosenModel {
  std::string number;
  Row build;
};

/// Nothing when the line's series refuses it.
std::optional<ChosenModel> acceptModel(const Prompt& list) {
  Prompts& prompts = list.session().prompts();
  const Table& models = list.session().reference(kxwin::table);
  const std::string number = trim(list.value());
  const std::optional<Row> model = models.find(kxwin::FMODELNO, number);
  if (!model) return ChosenModel{number, Row(models.layout())};

  const MullVerdict verdict = judgeMullUnit(list.line(), *model);
  if (verdict.refusal) {
    prompts.tell(" Sorry!", *verdict.refusal, Icon::Warning);
    return std::nullopt;
  }
  if (!verdict.isBoughtInShape || keepsBoughtInShape(prompts, number)) return ChosenModel{number, *model};
  const std::string twin = "3310" + restFrom(number, 5);
  return ChosenModel{twin, models.find(kxwin::FMODELNO, twin).value_or(*model)};
}

void warnOfLostGrids(Prompts& prompts, const Row& unit) {
  if (sameAsOneOf(unit[fgrid], {"", "N"})) return;
  prompts.tell(
      "Grid Selection",
      "The grid selection for this model has been turned off!\r\r"
      "This was necessary beacuse of the inconsistancies in grid selections across different models.\r\r"
      "Please reset your grid selection for this model as may be required.");
}

void rebuildUnitPage(OptionPage& page) {
  Session& session = page.form().session();
  page.clear();
  page.caption = page.row()[fmodelno];
  comsashsizes(session, page.lineUnit());
  comglassizes(session, page.lineUnit());
  page.form().displayoptions(page.number());
  comcalcscreen(session, page.lineUnit());
}

void applyModel(Prompt& list, Row& unit, const ChosenModel& model) {
  LineWorkspace& form = list.form();
  Row& line = list.line();
  const std::string foamBefore = line[ffoam];
  warnOfLostGrids(list.session().prompts(), unit);
  changeUnitModel(list.order(), line, unit, model.number, model.build);
  showModel(list);
  if (Prompt* foam = list.page().find("optFfoam"); foam != nullptr && line[ffoam] != foamBefore) {
    foam->select(line[ffoam]);
  }

  refreshallmullsizevalues(form);
  if (OptionPage* page = form.findPage(list.index() + 1)) rebuildUnitPage(*page);
  comcalcmullsizes(list.order().tables(), line);
  updateunitsizes(form);
  followUp(list, Then::Reword | Then::Redraw);
  form.reprice();
}

/// The mouse can reach the list of a new line without passing " # Units:".
void makeUnitsFirst(Prompt& list) {
  updatefnumunits(list.form());
  Prompt* rebuilt = list.form().linePage().find(list.name());
  if (rebuilt == nullptr || !unitOf(*rebuilt)) return showModel(list);
  rebuilt->select(list.value());
  rebuilt->update();
  list.form().focusOn(*rebuilt);
}

void updatelistmodelnumber(Prompt& list) {
  std::optional<Row> unit = unitOf(list);
  if (!unit) return makeUnitsFirst(list);
  // Mends: a unit rebuilt from an empty choice would lose its model and all of its options; it changes
  // nothing.
  const bool isAnother = !isBlank(list.value()) && !sameText(list.value(), (*unit)[fmodelno]);
  const std::optional<ChosenModel> model = isAnother ? acceptModel(list) : std::nullopt;
  if (model) {
    applyModel(list, *unit, *model);
  } else {
    showModel(list);
  }
}

}  // namespace

const OptionControl lstmodelno{
    .choices = offeredModels,
    .show = showModel,
    .update = updatelistmodelnumber,
    .dropsOnFocus = false,
};

namespace {

/// The search stands in for whatever F2 would do in a text box; a part's number is cut to the box.
bool searchPartsOnF2(Prompt& box, PromptKey key) {
  if (key != PromptKey::F2) return false;
  const std::string part = combrowmods(box.session());
  if (!isBlank(part)) box.text = part.substr(0, 15);
  return true;
}

}  // namespace

const OptionControl txtsubmodelno{.kind = PromptKind::TextBox, .key = searchPartsOnF2};

}  // namespace rvde
