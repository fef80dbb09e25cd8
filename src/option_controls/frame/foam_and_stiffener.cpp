#include "option_controls/frame/foam_and_stiffener.h"

#include "geometry/frame_stiffener.h"
#include "option_controls/line_workspace.h"
#include "packages/cleared_options.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

/// One of the three wood-grain codes in either case, so that the prompt and the line agree on which decor is
/// a laminate.
bool hasWoodInterior(const Row& row) {
  return FinishCodes::of(row).isWoodInside();
}

Choice foamChoice(char code) {
  if (code == 'T') return {"Frame and Sash", "T"};
  return code == 'M' ? Choice{"Main Frame Sides & Head Only", "M"} : Choice{"No", "F"};
}

void initFoam(Prompt& list) {
  Row& row = list.row();
  list.choices.clear();
  for (const char code : foamsListed(row)) list.choices.push_back(foamChoice(code));
  row.set(ffoam, foamListed(row));
  showStored(list);

  list.locked = row[ffoam] != "F" && hasWoodInterior(row);
  if (list.locked) list.form().linePage().init({"optDecor"});
}

/// The next line starts with the foam picked, also when this one had it already.
void updatefoam(Prompt& list) {
  list.order().lastChosen().set("ffoam", list.value());
  applyValue(list);
}

bool needsStiffener(const Row& row) {
  if (beginsWithOneOf(row[fmodelno], {"31", "11"})) return row[fvermfsize] > kTallestSliderWithoutStiffener;
  return beginsWithOneOf(row[fmodelno], {"32", "12"}) && row[fhormfsize] > kWidestHungWithoutStiffener;
}

void initStiffener(Prompt& list) {
  const Choice steel{"Steel", "S"};
  const Choice fiberglass{"Fiberglass", "G"};
  Row& row = list.row();
  const std::string model = row[fmodelno];
  if (row[fmfstiff] == "F") row.set(fmfstiff, "N");

  if (beginsWithOneOf(model, {"46", "47"})) {
    row.set(fmfstiff, "G");
    list.choices = {fiberglass};
    list.selectAt(0);
  } else if (beginsWith(model, "6") || needsStiffener(row)) {
    if (row[fmfstiff] == "N") row.set(fmfstiff, "S");
    list.choices = beginsWith(model, "6") ? ChoiceList{steel} : ChoiceList{steel, fiberglass};
    if (!list.select(row[fmfstiff])) list.select(list.choices.back().code);
  } else {
    list.choices = contains(model, "MULL") ? ChoiceList{} : ChoiceList{{"No", "N"}, steel, fiberglass};
    showStored(list);
  }
}

}  // namespace

const OptionControl lstffoam{
    .field = ffoam,
    .then = Then::PushDown | Then::Reprice | Then::Reword,
    .init = initFoam,
    .update = updatefoam,
};

void matchfoamtodecor(LineWorkspace& form) {
  Row& line = form.line();
  const bool wood = hasWoodInterior(line);
  if (wood && sameAsOneOf(line[ffoam], {"", "F"})) return;

  // The prompt locks and unlocks itself by the decor.
  if (form.linePage().has("optFfoam")) {
    form.linePage().init({"optFfoam"});
  } else if (!wood) {
    line.set(ffoam, "F");
  }
}

const OptionControl lstfmfstiff{
    .field = fmfstiff,
    .then = Then::Reprice | Then::Reword,
    .init = initStiffener,
};

void fitStiffenersToSizes(LineWorkspace& form) {
  for (int number = 1; number <= form.pageCount(); ++number) form.findPage(number)->init({"optFmfstiff"});
}

}  // namespace rvde
