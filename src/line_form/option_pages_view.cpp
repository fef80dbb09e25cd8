#include "line_form/option_pages_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "session/preferences.h"
#include "session/session.h"

namespace rvde {

using namespace forms;

namespace {

using Views = std::vector<std::shared_ptr<PromptView>>;

/// In pixels.
constexpr int kLineStep = 24;
constexpr int kPageStep = 250;

/// The arrangements of prompts that a tab keeps laid out, as of the lines of a few models.
constexpr size_t kKeptArrangements = 6;

/// More than any page scrolls.
constexpr int kTallestPage = 1'000'000;

std::shared_ptr<PromptView> viewOf(const Views& views, const Prompt& prompt) {
  const auto found =
      std::ranges::find_if(views, [&prompt](const auto& view) { return &view->prompt() == &prompt; });
  return found == views.end() ? nullptr : *found;
}

/// Where a page puts its prompts: its captions so far in, which is also its margin, then its controls, and
/// its rows one step apart.
struct PageGrid {
  int captionLeft;
  int controlLeft;
  int rowStep;
};

PageGrid gridOf(const Preferences& preferences) {
  return {preferences.glefttextposition, preferences.gleftdataposition, preferences.gcontrollinespacing};
}

/// The prompts of one line of a page.
struct PageLine {
  Place place;
  std::vector<Element> elements;

  /// How many of the elements stand in the column of captions.
  size_t captionParts = 1;

  /// Of a pair of columns, or 0.
  int column = 0;

  /// In pixels, of the caption and of the controls alike.
  int indent = 0;

  /// Of the last of the elements, when that is a group of prompts, and whether a prompt of the group has
  /// said what leaving it does.
  std::string group;
  bool groupLeaves = false;

  /// Whether the group ends in a caption, which the next prompt of the group will stand against.
  bool groupCaptionWaits = false;

  /// Of a line of full width that takes rows of the page: its own height, and how far below its top the
  /// next line starts; 0 for a line of its own height.
  int height = 0;
  int taken = 0;
};

/// A small button such as the flip button shares the caption's column, so that it leaves the list its room.
bool joinsTheCaption(const PageLine& line, Place place) {
  return place == Place::BesideCaption && line.place == Place::Caption &&
         line.captionParts == line.elements.size();
}

Element captionOf(const PageLine& line) {
  if (line.captionParts == 1) return line.elements.front();
  return Across(std::vector(line.elements.begin(), line.elements.begin() + line.captionParts));
}

bool sharesItsLine(const Prompt& prompt) {
  const PromptKind kind = prompt.control().kind;
  return prompt.look.width == 0 && prompt.look.pixels == 0 &&
         (kind == PromptKind::List || kind == PromptKind::TextBox || kind == PromptKind::Comment ||
          kind == PromptKind::Note);
}

/// The group itself, within the width that holds it to its pixels.
Element& groupIn(Element& last) {
  return last.kind == Element::Kind::Width ? last.elements.front() : last;
}

/// A group starts among the controls of its line, and holds the prompts of its name that follow. Leaving it
/// does what its first prompt with something to do on leaving says, as a caption at its front has nothing.
/// Within it, a caption stands against the prompt that it names, as its closing blank parts them.
void addToLine(PageLine& line, const std::shared_ptr<PromptView>& view) {
  const Prompt& prompt = view->prompt();
  const PromptLook& look = prompt.look;
  Element element = sharesItsLine(prompt) ? Grow(view->element()) : view->element();
  const bool amongControls = line.place != Place::Caption || line.elements.size() >= line.captionParts;
  const bool leaves = prompt.control().leaveGroup != nullptr;
  if (look.group.empty() || !amongControls) {
    line.elements.push_back(std::move(element));
  } else if (look.group == line.group) {
    Element& group = groupIn(line.elements.back());
    if (line.groupCaptionWaits) {
      Element caption = std::move(group.elements.back());
      group.elements.pop_back();
      element = Abutting{std::move(caption), std::move(element)};
    }
    group.elements.push_back(std::move(element));
    if (leaves && !line.groupLeaves) static_cast<Panel*>(group.control)->onFocusLost(view->groupLeft());
    line.groupLeaves |= leaves;
  } else {
    Element group = FocusGroup({std::move(element)}, view->groupLeft());
    line.elements.push_back(look.groupPixels > 0 ? Width(look.groupPixels, std::move(group))
                                                 : std::move(group));
    line.groupLeaves = leaves;
  }
  line.groupCaptionWaits = !look.group.empty() && amongControls && !prompt.takesEntry();
  line.group = amongControls ? look.group : "";
}

std::vector<PageLine> linesOf(const Views& views, const PageGrid& grid) {
  std::vector<PageLine> lines;
  for (const std::shared_ptr<PromptView>& view : views) {
    const Place place = view->prompt().look.place;
    const int column = view->prompt().look.column;
    const bool follows = place == Place::Beside || place == Place::BesideCaption;
    if (!follows || lines.empty() || lines.back().column != column) {
      const PromptLook& look = view->prompt().look;
      lines.push_back({place, {}, 1, column, look.indent});
      lines.back().height = look.pixelsHigh;
      lines.back().taken = look.rowsTaken * (grid.rowStep - look.rowShortBy);
    }
    if (joinsTheCaption(lines.back(), place)) ++lines.back().captionParts;
    addToLine(lines.back(), view);
  }
  return lines;
}

/// Captions share a column, which a line of full width interrupts. A pair of columns stands in the column
/// of data, each made whole before the other, so that Tab runs down the first and then the second.
Element arrangementOf(const Views& views, const PageGrid& grid) {
  std::vector<Element> blocks;
  std::vector<Fields::Entry> fields;
  std::array<std::vector<Element>, 2> pair;
  const auto closePair = [&] {
    if (pair[0].empty() && pair[1].empty()) return;
    fields.push_back({"", Across{Column(std::move(pair[0])), Column(std::move(pair[1])), Space{}}});
    pair = {};
  };
  const auto closeFields = [&] {
    closePair();
    // Mends: a caption that runs past the controls' edge, as "DuDazo Tempered:" does at this type, would be
    // cut off under its list; the controls then start where the longest caption of the block ends.
    if (!fields.empty())
      blocks.push_back(Fields(fields).onGrid(grid.controlLeft - grid.captionLeft, grid.rowStep));
    fields.clear();
  };
  for (PageLine& line : linesOf(views, grid)) {
    if (line.column > 0) {
      pair.at(line.column - 1).push_back(Across(std::move(line.elements)));
      continue;
    }
    closePair();
    if (line.place == Place::FullWidth) {
      closeFields();
      blocks.push_back(Across(std::move(line.elements)));
      // The room below it, less the page's spacing, which the room takes once.
      const int room = line.taken - line.height - (grid.rowStep - kControlHeight);
      if (line.taken > 0 && room > 0) blocks.push_back(Space(room));
    } else if (line.place == Place::Caption) {
      std::vector<Element> controls(line.elements.begin() + line.captionParts, line.elements.end());
      if (line.indent == 0) {
        fields.push_back({captionOf(line), Across(std::move(controls))});
        continue;
      }
      controls.insert(controls.begin(), Space(line.indent));
      fields.push_back({Across{Space(line.indent), captionOf(line)}, Across(std::move(controls))});
    } else {
      fields.push_back({"", Across(std::move(line.elements))});
    }
  }
  closeFields();
  return Column(std::move(blocks));
}

/// The view that showed this prompt, or else one that showed the same option on the page before, as when
/// the user turns to another line of the same model. Each view serves one prompt.
std::shared_ptr<PromptView> reusableView(Views& spare, const std::shared_ptr<Prompt>& prompt) {
  auto found =
      std::ranges::find_if(spare, [&](const auto& view) { return view && &view->prompt() == prompt.get(); });
  if (found == spare.end()) {
    found = std::ranges::find_if(spare, [&](const auto& view) { return view && view->fits(*prompt); });
    if (found == spare.end()) return nullptr;
    (*found)->rebind(prompt);
  }
  return std::exchange(*found, nullptr);
}

/// Each the same option, set up alike, in the same place.
bool fitsAll(const Views& views, const std::vector<std::shared_ptr<Prompt>>& prompts) {
  const auto fitsItsPrompt = [](const std::shared_ptr<PromptView>& view,
                                const std::shared_ptr<Prompt>& prompt) {
    const PromptLook& look = view->prompt().look;
    return view->fits(*prompt) && prompt->look.place == look.place && prompt->look.width == look.width &&
           prompt->look.pixels == look.pixels && prompt->look.column == look.column &&
           prompt->look.group == look.group && prompt->look.groupPixels == look.groupPixels;
  };
  return std::ranges::equal(views, prompts, fitsItsPrompt);
}

bool holdsFocus(const Views& views) {
  return std::ranges::any_of(views, [](const auto& view) { return view->control().hasFocus(); });
}

}  // namespace

OptionPagesView::OptionPagesView(LineWorkspace& workspace, EventRunner runEvent)
    : workspace_(workspace), runEvent_(std::move(runEvent)) {
  named("Options").tabStop(false);
  onChange([this] { runEvent_([this] { workspace_.showPage(index() + 1); }); });
  show();
}

void OptionPagesView::show() {
  const std::string focused = focusedName();

  keepPages(workspace_.pageCount());
  const Preferences& preferences = workspace_.session().preferences();
  const Colour colour = Colour::fromNumber(preferences.gpageframebackcolor);
  while (pageCount() < workspace_.pageCount())
    addPage("").margin(preferences.glefttextposition).background(colour);
  sheets_.resize(pageCount());
  for (int index = 0; index < pageCount(); ++index) showPage(index, *workspace_.findPage(index + 1));
  setIndex(workspace_.activePage().number() - 1);

  const Prompt* successor = focused.empty() ? nullptr : workspace_.activePage().find(focused);
  Control* control = successor ? controlOf(*successor) : nullptr;
  if (control != nullptr && !control->hasFocus() && control->isUsable()) control->focus();
}

void OptionPagesView::scrollHome() {
  if (Panel* panel = activePanel()) panel->scrollBy(-kTallestPage);
}

Panel* OptionPagesView::activePanel() const {
  return index() >= 0 && index() < std::ssize(sheets_) ? sheets_[index()].panel.get() : nullptr;
}

FocusFollower OptionPagesView::follower() {
  return [this](Control& focused, PageScroll rule) { followFocus(focused, rule); };
}

void OptionPagesView::followFocus(Control& focused, PageScroll rule) {
  const std::optional<int> top = viewTopAfterFocus(rule, scrollMarker_, focused.topInScroll());
  Panel* panel = activePanel();
  if (!top || panel == nullptr) return;
  scrollMarker_ = *top;
  panel->scrollTo(*top);
}

void OptionPagesView::enterPage(int index) {
  if (!turnTo(index)) return;
  Control* first = firstControl();
  (first != nullptr ? first : this)->enter();
}

bool OptionPagesView::handleKey(KeyStroke stroke) {
  static constexpr std::pair<Key, int> kScrollKeys[] = {
      {Key::Up, -kLineStep}, {Key::Down, kLineStep}, {Key::PageUp, -kPageStep}, {Key::PageDown, kPageStep}};
  if (!hasFocus()) return Tabs::handleKey(stroke);
  if (stroke == Key::Left || stroke == Key::Right) {
    enterPage(index() + (stroke == Key::Left ? -1 : 1));
    return true;
  }
  for (const auto& [key, pixels] : kScrollKeys) {
    if (stroke != key) continue;
    if (Panel* panel = activePanel()) {
      panel->scrollBy(pixels);
      scrollMarker_ = panel->scrollTop();
    }
    return true;
  }
  return Tabs::handleKey(stroke);
}

Control* OptionPagesView::controlOf(const Prompt& prompt) const {
  const std::shared_ptr<PromptView> view = viewOf(activeViews(), prompt);
  return view ? &view->control() : nullptr;
}

Control* OptionPagesView::firstControl() const {
  for (const std::shared_ptr<PromptView>& view : activeViews()) {
    const Prompt& prompt = view->prompt();
    if (prompt.takesEntry() && prompt.look.tabStop && view->control().isUsable()) return &view->control();
  }
  return nullptr;
}

std::string OptionPagesView::focusedName() const {
  if (sheets_.empty()) return "";
  const auto found =
      std::ranges::find_if(activeViews(), [](const auto& view) { return view->control().hasFocus(); });
  return found == activeViews().end() ? "" : (*found)->prompt().name();
}

void OptionPagesView::showPage(int index, const OptionPage& source) {
  Sheet& sheet = sheets_[index];
  page(index).setCaption(source.caption);
  if (!showKept(sheet, source)) layOutAfresh(sheet, source, index);
}

/// Lays the page out in the panel in use, keeping the views that can stay. A page of none but new prompts
/// starts a new scrolling area, at its top.
void OptionPagesView::layOutAfresh(Sheet& sheet, const OptionPage& source, int index) {
  Views spare = sheet.views;
  Views views;
  bool isAllNew = true;
  for (const std::shared_ptr<Prompt>& prompt : source.prompts()) {
    const std::shared_ptr<PromptView> known = reusableView(spare, prompt);
    isAllNew = isAllNew && !known;
    views.push_back(known ? known : PromptView::of(prompt, runEvent_, follower()));
    views.back()->show();
  }
  if (views == sheet.views) return;

  if (isAllNew) {
    sheet.holder = std::make_shared<Panel>();
    sheet.holder->onScroll([this] {
      if (Panel* panel = activePanel()) scrollMarker_ = panel->scrollTop();
    });
    page(index).layOut(Scroll(Element(sheet.holder)));
    sheet.panel = std::make_shared<Panel>();
    sheet.holder->add(Element(sheet.panel));
    sheet.kept = {{{}, sheet.panel}};
  }
  const PageGrid grid = gridOf(workspace_.session().preferences());
  sheet.panel->spacing(grid.rowStep - kControlHeight).layOut(arrangementOf(views, grid));
  sheet.views = views;
  std::ranges::find(sheet.kept, sheet.panel, &Arrangement::panel)->views = std::move(views);
}

/// False where the panel in use is to be laid out instead: when it fits the page already, when it holds the
/// focus, which so stays on its control, and when there is no room for another arrangement.
bool OptionPagesView::showKept(Sheet& sheet, const OptionPage& source) {
  const auto& prompts = source.prompts();
  if (!sheet.holder || fitsAll(sheet.views, prompts) || holdsFocus(sheet.views)) return false;
  auto found =
      std::ranges::find_if(sheet.kept, [&](const auto& kept) { return fitsAll(kept.views, prompts); });
  if (found == sheet.kept.end()) {
    if (sheet.kept.size() >= kKeptArrangements) return false;
    Arrangement& made = sheet.kept.emplace_back();
    for (const std::shared_ptr<Prompt>& prompt : prompts)
      made.views.push_back(PromptView::of(prompt, runEvent_, follower()));
    made.panel = std::make_shared<Panel>();
    sheet.holder->add(Element(made.panel));
    made.panel->setVisible(false);
    const PageGrid grid = gridOf(workspace_.session().preferences());
    made.panel->spacing(grid.rowStep - kControlHeight).layOut(arrangementOf(made.views, grid));
    found = sheet.kept.end() - 1;
  }
  showArrangement(sheet, *found, source);
  return true;
}

void OptionPagesView::showArrangement(Sheet& sheet, Arrangement& arrangement, const OptionPage& source) {
  const auto& prompts = source.prompts();
  const bool startsAtTheTop = std::ranges::none_of(prompts, [&](const auto& prompt) {
    return std::ranges::any_of(sheet.views, [&](const auto& view) { return view->fits(*prompt); });
  });
  for (size_t place = 0; place < prompts.size(); ++place) {
    PromptView& view = *arrangement.views[place];
    if (&view.prompt() != prompts[place].get()) view.rebind(prompts[place]);
    view.show();
  }
  sheet.panel->setVisible(false);
  arrangement.panel->setVisible(true);
  sheet.panel = arrangement.panel;
  sheet.views = arrangement.views;
  if (startsAtTheTop) sheet.panel->scrollBy(-kTallestPage);
}

}  // namespace rvde
