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

/// A masked box, whose text is the answer however the prompt is left.
class CodePrompt : public Form {
 public:
  explicit CodePrompt(std::string caption) : Form(std::move(caption)) {
    setSize(380);
    code.password();
  }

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

Input& makeBoxFor(Panel& owner, const ValueRequest& request) {
  if (request.start.type() == Value::Type::Number) {
    NumberBox& box = owner.make<NumberBox>(std::min(request.length, Decimal::kDecimals));
    return request.format.empty() ? box : box.mask(request.format);
  }
  if (request.start.type() != Value::Type::Text) return owner.make<YesNoBox>();
  TextBox& box = owner.make<TextBox>().maxLength(request.length);
  if (request.format == "!") return box.upperCase();
  return request.format.empty() ? box : box.mask(request.format);
}

constexpr int kPixelsForLetter = 7;

int widthOfWidest(const std::vector<std::string>& texts) {
  size_t letters = 0;
  for (const std::string& text : texts) letters = std::max(letters, trim(text).size());
  return static_cast<int>(letters) * kPixelsForLetter;
}

/// A longer message gets a wider box, so that it does not grow into a tower. An empty one, which no caller
/// sends, keeps the narrowest width: the layout, not a sum of pixels, sizes the box.
int widthOfMessage(std::string_view text) {
  constexpr std::pair<int, int> kWidthsBelow[] = {{200, 200},  {400, 250},  {700, 300},
                                                  {1400, 350}, {2100, 400}, {3500, 450}};
  const int widestLine = widthOfWidest(split(text, '\r'));
  for (const auto& [limit, width] : kWidthsBelow) {
    if (widestLine < limit) return width;
  }
  return 500;
}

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

/// The box is laid out, not placed by the pixel: the message's width follows its widest line as above, and
/// the layout wraps it, centres the rows of buttons and fits the height.
class ButtonMessageBox : public Form {
 public:
  ButtonMessageBox(const Session& session, const ButtonMessage& message)
      : Form(session.caption(message.caption), Placement::OwnWindow), text_(message.text) {
    const std::filesystem::path pictures =
        session.installation().paths().beforeFirstDataBackslash(session.gdatadir()) / "PicsandLogos";
    icon_.file(inAnyCase(pictures / pictureOfIcon(message.icon)));
    layOut(Column{
        Centred{Across{icon_.size(48, 48), Width{widthOfMessage(message.text), text_.wraps()}}},
        buttonRow(message.buttons, 0),
        buttonRow(message.buttons, kButtonsInRow),
    });
    closeOnEscape();
    withoutTitleBar();
  }

  int ask() {
    run();
    return pressed_;
  }

 private:
  static constexpr int kButtonsInRow = 4;

  Element buttonRow(const std::vector<std::string>& captions, int first) {
    const int width = widthOfWidest(captions) + 100;
    std::vector<Element> row;
    for (int index = first; index < std::min<int>(first + kButtonsInRow, captions.size()); ++index) {
      if (captions[index].empty()) continue;
      row.push_back(Width{width, body().make<Button>(trim(captions[index])).onRun([this, index] {
                            pressed_ = index + 1;
                            close();
                          })});
    }
    return Centred{Across(row)};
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

std::optional<Value> comget1data(const ValueRequest& request) {
  Form form(request.title);
  Input& box = makeBoxFor(form.body(), request);
  Button ok("Ok");
  Button cancel("Cancel");
  form.setSize(380);
  // It is left by Ok or Cancel alone.
  form.withoutCloseBox();
  form.layOut(Column{box, Hint{"comget1data"}, Buttons{ok, cancel}});
  box.setValue(request.start);
  ok.byDefault().onRun([&] { form.accept(); });
  cancel.cancels().visible(request.cancel == ValueRequest::Cancel::Offered).onRun([&] { form.close(); });
  return form.run() ? std::optional(box.value()) : std::nullopt;
}

void comshowformulahelp(std::string_view helpText, std::string_view caption) {
  Form form(std::string(caption.empty() ? " Help with Formula Strings" : caption));
  MemoBox text;
  text.readOnly().named("help").setText(helpText);
  form.setSize(760, 560);
  form.layOut(Column{text});
  form.closeOnEscape();
  form.run();
}

void commessageeditbox(std::string_view text) {
  Form form("System Message");
  MemoBox message;
  Button ok("Ok");
  // The box keeps its scroll bars, so that a long file name or address is never cut off unseen.
  message.readOnly().named("message").setText(text);
  form.setSize(600, 340);
  form.layOut(Column{message, Buttons{ok}});
  ok.byDefault().cancels().onRun([&] { form.close(); });
  form.run();
}

int exmsgbox(const Session& session, const ButtonMessage& message) {
  return ButtonMessageBox(session, message).ask();
}

}  // namespace rvde
