/*
 * Lays out read-only boxes for the sizes of the active page's record and for the order's totals,
 * and ties mouse clicks on their captions to explanations and reports. The constructor wires the
 * clicks once, and their actions read the active page when they run, so they follow a change of
 * page by themselves. The boxes do not: show() has to be called again to fill them from the
 * current page and order.
 */
#include "line_form/size_panel.h"

#include <fmt/core.h>

#include "documents/ui/print_run.h"
#include "line_form/line_commands.h"
#include "orders/order_amounts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/order_state.h"

namespace rvde {

using namespace forms;

namespace {

constexpr int kSizeWidth = 9;
constexpr int kSquareInchesToTheFoot = 144;

}  // namespace

SizePanel::SizeLine::SizeLine(const std::string& name) {
  // The boxes only display, so they are kept out of the tab order as well as closed to typing.
  for (TextBox* box : {&width, &height}) box->readOnly().tabStop(false).align(Align::Right).width(kSizeWidth);
  width.named(name + " Width");
  height.named(name + " Height");
}

// Leaves the caption out, since the layout places it separately: the first lite's caption shares
// its cell with the glass heading.
Element SizePanel::SizeLine::boxes() {
  return Across{width, "X", height, Space{}};
}

void SizePanel::SizeLine::show(const SizeReadout& size) {
  caption.setText(size.caption);
  width.setText(trim(size.width));
  height.setText(trim(size.height));
}

SizePanel::SizePanel(LineEditor& editor, EventRunner runEvent)
    : editor_(editor), runEvent_(std::move(runEvent)) {
  layOut(Group{"", Fields{
                       {frame_.caption, frame_.boxes()},
                       {Across{glassHeading_, Grow{lite1_.caption}}, lite1_.boxes()},
                       {lite2_.caption, lite2_.boxes()},
                       {screen_.caption, screen_.boxes()},
                       {totalCaption_, Across{total_, Space{}, ratingCaption_, rating_}},
                   }});
  total_.named("Total Quantity").readOnly().tabStop(false).width(5);
  rating_.named("Weighted U-Value").readOnly().tabStop(false).width(6);
  explainSizes();
  explainTotals();
}

void SizePanel::show() {
  const SizeReadouts sizes = sizeReadouts(editor_.session(), editor_.activePage().lineUnit());
  frame_.show(sizes.frame);
  glassHeading_.setText(sizes.glassHeading);
  // Must come before the loop below, which asks whether the heading is visible. With a heading the
  // lite captions are set to the right, without one to the left.
  glassHeading_.visible(!sizes.glassHeading.empty());
  for (SizeLine* lite : {&lite1_, &lite2_})
    lite->caption.align(glassHeading_.isVisible() ? Align::Right : Align::Left);
  lite1_.show(sizes.lite1);
  lite2_.show(sizes.lite2);
  SizeReadout screen = sizes.screen;
  // The readout for an accessory still carries its default caption, so the text now on the label
  // is put in its place before show() writes it back.
  if (sizes.keepsScreenCaption) screen.caption = screen_.caption.text();
  screen_.show(screen);
  total_.setNumber(editor_.order().state().gtotalwindows);
  rating_.setNumber(editor_.order().state().guvalweightedave);
}

void SizePanel::explainSizes() {
  // Wraps an action so that it runs only while a window is in hand. The test is made at the click
  // and not here, and the action is captured by value because the wrapper outlives this call.
  const auto ofWindow = [this](const Action& explain) {
    return [this, explain] {
      if (editor_.onWindow()) explain();
    };
  };
  frame_.caption.onRightClick(
      ofWindow([this] { tellArea("Overall:", record()[fhormfsize] * record()[fvermfsize]); }));
  // The glass areas are read from stored fields, whereas the overall and screen areas are
  // multiplied out from width and height.
  lite1_.caption.onRightClick(ofWindow([this] { tellArea(lite1_.caption.text(), record()[fglsqinch1]); }));
  lite2_.caption.onRightClick(ofWindow([this] { tellArea(lite2_.caption.text(), record()[fglsqinch2]); }));
  lite2_.caption.onDoubleClick(ofWindow([this] {
    editor_.session().prompts().notice(
        fmt::format("Sash Size: {} x {}", record()[fhorsash2].text(4), record()[fversash2].text(4)));
  }));
  screen_.caption.onRightClick(
      ofWindow([this] { tellArea(screen_.caption.text(), record()[fhorscrn] * record()[fverscrn]); }));
  // Not wrapped in ofWindow(), so it runs for whatever line is in hand, and it goes through the
  // runner that the constructor was given.
  screen_.caption.onDoubleClick([this] { runEvent_([this] { trackScreens(editor_); }); });
}

void SizePanel::explainTotals() {
  totalCaption_.onRightClick([this] { tellSquareFeet(editor_.order()); });
  rating_.tooltip("Hold the mouse cursor over \"Weighted Ave\" to see available options.");
  ratingCaption_.link().tooltip(
      "U-Value Weight Average for the Entire Order\rLeft Click to print the Detail Report\r"
      "Middle Click to Preview the Detail Report\rRight Click to see the total square feet for all windows");
  ratingCaption_.onClick([this] { weightednfrcdetail(editor_.order()); });
  ratingCaption_.onMiddleClick([this] { weightednfrcdetail(editor_.order(), DetailOutput::PreviewOnly); });
  ratingCaption_.onRightClick([this] { tellSquareFeet(editor_.order()); });
}

// Turns square inches into square feet: 36 x 48 is 1728, and 1728 / 144 gives 12. The caption
// passed in brings its own colon, so the format adds none.
void SizePanel::tellArea(std::string_view what, Decimal squareInches) const {
  const Decimal squareFeet = squareInches / kSquareInchesToTheFoot;
  editor_.session().prompts().waitWithNotice(fmt::format("{} {} SF", what, squareFeet.text(4)), 0);
}

}  // namespace rvde
