#include "line_form/option_pages_view.h"

#include <algorithm>

namespace rvde {

using namespace forms;

namespace {

using Views = std::vector<std::shared_ptr<PromptView>>;

std::shared_ptr<PromptView> viewOf(const Views& views, const Prompt& prompt) {
  const auto found =
      std::ranges::find_if(views, [&prompt](const auto& view) { return &view->prompt() == &prompt; });
  return found == views.end() ? nullptr : *found;
}

/// The prompts of one line of a page.
struct PageLine {
  Place place;
  std::vector<Element> elements;
};

std::vector<PageLine> linesOf(const Views& views) {
  std::vector<PageLine> lines;
  for (const std::shared_ptr<PromptView>& view : views) {
    const Place place = view->prompt().look.place;
    if (place != Place::Beside || lines.empty()) lines.push_back({place, {}});
    lines.back().elements.push_back(view->element());
  }
  return lines;
}

/// Captions share a column, which a line of full width interrupts.
Element arrangementOf(const Views& views) {
  std::vector<Element> blocks;
  std::vector<Fields::Entry> fields;
  const auto closeFields = [&] {
    if (!fields.empty()) blocks.push_back(Fields(fields));
    fields.clear();
  };
  for (PageLine& line : linesOf(views)) {
    if (line.place == Place::FullWidth) {
      closeFields();
      blocks.push_back(Across(std::move(line.elements)));
    } else if (line.place == Place::Caption) {
      fields.push_back(
          {line.elements.front(), Across(std::vector(line.elements.begin() + 1, line.elements.end()))});
    } else {
      fields.push_back({"", Across(std::move(line.elements))});
    }
  }
  closeFields();
  return Scroll(Column(std::move(blocks)));
}

}  // namespace

OptionPagesView::OptionPagesView(LineWorkspace& workspace, EventRunner runEvent)
    : workspace_(workspace), runEvent_(std::move(runEvent)) {
  onChange([this] { runEvent_([this] { workspace_.showPage(index() + 1); }); });
  show();
}

void OptionPagesView::show() {
  const std::string focused = focusedName();

  keepPages(workspace_.pageCount());
  while (pageCount() < workspace_.pageCount()) addPage("");
  views_.resize(pageCount());
  for (int index = 0; index < pageCount(); ++index) showPage(index, *workspace_.findPage(index + 1));
  setIndex(workspace_.activePage().number() - 1);

  const Prompt* successor = focused.empty() ? nullptr : workspace_.activePage().find(focused);
  Control* control = successor ? controlOf(*successor) : nullptr;
  if (control != nullptr && !control->hasFocus() && control->isUsable()) control->focus();
}

void OptionPagesView::enterPage(int index) {
  if (index != this->index()) {
    turnTo(index);
  } else if (Control* first = firstControl()) {
    first->enter();
  }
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
  if (views_.empty()) return "";
  const auto found =
      std::ranges::find_if(activeViews(), [](const auto& view) { return view->control().hasFocus(); });
  return found == activeViews().end() ? "" : (*found)->prompt().name();
}

void OptionPagesView::showPage(int index, const OptionPage& source) {
  Views views;
  for (const std::shared_ptr<Prompt>& prompt : source.prompts()) {
    const std::shared_ptr<PromptView> known = viewOf(views_[index], *prompt);
    views.push_back(known ? known : PromptView::of(prompt, runEvent_));
    views.back()->show();
  }
  page(index).setCaption(source.caption);
  if (views == views_[index]) return;
  page(index).layOut(arrangementOf(views));
  views_[index] = std::move(views);
}

}  // namespace rvde
