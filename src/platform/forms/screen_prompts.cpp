/*
 * Shows the program's questions, notices, progress and log lines to the user by way of the
 * desktop. Messages, text entry and the printer list wait: a form is built on the stack, `run`
 * holds the caller until it closes, and the answer is read from the form or its control
 * afterwards. A plain notice, the wait window and the progress windows do not wait, so they ask
 * for painting themselves while the caller works on. The other choosers are passed to Qt's own
 * dialogs. The wait window and the log text not yet written are kept from one call to the next.
 */
#include "platform/forms/screen_prompts.h"

#include <array>
#include <utility>

#include "platform/base/clock.h"
#include "platform/base/encoding.h"
#include "platform/base/text.h"
#include "platform/forms/lists.h"
#include "platform/forms/qt/window_system.h"
#include "platform/forms/text_boxes.h"
#include "platform/os/files.h"

namespace rvde::forms {
namespace {

constexpr int kLeastDialogWidth = 380;

/// A longer message scrolls, so that its buttons stay within the window.
constexpr int kMostMessageLines = 32;

struct ButtonSet {
  std::vector<Answer> answers;

  /// What Esc and the close box answer. A plain Yes or No must be chosen.
  std::optional<Answer> escape;
};

ButtonSet buttonsOf(Choices choices) {
  using enum Answer;
  // The row is picked by the number of the choice, so the rows must keep the order of the
  // enumerators of `Choices`. A row without a second member leaves `escape` empty, and then no
  // button is marked as the cancelling one.
  const ButtonSet sets[] = {{{Ok}, Ok},
                            {{Ok, Cancel}, Cancel},
                            {{Yes, No}},
                            {{Yes, No, Cancel}, Cancel},
                            {{Retry, Cancel}, Cancel},
                            {{Abort, Retry, Ignore}}};
  return sets[static_cast<int>(choices)];
}

/// A dialog around one control, with OK and Cancel.
class Question : public Interruption {
 public:
  // The content is a control of the caller's, which must outlive the question. OK ends the run
  // through `accept` and Cancel through `close`; callers tell the two apart by the result of
  // `run`.
  Question(std::string_view title, const Element& content) : Interruption(std::string(title)) {
    setSize(kLeastDialogWidth);
    layOut(Column{content, Buttons{ok_, cancel_}});
    ok_.byDefault().onRun([this] { accept(); });
    cancel_.cancels().onRun([this] { close(); });
  }

 private:
  Button ok_{"OK"};
  Button cancel_{"Cancel"};
};

/// One or two bars, each in a sunken frame, with a message area above it and a tag line over the bar; an area
/// that was given no text at the start is left out, and the window is only as high as what it holds.
class ProgressWindow final : public Progress {
  /// Each message and bar lies in a white frame this far beyond it on every side.
  static constexpr int kFrameMargin = 6;
  static constexpr int kMessageWidth = 460;

 public:
  // The window is shown and painted before the constructor returns, so it is there when the
  // caller's work begins. Only a count of exactly 2 gives a second bar.
  ProgressWindow(Desktop& desktop, std::string_view title, const ProgressLayout& layout)
      : desktop_(desktop), form_(std::string(title)), twoBars_(layout.bars == 2) {
    std::vector<Element> parts;
    place(parts, 0, layout.message1, layout.tag1);
    if (twoBars_) place(parts, 1, layout.message2, layout.tag2);
    form_.setSize(512);
    form_.layOut(Column(parts));
    form_.staysOnTop();
    form_.centredOnScreen();
    form_.show();
    desktop_.repaint();
  }

  // Drives the first bar only. Without a message area above that bar, the step's text is dropped
  // and just the bar moves.
  void show(std::string_view step, int done, int total) override {
    setMessage(1, step);
    bars_[0].setProgress(done, total);
    repaint();
  }

  // Callers count bars from 1, the arrays from 0. A bar that the window lacks is ignored: with one
  // bar, `setBar(2, 50)` does nothing, while `setBar(1, 50)` sets `bars_[0]` to 50 of 100.
  void setBar(int bar, Decimal percent) override {
    if (!hasBar(bar)) return;
    bars_[bar - 1].setProgress(percent.toInt(), 100);
    repaint();
  }

  void setMessage(int bar, std::string_view text) override {
    if (!hasBar(bar) || !hasMessage_[bar - 1]) return;
    messages_[bar - 1].setText(std::string(text));
    repaint();
  }

  void setTag(int bar, std::string_view text) override {
    if (!hasBar(bar) || !hasTag_[bar - 1]) return;
    tags_[bar - 1].setText(std::string(text));
    repaint();
  }

 private:
  // The flags are settled here once: an area that starts empty never enters the layout, and
  // `setMessage` and `setTag` ignore later text for it. To start with a blank area, pass a space.
  // The names count from 1, so `at` 0 gives "message1" and "bar1".
  void place(std::vector<Element>& parts, int at, const std::string& message, const std::string& tag) {
    hasMessage_[at] = !message.empty();
    hasTag_[at] = !tag.empty();
    const std::string number = std::to_string(at + 1);
    if (hasMessage_[at]) {
      messages_[at].named("message" + number).setText(message);
      parts.push_back(Frame{kFrameMargin, Width{kMessageWidth, messages_[at]}});
    }
    if (hasTag_[at]) {
      tags_[at].setText(tag);
      parts.push_back(tags_[at]);
    }
    parts.push_back(Frame{kFrameMargin, bars_[at].named("bar" + number)});
  }

  bool hasBar(int bar) const { return bar == 1 || (bar == 2 && twoBars_); }

  /// The caller's loop does not yield to the events, so each change is painted as it is asked for.
  void repaint() { desktop_.repaint(); }

  Desktop& desktop_;
  Interruption form_;
  bool twoBars_;
  std::array<Label, 2> messages_{Label(" "), Label(" ")};
  std::array<Label, 2> tags_{Label(" "), Label(" ")};
  std::array<ProgressBar, 2> bars_;
  std::array<bool, 2> hasMessage_{};
  std::array<bool, 2> hasTag_{};
};

/// What a window of no bars is: it never shows.
class NoProgress final : public Progress {
 public:
  void show(std::string_view, int, int) override {}
  void setBar(int, Decimal) override {}
  void setMessage(int, std::string_view) override {}
  void setTag(int, std::string_view) override {}
};

Element textOfMessage(Panel& owner, std::string_view message) {
  // Blanks and line ends at the end are cut before the lines are counted, so they cannot push a
  // short message into the scrolling box. For a text of nothing else the search gives `npos`, and
  // adding 1 wraps to 0, which leaves it empty.
  const std::string text(message.substr(0, message.find_last_not_of(" \r\n") + 1));
  if (std::ssize(memoLines(text)) <= kMostMessageLines) return owner.make<Label>(text).wraps();
  MemoBox& memo = owner.make<MemoBox>().lines(kMostMessageLines).width(70).readOnly();
  memo.setText(text);
  return memo;
}

// Unlike `textOfMessage`, this keeps the text as it is and makes the box as high as its number of
// lines, without an upper limit, and so without scroll bars.
Element textArea(Panel& owner, const std::string& text) {
  MemoBox& memo = owner.make<MemoBox>()
                      .lines(static_cast<int>(memoLines(text).size()))
                      .width(70)
                      .scrollBars(false)
                      .readOnly();
  memo.setText(text);
  return memo;
}

}  // namespace

std::string captionOf(Answer answer) {
  // Indexed by the number of the answer, so the captions must keep the order of the enumerators of
  // `Answer`.
  constexpr const char* kCaptions[] = {"OK", "Cancel", "Yes", "No", "Abort", "Retry", "Ignore"};
  return kCaptions[static_cast<int>(answer)];
}

MessageBox::MessageBox(const Message& message) : Interruption(message.title), message_(message) {
  const ButtonSet set = buttonsOf(message.choices);
  // Without a preset the first answer of the row is the default, such as Yes for Yes and No.
  const Answer preset = message.preset.value_or(set.answers.front());
  std::vector<Element> buttons;
  Button* presetButton = nullptr;
  for (const Answer answer : set.answers) {
    const bool renamed = answer == Answer::Ok && !message.okCaption.empty();
    const std::string caption = renamed ? message.okCaption : captionOf(answer);
    Button& button = body().make<Button>(caption).onRun([this, answer] { finish(answer); });
    // Plain OK and Cancel get no access key. A renamed OK does, and its caption has a first letter
    // because `renamed` requires one that is not empty.
    if (renamed || (answer != Answer::Ok && answer != Answer::Cancel)) button.accessKey(caption.front());
    if (answer == set.escape) button.cancels();
    if (answer == preset) presetButton = &button.byDefault();
    buttons.push_back(button);
  }

  std::vector<Element> content;
  if (message.icon != Icon::None) content.push_back(Column{body().make<MessageIcon>(message.icon)});
  content.push_back(
      Grow(message.inTextArea ? textArea(body(), message.text) : textOfMessage(body(), message.text)));
  setSize(kLeastDialogWidth);
  if (message.withoutCloseBox) withoutCloseBox();
  if (message.inTextArea) {
    staysOnTop();
    centredOnScreen();
  }
  layOut(Column{Across(content), Buttons(buttons)});
  // A preset that is not among the answers matches no button, so the pointer may still be null
  // here.
  if (presetButton) presetButton->focus();
  // When the time runs out, the box answers with the preset just as if its button had been
  // pressed. A timeout of 0 means that it waits without limit.
  if (message.timeout > 0) timeout_.once(message.timeout, [this, preset] { finish(preset); });
}

Answer MessageBox::ask() {
  run();
  return answer_;
}

// The answer is stored before closing, because `ask` reads it once `run` has returned.
void MessageBox::finish(Answer answer) {
  answer_ = answer;
  close();
}

Answer ScreenPrompts::show(const Message& message) {
  // The wait window stays on top of all, so it steps aside while a message waits for its answer.
  const bool waiting = waitWindow_ && waitWindow_->isVisible();
  if (waiting) waitWindow_->hide();
  const Answer answer = MessageBox(message).ask();
  // The pointer is tested again, since `closeWaitWindow` may have emptied it while the message was
  // open.
  if (waiting && waitWindow_) waitWindow_->show();
  return answer;
}

std::optional<std::string> ScreenPrompts::askText(std::string_view title, std::string_view prompt,
                                                  std::string_view preset) {
  // The box is declared before the question that shows it, so it is destroyed after it. OK on an
  // empty box gives an empty string, which differs from the empty optional of Cancel.
  TextBox box;
  box.setText(preset);
  Question question(title, Captioned{std::string(prompt), box});
  return question.run() ? std::optional(box.text()) : std::nullopt;
}

void ScreenPrompts::notice(std::string_view text) {
  if (desktop_.onNotice) desktop_.onNotice(text);
  desktop_.windows().showNotice(text);
  // Pumping puts the notice on the screen now, even if the caller does not return to the event
  // loop for a while.
  desktop_.windows().pump();
}

WaitWindow::WaitWindow(std::string_view text) : Interruption(std::string(text), Placement::OwnWindow) {
  withoutTitleBar();
  withoutKeyboard();
  staysOnTop();
  centredOnScreen();
  text_.setText(std::string(text));
  text_.bold().align(Align::Centre);
  setSize(420, 96);
  layOut(Centred{text_});
}

void ScreenPrompts::openWaitWindow(std::string_view text) {
  if (desktop_.onNotice) desktop_.onNotice(text);
  // There is one wait window at most, so a second call replaces the first window instead of
  // stacking another on it.
  closeWaitWindow();
  waitWindow_ = std::make_unique<WaitWindow>(text);
  waitWindow_->show();
  desktop_.repaint();
}

void ScreenPrompts::closeWaitWindow() {
  // The member is emptied before `close` runs, so whatever closing sets off finds no wait window.
  // The window itself is destroyed at the end of this statement.
  if (waitWindow_) std::exchange(waitWindow_, nullptr)->close();
}

void ScreenPrompts::clearNotice() {
  // Empty text hides the notice. Neither `onNotice` nor `pump` is called here.
  desktop_.windows().showNotice({});
}

void ScreenPrompts::waitWithNotice(std::string_view text, Decimal seconds) {
  notice(text);
  desktop_.awaitInput(seconds);
  clearNotice();
}

std::unique_ptr<Progress> ScreenPrompts::startProgress(std::string_view title) {
  return startProgress(title, ProgressLayout{});
}

std::unique_ptr<Progress> ScreenPrompts::startProgress(std::string_view title, const ProgressLayout& layout) {
  // A request for no bars still gets an object, so callers can report progress without testing for
  // null.
  if (layout.bars < 1) return std::make_unique<NoProgress>();
  return std::make_unique<ProgressWindow>(desktop_, title, layout);
}

std::optional<std::filesystem::path> ScreenPrompts::chooseFile(const FileRequest& request) {
  return runFileChooser(request);
}

std::vector<std::filesystem::path> ScreenPrompts::chooseFiles(const FileRequest& request) {
  return runFilesChooser(request);
}

std::optional<std::filesystem::path> ScreenPrompts::chooseFolder(const FolderRequest& request) {
  return runFolderChooser(request);
}

std::optional<int> ScreenPrompts::chooseColour(int preset) {
  const std::optional<Colour> colour = runColourChooser(Colour::fromNumber(preset));
  return colour ? std::optional(colour->number()) : std::nullopt;
}

std::optional<std::string> ScreenPrompts::choosePrinter() {
  ListBox printers;
  printers.lines(8).setRows(oneColumn(installedPrinters()));
  if (printers.rows().empty()) {
    tell("Printer", "No printer is installed on this computer.");
    return std::nullopt;
  }
  // The default printer comes first in the list, so it is the one preselected.
  printers.setIndex(0);
  Question question("Printer", printers);
  // Activating a row counts as OK. The handler refers to `question`, so it can be set only after
  // that exists.
  printers.onActivate([&] { question.accept(); });
  return question.run() ? std::optional(printers.text()) : std::nullopt;
}

void ScreenPrompts::setLogFile(std::filesystem::path file) {
  logFile_ = std::move(file);
  // Lines logged before the file was known have gathered in `unwrittenLog_` and are written now.
  writeLog();
}

void ScreenPrompts::copyToClipboard(std::string_view text) {
  desktop_.windows().setClipboardText(text);
}

void ScreenPrompts::log(std::string_view line) {
  // Line breaks within the text become spaces, so each call adds one line to the log.
  unwrittenLog_ += SystemClock().now().text() + "  " + toUtf8(join(words(line, "\r\n"), " ")) + "\n";
  writeLog();
}

void ScreenPrompts::writeLog() {
  if (logFile_.empty() || unwrittenLog_.empty()) return;
  // What cannot be written now, as on a full disk, is kept for the next try.
  try {
    appendToFile(logFile_, unwrittenLog_);
    // Reached only if the append did not throw. Otherwise the text stays and goes out ahead of
    // later lines at the next call.
    unwrittenLog_.clear();
  } catch (const FileError&) {
  }
}

}  // namespace rvde::forms
