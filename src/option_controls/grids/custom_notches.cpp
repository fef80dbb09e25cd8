/*
 * Lets the user place each grid bar of an IGU by typing its distance from the glass edge, one text
 * box to a bar. The unit's fgnotch memo keeps the positions, and the boxes are a working copy: Put
 * writes the boxes to the memo, and Get writes the memo to the boxes. igucustomgridnotch only fits
 * the boxes to the bar counts and fills in no positions, so a caller that changes a count needs
 * Put before it and Get after it.
 */
#include "option_controls/grids/custom_notches.h"

#include <fmt/core.h>

#include "geometry/grid_notches.h"
#include "geometry/typed_size.h"
#include "option_controls/grids/grid_placement.h"
#include "option_controls/grids/grid_prompts.h"
#include "option_controls/line_workspace.h"
#include "option_controls/option_control.h"
#include "option_controls/size_box.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

/// Each direction has a column of its own under the bar counts, bar 1 at the top: the vertical one on the
/// left. Glass alone has one lite: they follow its bar counts.
struct Direction {
  /// In the names of its prompts and at the start of its line in the memo.
  char letter;
  /// Of the pair of columns on the page.
  int column;
  // Names the field and not a number, so the count is read from the row at each use.
  IntegerField bars;
  std::string_view heading;
  std::string_view sense;
  // Closes the message that refuses a position out of order.
  std::string_view rule;

  // Vertical bar 2 is "optVnotch2". Boxes are found, removed and matched to their direction by
  // this name, so it must be built here alone.
  std::string boxName(int bar) const { return fmt::format("opt{}notch{}", letter, bar); }
  std::string labelName(int number) const { return fmt::format("lbl{}notch{}", letter, number); }
};

constexpr Direction kVertical{
    'V',
    1,
    fvergrid1,
    "Ver. Bars",
    "Left to Right",
    "Grid Notches for Verticle Grid Bars start at the left side of the IGU and move "
    "across towards the right side."};
constexpr Direction kHorizontal{'H',
                                2,
                                fhorgrid1,
                                "Hor. Bars",
                                "Top to Bottom",
                                "Grid Notches for Horizontal Grid Bars start at the top of the IGU and move "
                                "down towards the bottom."};

constexpr std::string_view kHelp =
    "Custom-measured grids have no setback. System-measured grids include a setback of 1/2\" on all sides of "
    "the IGU, for the snap bead.\r\n\r\n"
    "VERTICAL BARS\r\n"
    "Measure from the left edge of the glass to the center line of each bar. For glass that is 40\" wide, "
    "with two bars 10\" from the edges, enter 10.0000 and 30.0000.\r\n\r\n"
    "HORIZONTAL BARS\r\n"
    "Measure from the top edge of the glass to the center line of each bar. For glass that is 40\" high, "
    "with two bars 10\" from the edges, enter 10.0000 and 30.0000.\r\n\r\n"
    "A position that is left blank leaves that bar out.\r\n\r\n"
    "A position that is larger than the glass puts the bar outside the picture of the unit. If you see that, "
    "check your entry.\r\n\r\n"
    "If you switch back to System Measure, the positions that you have entered are lost.";

const OptionControl cmdhelpbutton{
    .kind = PromptKind::Button,
    .change = [](Prompt& help) { comshowformulahelp(help.session(), kHelp, "IGU Custom Grid Dimensions"); },
};

/// Of a box whose entry has been accepted.
Decimal positionIn(const Prompt& box) {
  // A box without a readable size counts as 0.
  return comconvertnumbers(box.session(), box.line(), box.text, SizeForm::DecimalInches, EntryMode::Keep)
      .size.value_or(0);
}

/// A position is a measure taken off the glass, which need not be how the user writes sizes.
void updategridnotch(Prompt& box) {
  const std::optional<Decimal> position = typedSize(box, EntryMode::Keep);
  // An unreadable or negative entry gives way to the text from before the edit, and nothing is
  // stored. Zero is let through.
  if (!position || *position < 0) {
    box.text = box.valueAtFocus();
    return;
  }

  // A box carries only its bar number, so its direction comes from comparing its name with that of
  // the vertical box of the same number.
  const Direction& direction = box.name() == kVertical.boxName(box.index()) ? kVertical : kHorizontal;
  // For bar 1 this looks for number 0, which is never placed, so the first bar has nothing to be
  // compared with.
  const Prompt* previous = box.page().find(direction.boxName(box.index() - 1));
  // Positions must rise: after 10 another 10 is refused and 10.5 is taken. A blank previous box
  // reads as 0 and blocks no positive entry, and an entry of 0 skips the test.
  if (previous != nullptr && *position > 0 && positionIn(*previous) >= *position) {
    box.session().prompts().tell(
        "Grid Notch Values",
        fmt::format("This Grid Notch value must be greater than the previous Grid Notch Value.\r\r{}",
                    direction.rule));
    box.text.clear();
    // Leaves before Put, so the memo still holds the last accepted positions.
    return box.keepFocus();
  }
  comcustomgridnotch(box.page(), NotchAction::Put);
  // Reading the memo back shows each position in the form that showSize gives, whatever way it was
  // typed.
  comcustomgridnotch(box.page(), NotchAction::Get);
  // Settles: a notch's own rule draws the unit before the option text is rebuilt, ahead of the usual order of
  // a change, which draws last.
  box.form().drawWindow();
  followUp(box, Then::Reword);
}

const OptionControl txtgridnotch{
    .kind = PromptKind::TextBox,
    .whenBatched = WhenBatched::ShowAsAtFocus,
    .refusalKeepsFocus = false,
    .update = updategridnotch,
    .scroll = PageScroll::Lists,
};

void removeBoxesAfter(OptionPage& page, const Direction& direction, int lastBar) {
  // Stops at the first missing number, so it relies on boxes being numbered without gaps.
  for (int bar = lastBar + 1; page.has(direction.boxName(bar)); ++bar) page.remove({direction.boxName(bar)});
}

void keepHeading(PromptRun& run, const Direction& direction) {
  run.keepLabel(direction.labelName(1), direction.heading, Place::NewLine).look.column = direction.column;
  run.keepLabel(direction.labelName(2), direction.sense, Place::NewLine).look.column = direction.column;
}

void keepBoxes(OptionPage& page, PromptRun& run, const Direction& direction) {
  const int bars = page.row()[direction.bars];
  for (int bar = 1; bar <= bars; ++bar) {
    run.keep(direction.boxName(bar), txtgridnotch,
             {.place = Place::NewLine,
              .width = 7,
              .tooltip = fmt::format("Bar {}", bar),
              .column = direction.column});
  }
  // When the count falls from 3 to 1, this takes away boxes 2 and 3, which the loop above no
  // longer reaches.
  removeBoxesAfter(page, direction, bars);
}

std::string memoLineOf(const OptionPage& page, const Direction& direction) {
  const int bars = page.row()[direction.bars];
  std::string positions;
  for (int bar = 1; bar <= bars; ++bar) {
    const Prompt* box = page.find(direction.boxName(bar));
    // Positions 10 and 30 are joined by one semicolon, with none after the last bar. Just after a
    // count rises from 2 to 3, bar 3 has no box yet, so the line holds two positions and ends in a
    // semicolon.
    if (box != nullptr) positions += trimmedStr(positionIn(*box), 10, 4) + (bar < bars ? ";" : "");
  }
  // Without positions there is no line at all, not even the letter.
  return positions.empty() ? "" : fmt::format("{}={}\r", direction.letter, positions);
}

void showPositions(const OptionPage& page, const Direction& direction, std::string_view memoLine) {
  // A direction that is absent from the memo leaves its boxes as they are.
  if (memoLine.empty()) return;
  int bar = 0;
  // The place in the line is the bar number, so the second position goes to box 2. Positions
  // beyond the last box are passed over.
  for (const std::string& position : split(textAfter(memoLine, "="), ';')) {
    if (Prompt* box = page.find(direction.boxName(++bar))) showSize(*box, val(position));
  }
}

}  // namespace

void igucustomgridnotch(OptionPage& page) {
  if (!hasCustomMeasure(page.row())) return removeNotchBoxes(page);
  // The boxes are placed from this spinner onward, so the bar counts must be on the page first.
  if (!page.has("optBarsAcross1")) return;

  PromptRun run(page, "optBarsAcross1");
  run.keep("optHelpButton", cmdhelpbutton,
           {.place = Place::NewLine, .caption = "?", .width = 2, .tabStop = false});
  keepHeading(run, kVertical);
  keepBoxes(page, run, kVertical);
  keepHeading(run, kHorizontal);
  keepBoxes(page, run, kHorizontal);
}

void removeNotchBoxes(OptionPage& page) {
  page.remove({"optHelpButton"});
  for (const Direction& direction : {kVertical, kHorizontal}) {
    page.remove({direction.labelName(1), direction.labelName(2)});
    // Counting from 0 removes every box from bar 1 up without reading the bar count, which may
    // have changed since they were placed.
    removeBoxesAfter(page, direction, 0);
  }
}

void comcustomgridnotch(OptionPage& page, NotchAction action) {
  Row& unit = page.row();
  if (action == NotchAction::Put) {
    // Replaces the whole memo, both directions at once. With no boxes on the page this stores an
    // empty text, so Put must run while the boxes still stand.
    unit.set(fgnotch, memoLineOf(page, kVertical) + memoLineOf(page, kHorizontal));
  } else if (unit[fgnotch].size() > 4) {
    // A memo of four characters or fewer does not get here, and the boxes keep their text.
    const GridNotches stored = customNotchesOf(unit);
    showPositions(page, kVertical, stored.vertical);
    showPositions(page, kHorizontal, stored.horizontal);
  }
}

}  // namespace rvde
