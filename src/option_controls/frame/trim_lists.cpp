#include "option_controls/frame/trim_lists.h"

#include <algorithm>

#include "geometry/brickmould_sticks.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "session/session.h"

namespace rvde {
namespace {

void showStoredOrFirst(Prompt& list) {
  showStored(list);
  if (list.chosen() == nullptr) list.selectAt(0);
}

// The jamb extension.

ChoiceList jambColours(Prompt& list) {
  ChoiceList colours;
  for (const Row& colour : list.session().reference(rvcolors::table).rows()) {
    if (colour[rvcolors::fcolortype] != "P") continue;
    colours.push_back({trim(colour[rvcolors::fdesc]), colour[rvcolors::fcolor]});
  }
  std::ranges::stable_sort(colours, {}, &Choice::caption);
  colours.insert(colours.begin(), {"None", "--"});
  return colours;
}

/// Also for the colour that is stored already.
void updatevcb(Prompt& list) {
  list.line().set(fvcb, list.value());
  list.order().lastChosen().set("fvcb", list.value());
  followUp(list, Then::Reprice | Then::Reword);
}

void showPieces(Prompt& box) {
  box.text = std::to_string(box.line()[fvcbqty]);
}

void initPieces(Prompt& box) {
  box.look.maxLength = 1;
  box.look.tooltip = "Press [F2]  or Double-Click to Reset with the System Configured Value";
  showPieces(box);
}

/// The box takes a digit, or a sign: any other character is no count, and the stored count stays.
bool isCount(std::string_view text) {
  return trim(text).find_first_not_of("0123456789+-") == std::string::npos;
}

void updaterefresh(Prompt& box) {
  if (!isCount(box.text)) return showPieces(box);
  const int pieces = std::max(val(box.text).toInt(), 0);
  if (pieces != box.line()[fvcbqty]) {
    box.line().set(fvcbqty, pieces);
    followUp(box, Then::Reprice | Then::Reword);
  }
  showPieces(box);
}

void resetPieces(Prompt& box) {
  if (!box.isEnabled()) return;
  box.text = std::to_string(comvcladcalcs(box.order().tables(), box.line(), box.line()[fitemno]));
  // The reset stores at once: only leaving the box is refused on a batched order.
  updaterefresh(box);
}

bool takePiecesKey(Prompt& box, PromptKey key) {
  if (key == PromptKey::F2) resetPieces(box);
  return key == PromptKey::F2 || key == PromptKey::Up || key == PromptKey::Down;
}

// Flat trim.

// The notice keeps its slips: dealers know it by them.
constexpr const char* kFlatTrimNotice =
    "Select this option if you need flat trim bent for a special shape with with curves or bends.\r\r"
    "Flat trim for standard windows is ordered by entering a new line item with \"FLATTRIM\" as the model "
    "number. FLATTRIM does include flat trim where bening is required.\r\r";

void initFlatTrim(Prompt& list) {
  list.choices = {{"No", "N"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}};
  if (!list.offers(list.line()[fflattrim])) list.line().set(fflattrim, "N");
  showStored(list);
}

void pickFlatTrim(Prompt& list) {
  if (sameAsOneOf(list.value(), {"N", ""}))
    list.session().prompts().tell("Bending Flat Trim", kFlatTrimNotice);
  list.update();
}

void showLineAgain(Prompt& list) {
  list.form().refreshmainwindow();
  list.form().refreshdetailindex();
}

// A door's frame. These lists show their captions alone.

ChoiceList brickMoulds(Prompt&) {
  return {{"Standard Brick Mold", "SD"}, {"MDF Brick Mold", "MD"}, {"PlasPro Brick Mold", "PP"}};
}

/// The codes are packed sixteenths.
ChoiceList jambWidths(Prompt&) {
  return {{"4-9/16\" Jamb", "4.09"}, {"6-9/16\" Jamb", "6.09"}};
}

}  // namespace

/// The open list shows each colour's caption and code.
constexpr int kBrickMouldColourColumnPixels[] = {125, 25};

const OptionControl lstfvcb{
    .field = fvcb,
    .target = Target::Line,
    .choices = jambColours,
    .columnPixels = kBrickMouldColourColumnPixels,
    .show = showStoredOrFirst,
    .update = updatevcb,
};

// The count is taken as the box is left, which lets the focus go even when the count is refused.
const OptionControl txtfvcbqty{
    .kind = PromptKind::TextBox,
    .refusalKeepsFocus = false,
    .show = showPieces,
    .init = initPieces,
    .update = updaterefresh,
    .leave = [](Prompt&) {},
    .doubleClick = resetPieces,
    .key = takePiecesKey,
};

const OptionControl lstfflattrim{
    .field = fflattrim,
    .target = Target::Line,
    .remembers = true,
    .consequences = showLineAgain,
    .then = Then::Reprice | Then::Reword | Then::ShowPriceAgain,
    .init = initFlatTrim,
    .change = pickFlatTrim,
};

const OptionControl lstfcables{
    .field = fcables,
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .then = Then::Reprice | Then::Reword,
    .leave = applyValue,
};

const OptionControl lstdfbrickclr{
    .field = fbrickclr,
    .choices = brickMoulds,
    .showsCodes = false,
    .whenBatched = WhenBatched::Allow,
    .then = Then::ShowPrice | Then::Reword,
    .show = showStoredOrFirst,
    .focus = buildAndShow,
    .leave = applyValue,
    // Its focus builds the rows again and no more: the options window stays where the user had it.
    .dropsOnFocus = false,
    .scroll = PageScroll::Never,
};

const OptionControl lstdfbayjamb{
    .field = fbayjamb,
    .target = Target::Line,
    .choices = jambWidths,
    .showsCodes = false,
    .whenBatched = WhenBatched::Allow,
    .then = Then::ShowPrice | Then::Reword,
    .show = [](Prompt& list) { list.selectAt(list.line()[fbayjamb] == 6.09 ? 1 : 0); },
    .leave = applyValue,
};

}  // namespace rvde
