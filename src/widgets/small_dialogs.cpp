#include "widgets/small_dialogs.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"

namespace rvde {
namespace {

using namespace forms;

std::unique_ptr<Input> boxFor(const ValueRequest& request, const KeyHandler& onKey) {
  if (request.preset.type() == Value::Type::Number) {
    auto box = std::make_unique<NumberBox>(request.length);
    if (!request.format.empty()) box->mask(request.format);
    box->named("value").onKey(onKey);
    return box;
  }
  if (request.preset.type() == Value::Type::Text) {
    auto box = std::make_unique<TextBox>();
    if (request.format == "!") box->upperCase();
    box->named("value").maxLength(request.length).onKey(onKey);
    return box;
  }
  auto box = std::make_unique<YesNoBox>();
  box->named("value").onKey(onKey);
  return box;
}

/// The sign that stands beside a message.
void dressAsSign(Label& sign, Icon icon) {
  const bool alarming = icon == Icon::Stop || icon == Icon::Warning;
  sign.setText(icon == Icon::Question ? "?" : alarming ? "!" : "i");
  sign.styled(TextStyle::Title).colour(alarming ? kAlertColour : kAccentColour);
}

}  // namespace

std::string fastpass() {
  TextBox code;
  Button enter("Enter");
  Form form("Key Code");
  form.layOut(Column{Fields{{"Enter Key Code:", code.password()}}, Buttons{enter}});
  enter.byDefault().cancels().onRun([&form] { form.close(); });
  form.run();
  return code.text();
}

std::string qpass() {
  TextBox code;
  Form form("Passcode");
  form.layOut(Fields{{"Enter Passcode:", code.password()}});
  form.closeOnEscape();
  for (const Key key : {Key::Enter, Key::Tab}) form.key(key, [&form] { form.close(); });
  form.run();
  return code.text();
}

std::optional<Value> comget1data(const ValueRequest& request) {
  Button ok("Ok");
  Button cancel("Cancel");
  const std::unique_ptr<Input> box = boxFor(request, [&ok](KeyStroke stroke) {
    if (stroke == Key::Enter) ok.press();
    return stroke == Key::Enter;
  });
  box->setValue(request.preset);

  Form form(request.title);
  form.layOut(Column{*box, Buttons{ok, cancel}});
  form.setSize(300);
  ok.primary().onRun([&form] { form.accept(); });
  cancel.visible(!request.hideCancel).cancels().onRun([&form] { form.close(); });
  return form.run() ? std::optional(box->value()) : std::nullopt;
}

void comshowformulahelp(std::string_view text, std::string caption) {
  MemoBox page;
  page.named("help").readOnly().setText(text);
  Form form(std::move(caption));
  form.layOut(page);
  form.setSize(680, 520);
  form.closeOnEscape();
  form.run();
}

void commessageeditbox(std::string_view text) {
  MemoBox message;
  Button ok("Ok");
  message.named("message").readOnly().setText(text);
  Form form("System Message");
  form.layOut(Column{message, Buttons{ok}});
  form.setSize(560, 320);
  ok.primary().cancels().onRun([&form] { form.close(); });
  form.run();
}

int exmsgbox(std::string caption, Icon icon, std::string_view message, const std::vector<std::string>& buttons) {
  constexpr int kButtonsInRow = 4;
  Label sign;
  Label text{std::string(message)};
  Form form(std::move(caption));
  dressAsSign(sign, icon);

  int pressed = 0;
  std::vector<Element> rows[2];
  for (int place = 0; place < std::min<int>(std::ssize(buttons), 2 * kButtonsInRow); ++place) {
    if (isBlank(buttons[place])) continue;
    const auto button = std::make_shared<Button>(trim(buttons[place]));
    button->onRun([&, place] {
      pressed = place + 1;
      form.close();
    });
    rows[place / kButtonsInRow].emplace_back(button);
  }
  form.layOut(Column{Across{sign, Grow{text.wraps()}}, Centred{Across(rows[0])}, Centred{Across(rows[1])}});
  form.setSize(420);
  form.closeOnEscape();
  form.run();
  return pressed;
}

}  // namespace rvde
