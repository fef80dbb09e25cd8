// The standard configurations, oak mullion and glass shelf of a bay or bow, and the height of its units.

#include "geometry/bay_configurations.h"
#include "geometry/size_chain.h"
#include "geometry/split_axis.h"
#include "geometry/ui/bay_dialog.h"
#include "option_controls/button_keys.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "option_controls/units/unit_controls.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/current_line.h"

namespace rvde {
namespace {

/// A standard bay without a jamb or an angle leaves the line its own.
void takeStandardBay(Prompt& button, const CurrentLine& chosen) {
  Row& line = button.line();
  line.set(fproject, chosen.gproject);
  if (chosen.gbayjamb > 0) line.set(fbayjamb, chosen.gbayjamb);
  if (chosen.gbaydegree > 0) line.set(fbaydegree, chosen.gbaydegree);
  line.set(fstandard, true);
  // The angle list keeps its own rows: an angle of the standard bay that the series does not make is shown
  // as the one that leaving the list stores.
  button.page().init({"optFproject", "optFbayjamb", "optFbaydegree"});
  button.form().reprice();
  // The focus stays on the button, and the option text must not go on telling of the bay as it was.
  button.form().showoptiontext();
}

void pickStandardBay(Prompt& button) {
  const Row& line = button.line();
  CurrentLine& current = button.order().currentLine();
  combayworks(button.order(), line, setbaygroup(line));
  if (current.gproject > 0) takeStandardBay(button, current);
  current.gproject = line[fproject];
  current.gbayjamb = line[fbayjamb];
  current.gbaydegree = line[fbaydegree];
}

/// Whether or not the shelf is taken. Only a standard bay has a shelf size.
void sizeShelf(Prompt& list) {
  Row& line = list.line();
  const ShelfSize shelf = line[fstandard] ? standardShelf(list.session(), line) : ShelfSize{};
  line.set(fhorshelf, shelf.width);
  line.set(fvershelf, shelf.depth);
  list.form().refreshmfsizesonly();
}

void startShelf(Prompt& list) {
  buildAndShow(list);
  sizeShelf(list);
}

void takeHeight(Prompt& box) {
  Row& unit = box.row();
  const std::optional<Decimal> inches = typedSize(box);
  if (!inches || *inches < 0) return showStoredSize(box);
  if (*inches == unit[fvermfsize]) return;
  if (refusedWhenBatched(box)) return box.keepFocus();

  setNetAndEntered(unit, fvermfsize, fversize, *inches);
  sizeUnit(box.session(), box.order().header(), box.lineUnit());
  box.form().reprice();
  box.form().refreshmfsizesonly();
}

}  // namespace

const OptionControl cmdstandardconfig{
    .kind = PromptKind::Button,
    .init = [](Prompt& button) { button.look.caption = "Standard Bay Configurations"; },
    .update = pickStandardBay,
    .leave = [](Prompt& button) { button.form().showoptiontext(); },
    .key = enterMovesOn,
    .scroll = PageScroll::BarCounts,
};

const OptionControl lstfocm{
    .field = focm,
    .target = Target::Line,
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .then = Then::Reprice | Then::Reword,
};

const OptionControl lstfshelf{
    .field = fshelf,
    .target = Target::Line,
    .choices = noOrYes,
    .whenBatched = WhenBatched::Allow,
    .remembers = true,
    .consequences = sizeShelf,
    .then = Then::Reprice | Then::Reword,
    .init = startShelf,
};

const OptionControl txtfvermfsize{
    .kind = PromptKind::TextBox,
    .field = fvermfsize,
    .show = showStoredSize,
    .change = takeHeight,
};

}  // namespace rvde
