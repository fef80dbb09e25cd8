/*
 * Keeps the ordered prompts of one record and finds that record whenever it is asked for. Prompts
 * are looked up by name; adding one replaces its namesake, inserts it and then initialises it.
 * Removed prompts are marked and handed to the form, which shares their ownership. The unit's row
 * and its model are caches, refreshed on access, which is why const methods can change them.
 */
#include "option_controls/option_page.h"

#include <algorithm>

#include "option_controls/captions.h"
#include "option_controls/line_workspace.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"

namespace rvde {
namespace {

template <class PromptList>
auto positionIn(PromptList& prompts, std::string_view name) {
  // The lengths must agree too, so a name does not match one that merely begins with it.
  return std::ranges::find_if(prompts, [name](const std::shared_ptr<Prompt>& prompt) {
    return prompt->name().size() == name.size() && sameTextAnyCase(prompt->name(), name);
  });
}

}  // namespace

OptionPage::OptionPage(LineWorkspace& form, int number, Row line)
    : form_(form),
      number_(number),
      line_(line),
      row_(isLinePage() ? line : Row(form.order().tables().units().layout())) {}

void OptionPage::setLine(Row line) {
  line_ = line;
  row_ = line;
}

Row& OptionPage::row() const {
  // Page 3 holds unit 2, for example. The detached and deleted tests come first, so the unit
  // number is read only from a live row. The reference returned is to the cache itself, so a later
  // call can put another unit behind it.
  if (isLinePage()) return row_;
  // Units are deleted, made again and swapped under their pages.
  const bool stillItsUnit = !row_.isDetached() && !row_.isDeleted() && row_[funitno] == number_ - 1;
  if (!stillItsUnit) row_ = unitNumbered(form_.order(), line_, number_ - 1).value_or(Row(row_.layout()));
  return row_;
}

bool OptionPage::hasRow() const {
  return isLinePage() || !row().isDetached();
}

const Row& OptionPage::win() const {
  const std::string model = row().has(fmodelno) ? row()[fmodelno] : "";
  // The test for an empty `win_` forces the first lookup, since a blank model would equal the
  // initial `modelOfWin_`. A model that is not found is cached as a blank row and not sought again
  // until the model changes.
  if (!win_ || model != modelOfWin_) {
    const Table& models = form_.session().reference(kxwin::table);
    win_ = models.find(kxwin::FMODELNO, model).value_or(Row(models.layout()));
    modelOfWin_ = model;
  }
  return *win_;
}

Prompt* OptionPage::find(std::string_view name) const {
  const auto found = positionIn(prompts_, name);
  return found == prompts_.end() ? nullptr : found->get();
}

Prompt& OptionPage::add(std::string name, const OptionControl& control, PromptLook look) {
  // Must precede the search for the place, since erasing invalidates iterators into the vector.
  // With prompts A, B and C, following A inserts at position 1; an empty or unknown `after`
  // appends.
  remove({name});
  auto place = positionIn(prompts_, look.after);
  if (place != prompts_.end()) ++place;

  const auto prompt = std::make_shared<Prompt>(*this, std::move(name), control, std::move(look));
  prompts_.insert(place, prompt);
  // The prompt is already on the page, so its `init` and the handlers it calls can find it by
  // name.
  prompt->init();
  return *prompt;
}

Prompt& OptionPage::addCaption(std::string name, std::string text, std::string after) {
  return add(std::move(name), labeloption,
             {.place = Place::Caption, .after = std::move(after), .caption = std::move(text)});
}

Prompt& OptionPage::addGlobalCaption(std::string name, std::string text) {
  // Only a caption whose option can be applied to the whole order offers it. Their double-click leaves the
  // units of a T-bar line where they are, whatever the caption does.
  PromptLook look{.place = Place::Caption, .caption = std::move(text)};
  if (isDrawnBlue(name)) look.colour = kPromptBlue;
  if (hasGlobalUpdate(name)) look.tooltip = "Double-click to apply this choice to the whole order";
  return add(std::move(name), globalCaption, std::move(look));
}

Prompt& OptionPage::addLabel(std::string name, std::string text, std::string after) {
  return add(std::move(name), labeloption, {.after = std::move(after), .caption = std::move(text)});
}

void OptionPage::remove(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    const auto found = positionIn(prompts_, name);
    if (found == prompts_.end()) continue;
    // Retiring comes before erasing, while the iterator still leads to the shared pointer.
    retire(*found);
    prompts_.erase(found);
  }
}

void OptionPage::init(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // Each name is looked up only when its turn comes, so a prompt removed by an earlier one's
    // `init` is passed over.
    if (Prompt* prompt = find(name)) prompt->init();
  }
}

void OptionPage::change(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // The answer about keeping the focus is dropped, as no user is leaving the prompt here.
    if (Prompt* prompt = find(name)) prompt->change();
  }
}

void OptionPage::clear() {
  for (const std::shared_ptr<Prompt>& prompt : prompts_) retire(prompt);
  prompts_.clear();
}

void OptionPage::retire(const std::shared_ptr<Prompt>& prompt) {
  prompt->removed_ = true;
  form_.keepUntilSettled(prompt);
}

}  // namespace rvde
