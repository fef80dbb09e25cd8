#include "option_controls/frame/foam_and_stiffener.h"

#include <algorithm>

#include "geometry/frame_stiffener.h"
#include "option_controls/line_workspace.h"
#include "packages/cleared_options.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

/// The foam list locks on an interior that is one of the three wood-grain codes, in either case.
bool hasWoodInterior(const Row& row) {
  return FinishCodes::of(row).isWoodInside();
}

/// Matching the foam to a new decor takes a wood laminate for any interior, as the decor field holds it, that
/// stands within "LO CH MA", in either case.
bool hasWoodLaminateInterior(const Row& row) {
  return occursInAnyCase(FinishCodes::of(row).inside, "LO CH MA");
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

const Choice kNoStiffener{"No", "N"};
const Choice kSteel{"Steel", "S"};
const Choice kFiberglass{"Fiberglass", "G"};

/// The rows that a unit's series and size allow, and the code that its stored stiffener becomes among them.
struct StiffenerRows {
  ChoiceList choices;
  /// As stored, an older line's "F" read as none.
  std::string stored;
  std::string code;
  /// Where the series or the size leaves no choice of none, a code outside the rows shows the last row.
  bool forced = false;
};

StiffenerRows stiffenerRows(const Row& row) {
  const std::string model = row[fmodelno];
  const std::string stored = row[fmfstiff] == "F" ? "N" : std::string(row[fmfstiff]);

  if (beginsWithOneOf(model, {"46", "47"})) return {{kFiberglass}, stored, "G", true};
  if (beginsWith(model, "6") || needsStiffener(row)) {
    return {beginsWith(model, "6") ? ChoiceList{kSteel} : ChoiceList{kSteel, kFiberglass}, stored,
            stored == "N" ? "S" : stored, true};
  }
  return {contains(model, "MULL") ? ChoiceList{} : ChoiceList{kNoStiffener, kSteel, kFiberglass}, stored,
          stored};
}

bool offers(const ChoiceList& choices, std::string_view code) {
  return std::ranges::any_of(choices, [code](const Choice& choice) { return choice.code == code; });
}

void initStiffener(Prompt& list) {
  Row& row = list.row();
  StiffenerRows rows = stiffenerRows(row);
  if (list.form().isEditing()) {
    if (row[fmfstiff] != rows.code) row.set(fmfstiff, rows.code);
  } else {
    // Mends: a line opened only to be looked at would take the stiffener that its size now asks for, move
    // the order's weighted U with it, and keep it unasked at the save that takes a received order in hand;
    // so out of edit mode the line shows what it was saved with, among all three rows where need be.
    rows.code = rows.stored;
    const bool shownElsewhere =
        !rows.code.empty() && !rows.choices.empty() && !offers(rows.choices, rows.code);
    if (shownElsewhere) rows.choices = {kNoStiffener, kSteel, kFiberglass};
  }
  list.choices = rows.choices;
  if (!list.select(rows.code) && rows.forced) list.select(list.choices.back().code);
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
  const bool wood = hasWoodLaminateInterior(line);
  if (wood && sameAsOneOf(line[ffoam], {"", "F"})) return;

  // A laminate keeps the foam as set and the prompt out of reach; any other decor opens it again.
  if (Prompt* foam = form.linePage().find("optFfoam")) {
    foam->init();
    foam->suspended = wood;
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
