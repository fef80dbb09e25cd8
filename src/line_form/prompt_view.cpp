/*
 * Puts a widget on the screen for a Prompt and carries the user's actions back to it. The prompt's
 * kind picks the view class, whose constructor sets up the widget's events; show() copies the
 * prompt's state into the widget. In the other direction run() first lets takeEntry() move the
 * widget's value into the prompt, then gives the event to the form's runner. Text views also
 * remember the text that both sides last shared, so that a refresh does not wipe out typing. The
 * views rely on shared ownership, so they are made with make_shared.
 */
#include "line_form/prompt_view.h"

#include <algorithm>

#include "option_controls/accessories/description_box.h"
#include "option_controls/remarks/comment_box.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde {

using namespace forms;

namespace {

// A key outside the table gives nothing, and offerKey then leaves it to the control without
// running an event.
std::optional<PromptKey> promptKeyOf(KeyStroke stroke) {
  static constexpr std::pair<Key, PromptKey> kKeys[] = {
      {Key::Enter, PromptKey::Enter}, {Key::Tab, PromptKey::Tab},   {Key::Escape, PromptKey::Escape},
      {Key::Up, PromptKey::Up},       {Key::Down, PromptKey::Down}, {Key::Left, PromptKey::Left},
      {Key::Right, PromptKey::Right}, {Key::F2, PromptKey::F2},
  };
  for (const auto& [key, promptKey] : kKeys) {
    if (stroke == key) return promptKey;
  }
  return std::nullopt;
}

// Rows are rebuilt from the prompt's choices at each show, and the picked row goes back to the
// prompt by its index. Rows must therefore stay in the order of the choices.
class ListView : public PromptView {
 public:
  ListView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(list_);
    list_.arrowsMoveFocus(this->prompt().control().arrowsMoveFocus)
        .sideArrowsStayAfterDrop(this->prompt().control().sideArrowsStayAfterDrop)
        .shownColumns(this->prompt().control().showsCodes ? 2 : 1)
        .columnPixels(
            {this->prompt().control().columnPixels.begin(), this->prompt().control().columnPixels.end()});
    // Both must agree: the option has to allow dropping on focus, and the user's preference has to
    // ask for it.
    list_.opensOnFocus(this->prompt().control().dropsOnFocus &&
                       this->prompt().session().preferences().gautodrop);
    // The verdict that change returns is dropped here; only validate uses it to hold the focus.
    list_.onPick([this] { run(&Prompt::change); });
  }

  Control& control() override { return list_; }

  void show() override {
    TextRows rows;
    size_t columns = prompt().control().showsCodes ? 2 : 1;
    for (const Choice& choice : prompt().choices) {
      rows.push_back(rowOf(choice));
      // The widest choice decides. A choice with three columns of its own needs 1 + 3 = 4,
      // counting its caption.
      columns = std::max(columns, 1 + choice.columns.size());
    }
    list_.shownColumns(static_cast<int>(columns));
    // The rows go in before the index, which counts in the new rows. Equal rows are not set again.
    if (rows != list_.rows()) list_.setRows(std::move(rows));
    list_.setIndex(prompt().chosenIndex().value_or(kNoRow));
    dress(list_);
  }

 private:
  void takeEntry() override { prompt().selectAt(list_.index()); }

  static std::vector<std::string> rowOf(const Choice& choice) {
    std::vector<std::string> row{choice.caption};
    if (!choice.columns.empty()) {
      row.insert(row.end(), choice.columns.begin(), choice.columns.end());
    } else {
      // A code that only repeats the caption is left blank, and a remark takes the code's place.
      // This second cell is filled even when showsCodes is off and a single column is shown.
      const std::string code = sameText(choice.code, choice.caption) ? "" : choice.code;
      row.push_back(choice.remark.empty() ? code : choice.remark);
    }
    return row;
  }

  DropDown list_;
};

// The box shows the text trimmed, while the prompt may hold it with blanks around it.
class TextView : public PromptView {
 public:
  TextView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(box_);
    box_.maxLength(this->prompt().look.maxLength);
    if (this->prompt().look.upperCase) box_.upperCase();
    box_.onValidate([this] { return validate(); });
  }

  Control& control() override { return box_; }

  void show() override {
    // Compared with the last shared text and not with the box, so a refresh during typing leaves
    // the box as it is.
    if (prompt().text != known_) {
      known_ = prompt().text;
      box_.setText(trim(known_));
    }
    dress(box_);
  }

 private:
  void takeEntry() override {
    // Compared in trimmed form, so that passing through the box changes nothing: a prompt text of
    // "AB  " shows as "AB" and keeps its blanks unless the user edits it.
    if (box_.text() != trim(known_)) prompt().text = known_ = box_.text();
  }

  // Sets the box without comparing. If the new prompt's text happened to equal known_, show()
  // would skip it and leave the last prompt's typing in the box.
  void rebound() override {
    known_ = prompt().text;
    box_.setText(trim(known_));
  }

  TextBox box_;

  /// The text that prompt and box last agreed on.
  std::string known_;
};

// Unlike TextView it neither trims nor compares on the way back: the text of the box is stored
// exactly as it stands.
class CommentView : public PromptView {
 public:
  CommentView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(box_);
    box_.maxLength(this->prompt().look.maxLength);
    // An accessory's description and a comment are each a line of the order, not a page of notes: their boxes
    // show no scroll bars, and a line broken on the screen ends without a line feed.
    const OptionControl& control = this->prompt().control();
    if (&control == &txtfdescript || &control == &txtfcomment) box_.scrollBars(false).addsLineFeeds(false);
    box_.onValidate([this] { return validate(); });
    box_.onKey([this](KeyStroke stroke) { return takeKey(stroke); });
  }

  Control& control() override { return box_; }

  void show() override {
    if (prompt().text != known_) box_.setText(known_ = prompt().text);
    const int halfLines = prompt().look.halfLines > 0 ? prompt().look.halfLines : 4;
    if (box_.style().halfLines != halfLines) box_.halfLines(halfLines);
    dress(box_);
  }

 private:
  void takeEntry() override { prompt().text = known_ = box_.text(); }

  void rebound() override { box_.setText(known_ = prompt().text); }

  bool takeKey(KeyStroke stroke) {
    const bool isDescription = &prompt().control() == &txtfdescript;
    // Mends: a paste into a read-only description would be stored on leaving it, changing what the user's
    // authority keeps fixed.
    if (stroke == ctrl('V') && !prompt().readOnly) {
      const std::string clipboard = Application::current().clipboardText();
      box_.userTyped(commentAfterPaste(box_.text(), box_.cursor(), clipboard));
    } else if (isDescription) {
      // The description's only other key of its own is Enter; the arrows move in its text.
      if (stroke != Key::Enter) return false;
      box_.form()->focusNext();
    } else if (stroke == Key::Down) {
      // In the other comment boxes Up and Down leave the box instead of moving between its lines.
      box_.form()->focusNext();
    } else if (stroke == Key::Up) {
      box_.form()->focusPrevious();
    } else {
      return false;
    }
    return true;
  }

  MemoBox box_;

  /// The text that prompt and box last agreed on.
  std::string known_;
};

// Prompt and box are compared as numbers, so a text of "05" and a box at 5 count as equal and the
// box is not rewritten.
class SpinnerView : public PromptView {
 public:
  SpinnerView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(box_);
    box_.digits(this->prompt().look.maxLength).spinner();
    if (const auto limits = this->prompt().control().spinLimits) box_.range(limits->first, limits->second);
    // Runs at each change of the number, not only on leaving. As run() takes the entry first, the
    // step already finds the new number in the prompt's text.
    if (const OptionControl::Step typed = this->prompt().control().typed)
      box_.onChange([=, this] { run(typed); });
    box_.onValidate([this] { return validate(); });
  }

  Control& control() override { return box_; }

  void show() override {
    if (val(prompt().text) != box_.number()) box_.setNumber(val(prompt().text));
    dress(box_);
  }

 private:
  void takeEntry() override { prompt().text = trimmedStr(box_.number()); }

  NumberBox box_;
};

class CheckView : public PromptView {
 public:
  CheckView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(box_);
    box_.onChange([this] { run(&Prompt::change); });
    // The prompt has first claim on the key; only one that it declines can move the focus.
    box_.onKey([this](KeyStroke stroke) { return offerKey(stroke) || moveAcross(stroke); });
  }

  Control& control() override { return box_; }

  void show() override {
    box_.setCaption(prompt().look.caption);
    box_.setChecked(prompt().ticked);
    dress(box_);
  }

 private:
  void takeEntry() override { prompt().ticked = box_.isChecked(); }

  /// The arrows across move on from a box as they do from a list.
  bool moveAcross(KeyStroke stroke) {
    if (stroke != Key::Left && stroke != Key::Right) return false;
    stroke == Key::Left ? box_.form()->focusPrevious() : box_.form()->focusNext();
    return true;
  }

  CheckBox box_;
};

class ButtonView : public PromptView {
 public:
  ButtonView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(button_);
    button_.onRun([this] { run(&Prompt::change); });
  }

  Control& control() override { return button_; }

  void show() override {
    const std::string& caption = prompt().look.caption;
    // The letter after "&" becomes the access key and the mark itself is dropped: "Sa&ve" is shown
    // as "Save" with the key 'v'. With nothing after a mark the key is '\0'.
    const std::string marked = textAfter(caption, "&");
    button_.setCaption(textBefore(caption, "&") + marked);
    button_.accessKey(marked.empty() ? '\0' : marked.front());
    button_.picture(prompt().look.picture).pressedPicture(prompt().look.pressedPicture);
    dress(button_);
  }

 private:
  Button button_;
};

/// A caption, or a note, which wraps and may take a click.
class LabelView : public PromptView {
 public:
  LabelView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    connect(label_);
    // A plain caption stops here. Only a note is restyled, and it reacts to a click only if its
    // option has a change to run.
    if (!isNote()) return;
    label_.styled(TextStyle::Plain).wraps().align(Align::Centre);
    if (this->prompt().control().change) label_.onClick([this] { run(&Prompt::change); });
  }

  Control& control() override { return label_; }

  void show() override {
    label_.setText(isNote() ? prompt().text : trim(prompt().look.caption));
    dress(label_);
    // Italics and point size are set here because dress does not cover them.
    if (label_.isItalic() != prompt().look.italic) label_.italic(prompt().look.italic);
    label_.points(prompt().look.points);
  }

 private:
  bool isNote() const { return prompt().control().kind == PromptKind::Note; }

  Label label_{"", TextStyle::Caption};
};

/// A marker line, which only shows.
class RuleView : public PromptView {
 public:
  RuleView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
      : PromptView(std::move(prompt), std::move(runEvent)) {
    // Named directly instead of through connect, so a rule runs no focus, key or click events;
    // show() likewise sets nothing but its visibility.
    rule_.named(this->prompt().name());
  }

  Control& control() override { return rule_; }
  void show() override { rule_.visible(prompt().visible); }

 private:
  Rule rule_;
};

// The kind is read before a case moves the prompt away. Labels and notes leave the switch and
// share LabelView; a new kind without a case would end up there too.
std::shared_ptr<PromptView> madeFor(std::shared_ptr<Prompt> prompt, EventRunner runEvent) {
  switch (prompt->control().kind) {
    case PromptKind::List:
      return std::make_shared<ListView>(std::move(prompt), std::move(runEvent));
    case PromptKind::TextBox:
      return std::make_shared<TextView>(std::move(prompt), std::move(runEvent));
    case PromptKind::Comment:
      return std::make_shared<CommentView>(std::move(prompt), std::move(runEvent));
    case PromptKind::Spinner:
      return std::make_shared<SpinnerView>(std::move(prompt), std::move(runEvent));
    case PromptKind::CheckBox:
      return std::make_shared<CheckView>(std::move(prompt), std::move(runEvent));
    case PromptKind::Button:
      return std::make_shared<ButtonView>(std::move(prompt), std::move(runEvent));
    case PromptKind::Rule:
      return std::make_shared<RuleView>(std::move(prompt), std::move(runEvent));
    case PromptKind::Label:
    case PromptKind::Note:
      break;
  }
  return std::make_shared<LabelView>(std::move(prompt), std::move(runEvent));
}

}  // namespace

std::shared_ptr<PromptView> PromptView::of(std::shared_ptr<Prompt> prompt, EventRunner runEvent,
                                           FocusFollower follow) {
  // The follower is added after construction, because following() calls shared_from_this, which
  // needs an owning shared_ptr to exist already.
  return madeFor(std::move(prompt), std::move(runEvent))->following(std::move(follow));
}

std::shared_ptr<PromptView> PromptView::following(FocusFollower follow) {
  follow_ = std::move(follow);
  // With a follower, the control scrolls itself into view only under the IntoView rule; under any
  // other rule the follower alone decides. Without one the control's own setting stays untouched.
  if (follow_) control().setScrollsOnArrival(pageScrollOf(prompt_->control()) == PageScroll::IntoView);
  return shared_from_this();
}

PromptView::PromptView(std::shared_ptr<Prompt> prompt, EventRunner runEvent)
    : prompt_(std::move(prompt)), runEvent_(std::move(runEvent)) {}

// Options are compared by address. Length and upper case count because the views apply them only
// in their constructors, so a rebind could not correct them; the other looks are brought up to
// date by show().
bool PromptView::fits(const Prompt& other) const {
  const PromptLook& mine = prompt_->look;
  return &other.control() == &prompt_->control() && other.name() == prompt_->name() &&
         other.look.maxLength == mine.maxLength && other.look.upperCase == mine.upperCase;
}

// Nothing is checked here, so the caller must have asked fits() first. The event handlers read
// prompt_ when they run and so serve the new prompt from now on.
void PromptView::rebind(std::shared_ptr<Prompt> prompt) {
  prompt_ = std::move(prompt);
  rebound();
}

Element PromptView::element() {
  // The pointer aims at the widget but shares ownership of the whole view, since the widget is a
  // member and cannot outlive it.
  return Element(std::shared_ptr<Control>(shared_from_this(), &control()));
}

Action PromptView::groupLeft() {
  // Held weakly, so a stored action does not keep a discarded view alive; once the view is gone
  // the action does nothing. The step is looked up only when it runs, so a rebind is respected.
  return [view = weak_from_this()] {
    const std::shared_ptr<PromptView> shown = view.lock();
    if (!shown) return;
    if (const OptionControl::Step leave = shown->prompt().control().leaveGroup) shown->run(leave);
  };
}

// A removed prompt takes neither entry nor event. The runner must be set, and must call the event
// before it returns, as the event is captured by reference.
void PromptView::run(const std::function<void(Prompt&)>& event) {
  if (prompt_->isRemoved()) return;
  // The event may rebuild the page and drop the last other owner of this view, while prompt_ is
  // still in use below.
  const std::shared_ptr<PromptView> keptAlive = shared_from_this();
  takeEntry();
  runEvent_([&] { event(*prompt_); });
}

// A read-only or removed prompt runs no change, and accepted stays true, so the focus is free to
// go.
bool PromptView::validate() {
  bool accepted = true;
  if (!prompt_->readOnly) run([&accepted](Prompt& entry) { accepted = entry.change(); });
  return accepted;
}

bool PromptView::offerKey(KeyStroke stroke) {
  const std::optional<PromptKey> key = promptKeyOf(stroke);
  bool taken = false;
  // The entry is taken over before the prompt sees the key, even if the prompt then declines it.
  if (key && prompt_->control().key) run([&](Prompt& prompt) { taken = prompt.control().key(prompt, *key); });
  return taken;
}

// Defined in this source file, so only views written here can use it. The click and key handlers
// are attached only if the first prompt's option has them; that holds after a rebind because
// fits() demands the same option.
template <class Kind>
void PromptView::connect(Kind& control) {
  const OptionControl& behaviour = prompt_->control();
  control.named(prompt_->name());
  control.onFocusGained([this, &control] {
    // The page scrolls before the focus event runs. follow_ is read at that moment, as it is still
    // empty during construction.
    if (follow_) follow_(control, pageScrollOf(prompt_->control()));
    run(&Prompt::focus);
  });
  control.onFocusLost([this] { run(&Prompt::leave); });
  if (behaviour.doubleClick) control.onDoubleClick([this] { run(prompt_->control().doubleClick); });
  if (behaviour.rightClick) control.onRightClick([this] { run(prompt_->control().rightClick); });
  if (behaviour.key) control.onKey([this](KeyStroke stroke) { return offerKey(stroke); });
}

// Colours, sizes and the like are set only where they differ from what the control shows.
// Visibility, enabling and read-only come from the prompt itself and are set at each call.
template <class Kind>
void PromptView::dress(Kind& control) {
  const PromptLook& look = prompt_->look;
  const Look& shown = control.look();
  if (shown.text != look.colour) control.colour(look.colour);
  if (shown.background != look.background) control.background(look.background);
  if (shown.bold != look.bold) control.bold(look.bold);
  if (shown.width != look.width) control.width(look.width);
  if (shown.pixels != look.pixels) control.pixelsWide(look.pixels);
  if (shown.pixelsHigh != look.pixelsHigh) control.pixelsHigh(look.pixelsHigh);
  if (shown.tooltip != look.tooltip) control.tooltip(look.tooltip);
  control.tabStop(look.tabStop);
  control.visible(prompt_->visible).enabled(prompt_->isEnabled()).readOnly(prompt_->readOnly);
}

}  // namespace rvde
