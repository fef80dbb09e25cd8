/*
 * Lets the user set the overall thickness of an IGU, by picking a row in lstfgloa or typing a size
 * in txtfgloa. Both routes skip a value equal to the stored one, run a new value past the rules
 * for the unit, and end in storeThickness, which writes the line before it refreshes the control,
 * the sizes and the price. A refusal still stores something: usually 3/4 inch, after a message.
 * Building the list can itself change the line, since thicknessChoices may drop the third pane or
 * raise the thickness of a triple unit.
 */
#include <algorithm>

#include "geometry/typed_size.h"
#include "option_controls/glass/glass_controls.h"
#include "option_controls/glass/glass_rules.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_state.h"

namespace rvde {
namespace {

using namespace glass;

constexpr Decimal kThinnest = 0.4375;
constexpr Decimal kUsual = 0.75;

// Matches any package name that contains P1N, but only for glass that is sold alone.
bool isValtisUnit(const Row& line) {
  return isSoldAlone(line) && contains(line[fpackname], "P1N");
}

Decimal usualAfterRefusal(const Prompt& prompt, std::string reason) {
  prompt.session().prompts().tell("IGU Overall Restriction", std::move(reason), Icon::Stop);
  // The caller stores this value, so a refused entry replaces the earlier thickness too.
  return kUsual;
}

/// The thinnest unit has room only for the thinnest panes.
Decimal fittedToPanes(const Prompt& prompt, Decimal thickness) {
  // Only 7/16 is tied to a strength: 0.4375 with strength 30 becomes 0.75, while 0.5 passes with
  // any strength.
  if (thickness != kThinnest || prompt.line()[fglstr] == "22") return thickness;
  return usualAfterRefusal(
      prompt,
      "A 7/16\" overall must have a glass thickness of 2.2m.\r\r"
      "Change the glass thickness to 2.2 and then enter 7/16 (.4375) as the IGU overall size.");
}

void storeThickness(Prompt& prompt, Decimal thickness) {
  Row& line = prompt.line();
  line.set(fgloa1, thickness);
  // With a single glass the second thickness is left as it was.
  if (line[fglass] > 1) line.set(fgloa2, thickness);
  // Shown after the line is set, because the stored value may differ from the one that the user
  // entered.
  prompt.control().show(prompt);
  prompt.form().refreshmfsizesonly();
  prompt.form().reprice();
}

// The list of an IGU.

ChoiceList thicknessesFrom(Decimal least) {
  ChoiceList all{{"7/16", ".4375"},   {"1/2", ".5000"},   {"5/8", ".6250"}, {"11/16", ".6875"},
                 {"3/4", ".7500"},    {"13/16", ".8125"}, {"7/8", ".8750"}, {"1", "1.0000"},
                 {"1-1/8", "1.1250"}, {"1-1/4", "1.25"}};
  // A row equal to the minimum stays: 0.875 leaves 7/8, 1, 1-1/8 and 1-1/4, and 0 leaves the whole
  // list.
  std::erase_if(all, [least](const Choice& row) { return val(row.code) < least; });
  return all;
}

/// Nothing for panes so strong that three do not fit any unit.
std::optional<Decimal> leastForThreePanes(const Row& line) {
  const Decimal ofLite = val(line[fglstr1]);
  // The line's strength stands in when the first lite has no positive one. Each limit below is
  // exclusive, so strength 30 needs 0.875 and strength 57 gets no thickness.
  const Decimal strength = ofLite > 0 ? ofLite : val(line[fglstr]);
  if (strength < 30) return 0.8125;
  if (strength < 39) return 0.875;
  if (strength < 47) return 1;
  if (strength < 57) return 1.125;
  return std::nullopt;
}

void dropThirdPane(const Prompt& list) {
  list.session().prompts().tell(
      "Triple Glaze IGU",
      "The size and glass strength required to build this IGU prevents it from being available as a Triple "
      "Glaze unit.\r\rThis IGU will be changed to a dual glaze IGU. Double check the IGU Overall to make "
      "sure "
      "it is correct.\r\rPlease contact the Quellmont Window Company for additional information.");
  Row& line = list.line();
  line.set(fig_lites, 0);
  line.setBlank(fglovride1);
  // Must follow the two changes above, so that the panes are worked out for a unit that is no
  // longer triple.
  configurePanes(list, line);
  if (Prompt* upgrade = list.page().find(kUpgrade)) upgrade->selectAt(0);
}

ChoiceList thicknessChoices(Prompt& list) {
  Row& line = list.line();
  const bool unrestricted = list.order().state().goverrideminimumrestrictions;
  // A minimum applies only to a triple IGU without the override; other lines get every row and are
  // not changed here.
  if (unrestricted || !isIgu(line) || line[fig_lites] != kTriplePanes) return thicknessesFrom(0);

  const std::optional<Decimal> least = leastForThreePanes(line);
  if (!least) {
    dropThirdPane(list);
  } else if (line[fgloa1] < *least) {
    // "Tripe" is the wording that dealers know.
    list.session().prompts().tell(
        "Triple Glaze IGU",
        "The minimum \"Tripe Glaze\" IGU overall thickness for this IGU is " + trimmedStr(*least, 7, 4));
    // Raises but never lowers: at strength 30 a stored 0.75 becomes 0.875, and a stored 1 stays.
    line.set(fgloa1, *least);
  }
  // After the third pane is dropped there is no minimum, so the full list comes back.
  return thicknessesFrom(least.value_or(0));
}

void selectThickness(Prompt& list) {
  // Compares numbers, not text, so the code ".5000" matches a stored 0.5. A thickness without a
  // row gives the index just past the last one.
  const auto found =
      std::ranges::find(list.choices, list.line()[fgloa1], [](const Choice& row) { return val(row.code); });
  list.selectAt(static_cast<int>(found - list.choices.begin()));
}

void takeChosenThickness(Prompt& list) {
  const Decimal chosen = val(list.value());
  const Decimal stored = list.line()[fgloa1];
  if (chosen == stored) return;
  // A Valtis unit keeps its stored thickness; storing it again makes the list show it in place of
  // the refused choice.
  storeThickness(list, isValtisUnit(list.line()) ? stored : fittedToPanes(list, chosen));
}

/// The list acts only when it is left, since typing "7/8" passes 7/16 on the way.
void leaveThickness(Prompt& list) {
  if (!list.isEnabled() || refusedWhenBatched(list)) return;
  if (list.chosen() != nullptr) return takeChosenThickness(list);
  list.session().prompts().tell("Overall Thickness",
                                "You must select the IGU Overall Thickness before proceding.");
  list.form().focusOn(list);
}

// The box of other glass.

void showThickness(Prompt& box) {
  showSize(box, box.line()[fgloa1]);
  // Turns "0.75" into ".75". A text of nothing but blanks and zeros is erased whole.
  box.text.erase(0, box.text.find_first_not_of(" 0"));
}

Decimal buildableThickness(const Prompt& box, Decimal typed) {
  // Comes first, so the limits of 7/16 and 1 inch below do not apply to a Valtis unit.
  if (isValtisUnit(box.line())) return heldToValtisMinimum(box.session(), box.line(), typed);
  const std::string reset =
      "\r\rThe overall is being reset to the default of 3/4 inch. Contact the Quellmont Window Company for "
      "possible manufacturing alternatives.";
  if (typed < kThinnest) {
    return usualAfterRefusal(
        box,
        "The Igu Overall cannot be less then 7/16 inch. (If you choose 7/16 then the glass "
        "thickness must also be 2.2m)" +
            reset);
  }
  if (typed > 1) return usualAfterRefusal(box, "The Igu Overall cannot be greater then 1 inch." + reset);
  return fittedToPanes(box, typed);
}

/// An unreadable entry counts as too thin.
void takeTypedThickness(Prompt& box) {
  const TypedSize typed = comconvertnumbers(box.session(), box.line(), box.text);
  if (typed.size == box.line()[fgloa1]) return;
  // A call-out or a batched order stores nothing, and the box goes back to the stored thickness.
  if (typed.callOut || box.form().isBatched()) return showThickness(box);
  storeThickness(box, buildableThickness(box, typed.size.value_or(0)));
}

}  // namespace

// Until the list is left, the line keeps its old thickness even if another row is showing.
const OptionControl lstfgloa{
    .choices = thicknessChoices,
    .show = selectThickness,
    .change = [](Prompt&) {},
    .leave = leaveThickness,
    .dropsOnFocus = false,
    .arrowsMoveFocus = false,
    .scroll = PageScroll::Never,
};

const OptionControl txtfgloa{
    .kind = PromptKind::TextBox, .show = showThickness, .change = takeTypedThickness};

}  // namespace rvde
