/*
 * Shows the line in hand as a drawing, a header, a location, a model description and an option
 * summary. Each refresh reads the workspace anew and keeps no copy of the line, so a caller has to
 * refresh after changing it. `shownRows` picks the record for the drawing, header, model and
 * summary, while the colours, location and glass warning come from the line itself. The background
 * lives with the session, and `styleOf` reads it for every drawing.
 */
#include "line_form/drawing_panel.h"

#include "drawing/drawing_captions.h"
#include "drawing/window_drawing.h"
#include "option_text/option_text.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using namespace forms;

/// The side of the drawing, which also sets how far the grid bars keep off the frame and sash lines.
constexpr int kDrawingPixels = 163;

constexpr Colour kCaptionColour{0, 0, 255};
constexpr Colour kInvalidGlassColour{255, 0, 128};
constexpr Colour kFocusedOptionText{217, 232, 255};

/// The values of `gshowoptiontextoption`. Any other leaves the text as it is.
constexpr int kShortOptionText = 1;
// The numbers are the preference's own values, so they can't be renumbered here alone.
constexpr int kLongOptionText = 2;

// The default colours serve the empty drawing, which has no line to take any from.
DrawingStyle styleOf(const Session& session, DrawingColours colours = {}) {
  return DrawingStyle::onScreen(colours, drawingBackground(session), kDrawingPixels);
}

}  // namespace

// Keeps a reference to the workspace, which must outlive the panel and already have its session,
// since `clearLine` at the end reads the background from it.
DrawingPanel::DrawingPanel(LineWorkspace& workspace, Action toLineList)
    : workspace_(workspace), toLineList_(std::move(toLineList)), optionKey_("[F1]") {
  header_.named("lblHeaderText").bold();
  location_.named("lblLocationText");
  model_.named("lblModelDescription").wraps().colour(kCaptionColour);
  canvas_.named("ovekCAD").square(kDrawingPixels).onDoubleClick([this] { chooseBackground(); });
  canvas_.tooltip("Seen from outside. Double-click to choose the background.");
  optionKey_.link().onClick([this] { focusOptionText(); });
  optionText_.named("edtOptionText").readOnly().background(kWhite);
  optionText_.onFocusGained([this] { optionText_.background(kFocusedOptionText); });
  optionText_.onFocusLost([this] { optionText_.background(kWhite); });
  optionText_.onKey([this](KeyStroke stroke) { return leaveOptionText(stroke); });

  layOut(Group{"", Column{
                       header_,
                       Across{
                           Width{kDrawingPixels, Column{canvas_, location_, model_, Space{}}},
                           Column{Across{Space{}, optionKey_}, optionText_},
                       },
                   }});
  clearLine();
}

void DrawingPanel::drawWindow() {
  const Session& session = workspace_.session();
  // Leaves before the line's colours or the order's models are looked up, as an accessory needs
  // neither.
  if (workspace_.onAccessory()) return canvas_.setDrawing(emptyDrawing(styleOf(session)));
  const DrawingStyle style = styleOf(session, setvekcadcolors(workspace_.line()));
  const OpenOrder& order = workspace_.order();
  std::optional<Drawing> picture =
      redrawWindow(order.tables(), shownRows(), style, order.group<ModelFilter>());
  if (picture) canvas_.setDrawing(std::move(*picture));
}

void DrawingPanel::displaycadheadertext() {
  header_.setText(drawingHeader(workspace_.session(), shownRows()));
}

void DrawingPanel::updatemodeltext() {
  if (workspace_.onAccessory()) {
    location_.setText("");
    model_.setText("");
    return;
  }
  const Session& session = workspace_.session();
  const Row& line = workspace_.line();
  // The plant test comes first, so elsewhere the glass is not checked at all.
  const bool invalid =
      session.database().gplantdatabase && hasInvalidGlass(workspace_.order().tables(), line);
  location_.setText(invalid ? "INVALID GLASS" : trim(line[flocation]));
  // Colour and italics are set on each call, in both cases; otherwise the look of a warning would
  // stay on the next line's location.
  location_.colour(invalid ? kInvalidGlassColour : kCaptionColour).italic(invalid);
  model_.setText(modelDescription(session, shownRows().unit));
}

// A mode of 1 writes the short text and 2 the long one. With any other, such as 0, the box keeps
// its text, but the ratings are still refreshed.
void DrawingPanel::showoptiontext() {
  const int mode = workspace_.session().preferences().gshowoptiontextoption;
  if (mode == kShortOptionText) optionText_.setText(comoewinopts(workspace_.order(), shownRows()));
  if (mode == kLongOptionText) optionText_.setText(comoewinoptl(workspace_.order(), shownRows()));
  workspace_.refreshRatings();
}

void DrawingPanel::showLine() {
  drawWindow();
  displaycadheadertext();
  updatemodeltext();
  showoptiontext();
}

// Needs only the session, not a line, so it can run while the panel is being built.
void DrawingPanel::clearLine() {
  canvas_.setDrawing(emptyDrawing(styleOf(workspace_.session())));
  for (Label* label : {&header_, &location_, &model_}) label->setText("");
  optionText_.setText("");
}

void DrawingPanel::focusOptionText() {
  optionText_.enter();
}

// On the line page the result is made from the line alone; on another page it is that page's own
// line and unit. Drawing, header and texts all go through here, so they agree on what they
// describe.
LineUnit DrawingPanel::shownRows() const {
  const OptionPage& page = workspace_.activePage();
  return page.isLinePage() ? LineUnit(workspace_.line()) : page.lineUnit();
}

void DrawingPanel::chooseBackground() {
  const Session& session = workspace_.session();
  const std::optional<int> chosen = session.prompts().chooseColour(drawingBackground(session).number());
  // No colour chosen leaves both the picture and the stored background as they were.
  if (!chosen) return;
  // Recolours the picture already on the canvas instead of drawing the window again, so this works
  // for an empty picture too. Storing the colour afterwards makes the next `drawWindow` or
  // `clearLine` use it.
  Drawing recoloured = canvas_.drawing();
  recoloured.background = Colour::fromNumber(*chosen);
  canvas_.setDrawing(std::move(recoloured));
  setDrawingBackground(session, Colour::fromNumber(*chosen));
}

// True tells that the key was used here, after the focus has been handed to the line list. Other
// keys give false and have no effect here.
bool DrawingPanel::leaveOptionText(KeyStroke stroke) {
  if (stroke != Key::Enter && stroke != Key::Tab) return false;
  toLineList_();
  return true;
}

}  // namespace rvde
