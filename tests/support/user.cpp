/*
 * Plays the user of a program under test: the program runs on a stack of its own, and the test
 * drives it by sending keys and clicks to Qt's windows. `start` runs the program until it first
 * waits for input; there the desktop's idle callback pauses it and the test goes on. An action
 * sends its event and resumes the program, which runs until it waits again or ends. Looking up
 * controls, sending events and raising failures is left to `State`, which the public methods
 * share. Steps that name a control look it up afresh, since what the program does in between may
 * rebuild the page.
 */
#include "support/user.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include "platform/base/text.h"
#include "platform/forms/qt/key_events.h"
#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"
#include "platform/forms/qt/window_system.h"
#include "platform/forms/screen_prompts.h"
#include "support/program_stack.h"
#include "support/project_folders.h"
#include "support/screen_reading.h"

/// For the leak sanitizer: the font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  // The sanitizer's runtime finds this function by its C name and passes over leaks whose call
  // stack matches the pattern.
  return "leak:libfontconfig";
}

namespace rvde {

using namespace forms;

namespace {

// Message texts break their lines with "\r", which on a terminal would write one line over
// another.
std::string described(const Message& message) {
  return "the message \"" + message.title + "\": " + replaceAll(message.text, "\r", "\n");
}

// This takes the place of Qt's own message handler, so whatever it does not print is lost; only
// the two known complaints are dropped.
void quietenOffscreenPlatform(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR")) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

// Both settings must come before the application is made: Qt picks its platform plugin while
// constructing it, and the plugin's complaints may come as early as that.
std::unique_ptr<Application> offscreenApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quietenOffscreenPlatform);
  return std::make_unique<Application>();
}

// Events are sent to the window, not to the widget, so points within a widget are turned into the
// window's coordinates first.
QPoint inWindow(const QWidget& widget, QPoint at) {
  return widget.mapTo(widget.window(), at);
}

}  // namespace

// Members are made in the order they stand in and destroyed in reverse: the application exists
// before the desktop is asked for, and the program's stack goes before the application does.
struct User::State {
  std::unique_ptr<Application> application = offscreenApplication();
  Desktop& desktop = Desktop::current();
  std::unique_ptr<ProgramStack> program;
  // Gathers over all programs this user starts; `start` does not clear it.
  std::vector<std::string> notices;
  // Set by `stop` while the program is paused, and read by `idle` as soon as it is resumed.
  bool stopping = false;

  // False before the first `start` as well as after the program's end.
  bool isWaiting() const { return program && !program->hasEnded(); }
  MessageBox* messageBox() const { return dynamic_cast<MessageBox*>(desktop.front()); }

  // Throws, so the test's step ends here. The text tells what stands in front, a message box by
  // its title and words, another form by its description, so that a failed step can be understood
  // from the log.
  [[noreturn]] void fail(const std::string& what) const {
    Form* front = desktop.front();
    const std::string screen = messageBox() ? described(messageBox()->message())
                               : front      ? describe(*front)
                                            : "no form";
    throw std::runtime_error(what + (isWaiting() ? "" : " The program is not running.") + " In front is " +
                             screen);
  }

  // Runs on the program's side whenever it has no input left. `stopping` is looked at again after
  // the pause because `stop` sets it meanwhile; the Quit thrown then unwinds the program. Should
  // the program wait again while it unwinds, it is not paused but gets another Quit at once.
  void idle() {
    if (!program || !program->isRunning()) fail("The test itself cannot wait for input; use `start`.");
    if (!stopping) program->pause();
    if (stopping) throw Quit();
  }

  /// Every step but an answer starts here.
  void expectNoMessage() {
    // What is still pending, such as the result of a step that did not resume the program itself,
    // is worked off first, so that the two checks see the state the step will meet.
    if (isWaiting()) program->resume();
    if (!isWaiting()) fail("There is nothing to work.");
    if (messageBox()) fail("A message was not expected.");
  }

  Form& form() const {
    if (!desktop.front()) fail("There is no form.");
    return *desktop.front();
  }

  Control& control(std::string_view name) const {
    Control* found = findControl(form(), name);
    if (!found) fail("There is no control \"" + std::string(name) + "\".");
    return *found;
  }

  RowBrowser& browser(std::string_view name) const {
    auto* found = dynamic_cast<RowBrowser*>(&control(name));
    if (!found) fail("\"" + std::string(name) + "\" is no list or grid.");
    return *found;
  }

  // The index counts hidden columns too, as `cellsOf` and `placeOf` expect, though only a visible
  // heading can match. With headings A, B (hidden) and C, asking for "C" answers 2.
  int columnOf(const RowBrowser& browser, std::string_view heading) const {
    const std::vector<RowBrowser::Heading> all = browser.headings();
    const auto found = std::ranges::find_if(
        all, [&](const auto& one) { return one.visible && sameCaption(one.text, heading); });
    if (found == all.end()) fail("There is no column \"" + std::string(heading) + "\".");
    return static_cast<int>(found - all.begin());
  }

  // An open popup takes the input before the form under it; with no form at all, the main window
  // gets it.
  QWidget& frontWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget()) return *popup;
    return desktop.front() ? *desktop.front()->frame().widget().window() : desktop.windows().mainWindow();
  }

  // Returns once the program has dealt with the key and waits again, or has ended. The caller must
  // have made sure that a program is there to resume.
  void sendKey(KeyStroke stroke) {
    const QtKey key = qtKeyOf(stroke);
    QTest::sendKeyEvent(QTest::Click, frontWindow().windowHandle(), key.key, key.text, key.modifiers);
    program->resume();
  }

  void sendClick(const QWidget& widget, QPoint at, Click click) {
    QWindow* window = widget.window()->windowHandle();
    const QPoint point = inWindow(widget, at);
    const Qt::MouseButton button = click == Click::Right    ? Qt::RightButton
                                   : click == Click::Middle ? Qt::MiddleButton
                                                            : Qt::LeftButton;
    if (click == Click::Double) {
      QTest::mouseDClick(window, button, {}, point);
    } else {
      // Press and release both go out before the program is resumed.
      QTest::mouseClick(window, button, {}, point);
    }
    program->resume();
  }

  // `row` and `column` are the view's own: for tabs and radio groups the row is the number of the
  // page or option, and kNoRow is the heading of a grid. Scrolling comes first because it moves
  // the place to be clicked.
  void clickPlace(Control& control, int row, int column, Click click) {
    control.view().scrollIntoView();
    sendClick(control.view().widget(), control.view().placeOf(row, column).center(), click);
  }

  void clickRow(RowBrowser& browser, int row, int column, Click click) {
    if (row < 0 || row >= browser.rowCount()) fail("There is no row " + std::to_string(row) + ".");
    clickPlace(browser, row, column, click);
  }

  /// Clicks the tab or the radio button with that caption, if there is one.
  bool clickPart(std::string_view caption) {
    for (Control* control : controlsInView(form())) {
      std::vector<std::string> parts;
      if (auto* tabs = dynamic_cast<Tabs*>(control)) {
        // A hidden page leaves an empty caption in its place, so that the position found stays the
        // page's number: with pages "Size", one hidden and "Glass", the last is still row 2.
        for (Control* page : tabs->children()) parts.push_back(page->isVisible() ? page->caption() : "");
      } else if (auto* group = dynamic_cast<RadioGroup*>(control)) {
        for (const RadioGroup::Option& option : group->options()) parts.push_back(option.caption);
      }
      const auto found =
          std::ranges::find_if(parts, [&](const auto& part) { return sameCaption(part, caption); });
      if (found == parts.end()) continue;
      clickPlace(*control, static_cast<int>(found - parts.begin()), 0, Click::Left);
      return true;
    }
    return false;
  }

  // Looks only at the active modal widget, so a chooser of another kind in front fails the step
  // too.
  template <class Chooser>
  Chooser& chooser() const {
    auto* found = qobject_cast<Chooser*>(QApplication::activeModalWidget());
    if (!found) fail("No such chooser is open.");
    return *found;
  }
};

// The desktop calls back through `this`: `onIdle` is how the program's wait for input becomes a
// pause, and without it no step would get control back.
User::User() : state_(std::make_unique<State>()) {
  state_->desktop.onIdle = [this] { state_->idle(); };
  state_->desktop.onNotice = [this](std::string_view text) { state_->notices.emplace_back(text); };
}

User::~User() {
  try {
    stop();
  } catch (...) {
    // An exception leaving a destructor would end the whole test process, so it is turned into a
    // failure of this test.
    ADD_FAILURE() << "The program threw as it was stopped.";
  }
}

Application& User::application() {
  return *state_->application;
}

void User::start(Action program) {
  if (state_->isWaiting()) state_->fail("A program is running already.");
  state_->stopping = false;
  // The lambda keeps its own copy of `program`, since the stack outlives this call.
  state_->program = std::make_unique<ProgramStack>([this, program] { application().run(program); });
  state_->program->resume();
}

// The form is taken by reference and must live until the program has ended.
void User::open(Form& form) {
  start([&form] { form.run(); });
}

void User::stop() {
  if (!state_->isWaiting()) return;
  // While an exception from a failed step is unwinding the test, an open message is most likely a
  // consequence, so it is not reported on top.
  if (message() && std::uncaught_exceptions() == 0)
    ADD_FAILURE() << "Unanswered is " << described(*message());
  state_->stopping = true;
  state_->program->resume();
}

bool User::hasEnded() const {
  return !state_->isWaiting();
}

// The check before each key means a message raised by one press fails the next; one raised by the
// last press is left for the caller to answer.
void User::press(KeyStroke stroke, int times) {
  for (int time = 0; time < times; ++time) {
    state_->expectNoMessage();
    state_->sendKey(stroke);
  }
}

// Like `answer`, this goes past `expectNoMessage`, which would refuse the open message.
void User::pressInMessage(KeyStroke stroke) {
  if (!message()) state_->fail("A message was expected.");
  state_->sendKey(stroke);
}

void User::type(std::string_view text) {
  // A line break is typed as Enter: "a\nb" sends three keys.
  for (const char character : text) press(character == '\n' ? KeyStroke(Key::Enter) : KeyStroke(character));
}

void User::type(std::string_view name, std::string_view text) {
  state_->expectNoMessage();
  const ControlRef box(&control(name));
  if (!canUse(name)) state_->fail("\"" + std::string(name) + "\" cannot be typed in.");
  if (!box->hasFocus()) click(*box.get());
  // The click may have raised a message, for instance when the control that was left refused its
  // value.
  state_->expectNoMessage();
  // Leaving the last control may have rebuilt the page.
  if (!control(name).hasFocus()) click(control(name));
  if (!control(name).hasFocus()) state_->fail("The focus does not go to \"" + std::string(name) + "\".");
  // Selects the old content so that the first character typed replaces it. With an empty text
  // nothing would be typed, hence the Delete.
  press(ctrl('A'));
  text.empty() ? press(Key::Delete) : type(text);
}

void User::fill(std::string_view control, std::string_view text) {
  type(control, text);
  // Tab leaves the control, so whatever the form does on leaving it has run before the next step.
  press(Key::Tab);
}

void User::click(std::string_view name, Click how) {
  state_->expectNoMessage();
  Control* found = findControl(form(), name);
  // A tab or radio button has no control of its own name here, and a label or panel may carry the
  // same caption as one. In these cases the tab or button is tried first, then the control itself,
  // and `control` fails the step if there is none.
  const bool isText = !found || dynamic_cast<Label*>(found) || dynamic_cast<Panel*>(found);
  if (!isText || !state_->clickPart(name)) click(control(name), how);
}

void User::click(Control& control, Click click) {
  state_->expectNoMessage();
  if (!control.isShown()) state_->fail("\"" + nameOf(control) + "\" is not in view.");
  control.view().scrollIntoView();
  const QWidget& widget = control.view().widget();
  // Clicks near the left edge at half height: at (8, 10) in a widget 200 by 20, but at the middle
  // if it is narrower than 16 pixels.
  state_->sendClick(widget, {std::min(8, widget.width() / 2), widget.height() / 2}, click);
}

void User::clickLabel(std::string_view text, Click how) {
  state_->expectNoMessage();
  // The first label in view with that caption is clicked, should there be several.
  for (Control* control : controlsInView(form())) {
    if (dynamic_cast<Label*>(control) && sameCaption(control->caption(), text)) return click(*control, how);
  }
  state_->fail("There is no label \"" + std::string(text) + "\".");
}

void User::clickBackground(Click click) {
  state_->expectNoMessage();
  state_->sendClick(form().body().view().widget(), {4, 4}, click);
}

void User::turnWheel(std::string_view name, int notches) {
  state_->expectNoMessage();
  // Climbs from the control itself through its parents to the nearest scrolling area, as the wheel
  // would act on it.
  QWidget* over = &control(name).view().widget();
  while (over && !qobject_cast<QAbstractScrollArea*>(over)) over = over->parentWidget();
  if (!over) state_->fail("\"" + std::string(name) + "\" stands in nothing that scrolls.");
  QWidget& viewport = *static_cast<QAbstractScrollArea*>(over)->viewport();
  const QPointF middle(viewport.width() / 2.0, viewport.height() / 2.0);
  // Qt counts 120 for a notch, negative when turned towards the user, so 2 notches give -240 and
  // scroll down.
  QWheelEvent turn(middle, viewport.mapToGlobal(middle), {}, {0, -120 * notches}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&viewport, &turn);
  if (state_->program) state_->program->resume();
  state_->desktop.repaint();
}

void User::check(std::string_view name, bool checked) {
  state_->expectNoMessage();
  // A click toggles the box, so it is sent only when the state differs; calling this twice does no
  // harm.
  if (the<CheckBox>(name).isChecked() != checked) click(control(name));
}

void User::pick(std::string_view name, std::string_view text) {
  state_->expectNoMessage();
  const TextRows all = rows(name);
  // The text may stand in any cell of the row, compared without outer blanks or case; the first
  // such row wins.
  const auto isWanted = [&](const std::string& cell) { return sameTextAnyCase(trim(cell), trim(text)); };
  const auto found =
      std::ranges::find_if(all, [&](const auto& row) { return std::ranges::any_of(row, isWanted); });
  if (found != all.end()) return pickRow(name, static_cast<int>(found - all.begin()));
  std::vector<std::string> offered;
  for (const auto& row : all) offered.push_back(join(row, "|"));
  state_->fail("\"" + std::string(name) + "\" has no row \"" + std::string(text) +
               "\", only: " + join(offered, ", ") + ".");
}

void User::pickDate(std::string_view name, Date day) {
  state_->expectNoMessage();
  if (!control(name).hasFocus()) click(control(name));
  // Hands the day to the box directly, without opening a calendar. The program is not resumed
  // here; the next step does that before it looks.
  the<DateBox>(name).userPicked(day);
}

void User::pickRow(std::string_view name, int row) {
  state_->expectNoMessage();
  if (dynamic_cast<RadioGroup*>(&control(name)))
    return state_->clickPlace(control(name), row, 0, Click::Left);
  if (!dynamic_cast<DropDown*>(&control(name))) {
    RowBrowser& browser = state_->browser(name);
    const std::vector<RowBrowser::Heading> headings = browser.headings();
    // Clicks the first visible column, because a hidden one has no place to click.
    const auto first = std::ranges::find_if(headings, &RowBrowser::Heading::visible);
    return state_->clickRow(browser, row, static_cast<int>(first - headings.begin()), Click::Left);
  }
  // A first click may only close another list, or rebuild the page.
  for (int clicks = 0; clicks < 2 && !the<DropDown>(name).isOpen(); ++clicks) click(control(name));
  state_->expectNoMessage();
  if (!the<DropDown>(name).isOpen()) state_->fail("\"" + std::string(name) + "\" does not open.");
  // An open drop-down's list is a browser of its own, so the row is checked and clicked as in a
  // grid.
  state_->clickRow(the<DropDown>(name).list(), row, 0, Click::Left);
}

void User::clickCell(std::string_view grid, int row, std::string_view column, Click click) {
  state_->expectNoMessage();
  RowBrowser& browser = state_->browser(grid);
  state_->clickRow(browser, row, state_->columnOf(browser, column), click);
}

void User::clickHeading(std::string_view grid, std::string_view column, Click click) {
  state_->expectNoMessage();
  RowBrowser& browser = state_->browser(grid);
  // kNoRow would fail the row check of `clickRow`, so this goes to `clickPlace` directly.
  state_->clickPlace(browser, kNoRow, state_->columnOf(browser, column), click);
}

void User::dragRow(std::string_view list, int from, int to) {
  state_->expectNoMessage();
  // Looks the list up at each call, since the press lets the program run and may change the list
  // before the target is measured.
  const auto pointOf = [&](int row) {
    View& view = state_->browser(list).view();
    return inWindow(view.widget(), view.placeOf(row, 0).center());
  };
  QWindow* window = state_->frontWindow().windowHandle();
  QTest::mousePress(window, Qt::LeftButton, {}, pointOf(from));
  // Lets the program handle the press before the mouse moves.
  state_->expectNoMessage();
  const QPoint target = pointOf(to);
  QTest::mouseMove(window, target);
  QTest::mouseRelease(window, Qt::LeftButton, {}, target);
  state_->program->resume();
}

void User::clickCloseBox() {
  state_->expectNoMessage();
  if (!seesCloseBox()) state_->fail("The front form shows no close box.");
  // Asks the form itself to close, so the visibility of the box has to be checked beforehand.
  form().requestClose();
  state_->program->resume();
}

void User::closeWindow() {
  state_->expectNoMessage();
  state_->frontWindow().close();
  state_->program->resume();
}

void User::endSession() {
  state_->expectNoMessage();
  // What Qt makes of the session manager's word that the program must end.
  QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
  state_->program->resume();
}

// Answers a copy, which stays good after the box has closed; `answer` returns its text from it.
std::optional<Message> User::message() const {
  return state_->messageBox() ? std::optional(state_->messageBox()->message()) : std::nullopt;
}

std::string User::answer(std::string_view titleOrWords, Answer button) {
  const std::optional<Message> shown = message();
  // Either the whole title must match, outer blanks aside, or the words must occur in the text.
  if (!shown || !(trim(shown->title) == trim(titleOrWords) || contains(shown->text, titleOrWords))) {
    state_->fail("The message \"" + std::string(titleOrWords) + "\" was expected.");
  }
  const QWidget& widget = control(captionOf(button)).view().widget();
  state_->sendClick(widget, widget.rect().center(), Click::Left);
  return shown->text;
}

void User::choosePath(const std::optional<std::filesystem::path>& path) {
  QFileDialog& chooser = state_->chooser<QFileDialog>();
  // Otherwise saving over an existing file would open a question of Qt's own that no step here
  // answers.
  chooser.setOption(QFileDialog::DontConfirmOverwrite);
  // Accepting a missing file would leave the chooser open with a warning, so the test is told here
  // instead.
  if (path && chooser.acceptMode() == QFileDialog::AcceptOpen && !exists(*path)) {
    state_->fail(path->string() + " does not exist.");
  }
  if (path) chooser.findChild<QLineEdit*>("fileNameEdit")->setText(QFile::decodeName(path->c_str()));
  // QFileDialog makes its `accept` protected; called through QDialog, the same override runs. No
  // path means cancel.
  path ? static_cast<QDialog&>(chooser).accept() : chooser.reject();
  state_->program->resume();
}

void User::chooseColour(std::optional<Colour> colour) {
  QColorDialog& chooser = state_->chooser<QColorDialog>();
  if (colour) chooser.setCurrentColor({colour->red, colour->green, colour->blue});
  colour ? chooser.accept() : chooser.reject();
  state_->program->resume();
}

std::vector<std::string> User::chooserTexts() const {
  const QFileDialog& chooser = state_->chooser<QFileDialog>();
  std::vector<std::string> texts{theme::fromQt(chooser.windowTitle())};
  for (const QLabel* label : chooser.findChildren<QLabel*>()) texts.push_back(theme::fromQt(label->text()));
  for (const QAbstractButton* button : chooser.findChildren<QPushButton*>())
    texts.push_back(theme::fromQt(button->text()));
  for (const QString& filter : chooser.nameFilters()) texts.push_back(theme::fromQt(filter));
  return texts;
}

void User::pressInChooser(std::string_view caption) {
  const QFileDialog& chooser = state_->chooser<QFileDialog>();
  for (QPushButton* button : chooser.findChildren<QPushButton*>()) {
    // The caption is compared exactly, unlike those of the program's own controls.
    if (theme::fromQt(button->text()) != caption) continue;
    button->click();
    return state_->program->resume();
  }
  state_->fail("The chooser has no button " + std::string(caption) + ".");
}

bool User::cancelChooser() {
  // Takes a dialog of either kind, file or colour; the cast gives null when nothing is open.
  auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (chooser == nullptr) return false;
  chooser->reject();
  state_->program->resume();
  return true;
}

const std::vector<std::string>& User::notices() const {
  return state_->notices;
}

void User::wait(Decimal seconds) {
  long long left = (seconds * 1000).toInt64();
  while (state_->isWaiting()) {
    // Time passes in pieces: `skipTime` answers how much it skipped, and the program runs before
    // the rest is skipped. Of 2500 milliseconds, a first skip of 1000 leaves 1500. The loop also
    // ends when the program does.
    left -= state_->desktop.skipTime(left);
    state_->program->resume();
    if (left == 0) return;
  }
}

std::string User::frontForm() const {
  // `form` would fail without a front form, so that case answers an empty name first.
  return state_->desktop.front() ? trim(form().caption()) : "";
}

Form& User::form() const {
  return state_->form();
}

bool User::seesCloseBox() const {
  return form().frame().showsCloseBox();
}

forms::TitleBar User::titleBar() const {
  return form().frame().titleBar();
}

forms::TitleBar User::mainWindowBar() const {
  return state_->desktop.windows().mainTitleBar();
}

std::string User::focused() const {
  return form().focused() ? nameOf(*form().focused()) : "";
}

std::string User::text(std::string_view name) const {
  return shownText(control(name));
}

std::string User::cell(std::string_view grid, int row, std::string_view column) const {
  const RowBrowser& browser = state_->browser(grid);
  if (row < 0 || row >= browser.rowCount()) state_->fail("There is no row " + std::to_string(row) + ".");
  return browser.cellsOf(row).at(state_->columnOf(browser, column)).text;
}

namespace {

User::Area windowAreaOf(const QWidget& widget) {
  // QRect's right and bottom are the last pixels inside: a widget 100 wide at 10 ends at 109.
  const QRect place(widget.mapTo(widget.window(), QPoint()), widget.size());
  return {place.left(), place.top(), place.right(), place.bottom()};
}

}  // namespace

User::Area User::areaOf(std::string_view name) const {
  state_->desktop.repaint();
  return windowAreaOf(control(name).view().widget());
}

User::Area User::frontFormArea() const {
  state_->desktop.repaint();
  return windowAreaOf(form().frame().widget());
}

// The edges are in the grid's own coordinates, not the window's as in `areaOf`, and both belong to
// the cell.
std::pair<int, int> User::cellEdges(std::string_view grid, int row, std::string_view column) const {
  RowBrowser& browser = state_->browser(grid);
  const QRect place = browser.view().placeOf(row, state_->columnOf(browser, column));
  return {place.left(), place.right()};
}

int User::rowHeight(std::string_view grid, int row) const {
  RowBrowser& browser = state_->browser(grid);
  return browser.view().placeOf(row, 0).height();
}

std::vector<int> User::openColumnWidths(std::string_view name) const {
  ListBox& list = the<DropDown>(name).list();
  if (!the<DropDown>(name).isOpen()) state_->fail("\"" + std::string(name) + "\" is not open.");
  state_->desktop.repaint();
  std::vector<int> widths;
  for (int column = 0; column < std::ssize(list.headings()); ++column)
    widths.push_back(list.view().placeOf(0, column).width());
  return widths;
}

Colour User::backgroundOf(std::string_view grid, int row, std::string_view column) const {
  state_->desktop.repaint();
  RowBrowser& browser = state_->browser(grid);
  const QRect place = browser.view().placeOf(row, state_->columnOf(browser, column));
  // The pixel lies 2 in from the left edge, within the margin that `showsWhole` reckons with, at
  // half the row's height.
  const QColor painted =
      browser.view().widget().grab().toImage().pixelColor(place.left() + 2, place.center().y());
  return {painted.red(), painted.green(), painted.blue()};
}

bool User::showsWhole(std::string_view grid, int row, std::string_view column) const {
  const auto [left, right] = cellEdges(grid, row, column);
  // A cell keeps 6 pixels clear at each side, and lets its text run 4 pixels into them.
  constexpr int kClearOfText = 2 * 6 - 4;
  // The 1 is added because both edges belong to the cell: from 10 to 109 are 100 pixels, which
  // leaves 92 for the text.
  return theme::textWidth(theme::qt(cell(grid, row, column))) <= right - left + 1 - kClearOfText;
}

TextRows User::rows(std::string_view name) const {
  return rowsOf(control(name));
}

bool User::has(std::string_view name) const {
  return findControl(form(), name) != nullptr;
}

bool User::sees(std::string_view words) const {
  return std::ranges::any_of(controlsInView(form()), [&](Control* control) {
    // Cells are joined with a blank, so the words may run over neighbouring cells of a row.
    const auto holds = [&](const auto& row) { return contains(join(row, " "), words); };
    // A drop-down counts only by its shown text and caption; its rows would otherwise be found
    // while the list is closed.
    const bool inRows = !dynamic_cast<DropDown*>(control) && std::ranges::any_of(rowsOf(*control), holds);
    return inRows || contains(shownText(*control), words) || contains(control->caption(), words);
  });
}

bool User::seesLabel(std::string_view caption) const {
  return std::ranges::any_of(controlsInView(form()), [&](Control* control) {
    return dynamic_cast<Label*>(control) && sameCaption(control->caption(), caption);
  });
}

// A missing control answers false instead of failing the step.
bool User::canUse(std::string_view name) const {
  const Control* found = findControl(form(), name);
  return found && found->isUsable() && !found->isReadOnly();
}

Control& User::control(std::string_view name) const {
  return state_->control(name);
}

void User::shot(std::string_view name) {
  state_->desktop.repaint();
  const std::filesystem::path folder = sourceFolder() / "build" / "shots";
  create_directories(folder);
  const std::filesystem::path file = folder / (std::string(name) + ".png");
  EXPECT_TRUE(state_->frontWindow().grab().save(QFile::decodeName(file.c_str()))) << file;
  // Taking a picture also tests the layout: each fault found in the front form fails the test, and
  // the picture is saved before that to look at.
  for (const std::string& fault : layoutFaults(form()))
    ADD_FAILURE() << "In " << file << ", " << fault << ".";
}

}  // namespace rvde
