/*
 * Builds the small dialogs as local forms, runs them and hands back what was typed or pressed, if
 * anything. The handlers refer to locals and the answer is read once run returns, so a form must
 * not outlive its function. The message with buttons goes through more steps: its box measures the
 * texts with its own label, measureButtonMessage turns the numbers into rectangles without
 * touching a form, and the constructor places the parts by them. Button places count from 0
 * throughout; only the answer counts from 1.
 */
#include "widgets/small_dialogs.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

const char* pictureOfIcon(std::string_view icon) {
  switch (upper(charAt(icon, 1))) {
    case 'Q':
      return "question.png";
    case 'S':
      return "stop.png";
    case 'C':
      return "caution.png";
    default:
      return "information.png";
  }
}

/// The folder of the message signs: "PicsandLogos" in the part of the data directory before its first
/// "DATA\", in any case.
std::filesystem::path signsFolder(const Session& session) {
  return inAnyCase(session.installation().paths().beforeFirstDataBackslash(session.gdatadir()) /
                   "PicsandLogos");
}

/// A longer message gets a wider box, so that it does not grow into a tower.
int widthForLine(int widestLine) {
  constexpr std::pair<int, int> kWidthsBelow[] = {{200, 200},  {400, 250},  {700, 300},
                                                  {1400, 350}, {2100, 400}, {3500, 450}};
  // The limits are exclusive and must ascend, as the first match wins: a widest line of 399 gives
  // 250, and one of 400 gives 300.
  for (const auto& [limit, width] : kWidthsBelow) {
    if (widestLine < limit) return width;
  }
  return 500;
}

ButtonMessageMeasures::Area messageArea(const ButtonMessageParts& parts) {
  constexpr int kTop = 40;
  if (parts.lineWidths.empty()) return {.top = kTop};
  const int widest = std::max(100, *std::ranges::max_element(parts.lineWidths));
  const int width = widthForLine(widest);
  int lines = static_cast<int>(parts.lineWidths.size());
  // Estimates the wrapping: a widest line of 900 gives a box of 350, and 900 / 350 = 2 lines are
  // added to its own, three in all.
  for (const int line : parts.lineWidths) {
    if (line > width) lines += line / width;
  }
  return {.top = kTop, .width = width, .height = lines * (parts.letterHeight + 2) + 16};
}

constexpr int kButtonsInRow = 4;
constexpr int kButtonGap = 12;

// Keeps the original places: of {0, 2, 5} row 0 gets {0, 2} and row 1 gets {5}, so a place left
// out makes no hole in its row.
std::vector<int> rowOf(const std::vector<int>& places, int row) {
  std::vector<int> inRow;
  for (const int place : places) {
    if (place / kButtonsInRow == row) inRow.push_back(place);
  }
  return inRow;
}

// Gaps lie only between buttons: three of 150 take 450 + 24 = 474. An empty row must give 0, as
// the formula would make it -12.
int rowWidth(const std::vector<int>& row, int buttonWidth) {
  const int count = static_cast<int>(row.size());
  return count == 0 ? 0 : count * buttonWidth + (count - 1) * kButtonGap;
}

/// The masked code box, whose text is the answer however the prompt is left.
class CodePrompt : public Form {
 public:
  explicit CodePrompt(std::string caption) : Form(std::move(caption)) {
    setSize(380);
    staysOnTop();
    code.password();
  }

  // The text is taken before the form closes, so that ask can return it after run.
  void finish() {
    typed_ = code.text();
    close();
  }

  std::string ask() {
    run();
    return typed_;
  }

  TextBox code;

 private:
  std::string typed_;
};

// The type of the start value picks the box. The panel that makes it keeps it, so the reference
// lasts only as long as the panel.
Input& makeBoxFor(Panel& owner, const ValueRequest& request) {
  if (request.start.type() == Value::Type::Number) {
    // For a number the length means decimals, capped at what a Decimal can hold.
    NumberBox& box = owner.make<NumberBox>(std::min(request.length, Decimal::kDecimals));
    return request.format.empty() ? box : box.mask(request.format);
  }
  if (request.start.type() != Value::Type::Text) return owner.make<YesNoBox>();
  TextBox& box = owner.make<TextBox>().maxLength(request.length);
  // Checked before the masks, as a lone "!" stands for capitals here and is not passed on as a
  // picture.
  if (request.format == "!") return box.upperCase();
  return request.format.empty() ? box : box.mask(request.format);
}

/// Placed to the pixel, as its measures say: the icon in the band at its left, the message beside it, and
/// the buttons in one or two centred rows below.
class ButtonMessageBox : public Form {
 public:
  ButtonMessageBox(const Session& session, const ButtonMessage& message)
      : Form(session.caption(message.caption), Placement::OwnWindow) {
    text_.setText(message.text);
    text_.wraps().align(Align::Left);
    icon_.named("sign").file(signsFolder(session) / pictureOfIcon(message.icon)).size(kIconSide, kIconSide);
    const ButtonMessageMeasures measures = measureButtonMessage(partsOf(message));
    std::vector<Element> places{At{(100 - kIconSide) / 2, measures.message.top, kIconSide, kIconSide, icon_}};
    const auto& [left, top, width, height] = measures.message;
    places.push_back(At{left, top, width, height, text_});
    for (const auto& [index, area] : measures.buttons) {
      Button& button = body().make<Button>(trim(message.buttons[index])).onRun([this, index] {
        // From 1, so that 0 is left to mean that no button was pressed.
        pressed_ = index + 1;
        close();
      });
      places.push_back(At{area.left, area.top, area.width, area.height, button});
    }
    layOut(Placed{measures.width, measures.height, std::move(places)});
    closeOnEscape();
    withoutTitleBar();
    staysOnTop();
    centredOnScreen();
  }

  int ask() {
    run();
    return pressed_;
  }

 private:
  static constexpr int kIconSide = 48;

  /// Measured in the message's own letters; the buttons are as wide as the widest caption and 100 more.
  ButtonMessageParts partsOf(const ButtonMessage& message) const {
    ButtonMessageParts parts{
        .letterHeight = text_.letterHeight(), .iconWidth = kIconSide, .buttonHeight = 30};
    if (!message.text.empty()) {
      // A carriage return and line feed are one break.
      for (const std::string& line : split(message.text, '\r'))
        parts.lineWidths.push_back(text_.widthOf(line.starts_with('\n') ? line.substr(1) : line));
    }
    int widestCaption = 0;
    for (int place = 0; place < std::min<int>(message.buttons.size(), 2 * kButtonsInRow); ++place) {
      if (message.buttons[place].empty()) continue;
      // The place is kept, not renumbered: with captions "Yes", "" and "No" the buttons have
      // places 0 and 2 and answer 1 and 3.
      parts.buttonPlaces.push_back(place);
      widestCaption = std::max(widestCaption, text_.widthOf(trim(message.buttons[place])));
    }
    parts.buttonWidth = widestCaption + 100;
    return parts;
  }

  Picture icon_;
  Label text_;
  int pressed_ = 0;
};

}  // namespace

std::string fastpass(const Session& session) {
  CodePrompt prompt(session.caption("Key Code"));
  Button enter("Enter");
  prompt.layOut(Column{Fields{{"Enter Key Code:", prompt.code}}, Buttons{enter}});
  // The one button serves as default and as cancel, so both ways out answer the text typed so far.
  enter.byDefault().cancels().onRun([&] { prompt.finish(); });
  return prompt.ask();
}

std::string qpass(const Session& session) {
  CodePrompt prompt(session.caption("Passcode"));
  prompt.withHalfHeightTitleBar();
  prompt.layOut(Fields{{"Enter Passcode:", prompt.code}});
  for (const Key key : {Key::Enter, Key::Tab}) prompt.key(key, [&] { prompt.finish(); });
  return prompt.ask();
}

std::optional<Value> comget1data(const Session& session, const ValueRequest& request) {
  Form form(session.caption(request.title));
  Input& box = makeBoxFor(form.body(), request);
  Button ok("Ok");
  Button cancel("Cancel");
  form.setSize(380);
  form.staysOnTop();
  // It is left by Ok or Cancel alone.
  form.withoutCloseBox();
  form.layOut(Column{box, Hint{"comget1data"}, Buttons{ok, cancel}});
  box.setValue(request.start);
  ok.byDefault().onRun([&] { form.accept(); });
  cancel.cancels().visible(request.cancel == ValueRequest::Cancel::Offered).onRun([&] { form.close(); });
  // Ok accepts and Cancel only closes, which is how run's result tells a value from none.
  return form.run() ? std::optional(box.value()) : std::nullopt;
}

void comshowformulahelp(const Session& session, std::string_view helpText, std::string_view caption) {
  Form form(session.caption(caption.empty() ? " Help with Formula Strings" : caption));
  MemoBox text;
  text.readOnly().named("help").setText(helpText);
  form.setSize(760, 560);
  form.staysOnTop();
  form.layOut(Column{text});
  form.closeOnEscape();
  form.run();
}

void commessageeditbox(const Session& session, std::string_view text) {
  Form form(session.caption("System Message"));
  MemoBox message;
  Button ok("Ok");
  // Without scroll bars the lines wrap, so a long file name or address still shows whole.
  message.readOnly().scrollBars(false).named("message").setText(text);
  form.setSize(600, 340);
  form.staysOnTop();
  form.layOut(Column{message, Buttons{ok}});
  ok.byDefault().cancels().onRun([&] { form.close(); });
  form.run();
}

int exmsgbox(const Session& session, const ButtonMessage& message) {
  return ButtonMessageBox(session, message).ask();
}

// Example: a message 200 wide and 32 high, an icon of 48 and two buttons of 150 by 30. The row
// takes 312, so the width is max(336, 273) = 336; the buttons start at 12 and 174, at 40 + 32 + 24
// = 96 from the top, and the height is 96 + 30 + 12 = 138.
ButtonMessageMeasures measureButtonMessage(const ButtonMessageParts& parts) {
  ButtonMessageMeasures measures{.message = messageArea(parts)};
  const ButtonMessageMeasures::Area& message = measures.message;
  const std::vector<int> rows[] = {rowOf(parts.buttonPlaces, 0), rowOf(parts.buttonPlaces, 1)};
  // The 36 is made of the 24 above the first row and a gap of 12 between the rows.
  const int rowTops[] = {message.top + message.height + 24,
                         message.top + message.height + parts.buttonHeight + 36};
  const int widerRow = std::max(rowWidth(rows[0], parts.buttonWidth), rowWidth(rows[1], parts.buttonWidth));
  measures.width = std::max(widerRow + 24, 25 + parts.iconWidth + message.width);
  // Centred in what lies right of the 100 wide icon band: a box of 336 and a message of 200 give
  // 118 - 100 + 100 = 118.
  measures.message.left = (measures.width - 100) / 2 - message.width / 2 + 100;
  measures.height = 12;
  for (int row = 0; row < 2; ++row) {
    const int start = measures.width / 2 - rowWidth(rows[row], parts.buttonWidth) / 2;
    int step = 0;
    for (const int place : rows[row]) {
      // Settles: the buttons of a row stand a gap of 12 apart, as the row's width that centres them counts.
      const int left = start + step++ * (parts.buttonWidth + kButtonGap);
      measures.buttons.emplace_back(
          place, ButtonMessageMeasures::Area{left, rowTops[row], parts.buttonWidth, parts.buttonHeight});
      measures.height = rowTops[row] + parts.buttonHeight + 12;
    }
  }
  return measures;
}

}  // namespace rvde
