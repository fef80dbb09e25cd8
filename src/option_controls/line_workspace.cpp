/*
 * Keeps the form's list of pages in step with the line in hand. Taking a line swaps the record
 * behind the entry fields and leaves one empty page; `createoptionpages` then captions it and adds
 * a page per unit. Prompts are built by `displayoptions`, for a unit's page not before it is first
 * shown. Pages that are dropped go to `keepUntilSettled`, so they outlive the event that dropped
 * them.
 */
#include "option_controls/line_workspace.h"

#include <fmt/core.h>

#include <utility>

#include "geometry/size_notation.h"
#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/order_state.h"

namespace rvde {
namespace {

constexpr int kMulled = 9;

void showUnitSize(const OptionPage& page, std::string_view box, const NumberField& size) {
  if (Prompt* prompt = page.find(box)) prompt->text = comtofraction(page.row()[size]);
}

}  // namespace

LineWorkspace::LineWorkspace(OpenOrder& order)
    : order_(order), entries_(std::make_shared<OptionPage>(*this, 1, Row(order.tables().lines().layout()))) {
  clearoptions();
}

LineWorkspace::~LineWorkspace() = default;

bool LineWorkspace::isEditing() const {
  return order_.state().geditmode;
}

bool LineWorkspace::isBatched() const {
  return order_.state().gsomearebatched;
}

bool LineWorkspace::onAccessory() const {
  return !line().has(fmodelno);
}

void LineWorkspace::setLine(Row line) {
  order_.currentLine().gcurrentlineitem = line[fserialno];
  // A line without a model number leaves `windowLineItem` alone, so it still names the last window
  // or door while an accessory is in hand.
  if (line.has(fmodelno)) order_.currentLine().windowLineItem = line[fserialno];
  // The row is moved from here, so its serial number has to be read before this.
  entries_->setLine(std::move(line));
  clearoptions();
}

OptionPage* LineWorkspace::findPage(int number) const {
  return number >= 1 && number <= pageCount() ? pages_[number - 1].get() : nullptr;
}

void LineWorkspace::clearoptions() {
  for (const std::shared_ptr<OptionPage>& page : pages_) {
    page->clear();
    // The list may hold the last reference to the page, and the running event may belong to one of
    // its prompts.
    keepUntilSettled(page);
  }
  pages_.clear();
  activePage_ = 1;
  addPage("[F3]  Options");
}

void LineWorkspace::createoptionpages() {
  if (order_.number().empty()) return;
  if (onAccessory()) {
    linePage().caption = "Description & Details";
    return;
  }
  if (line()[fnumunits] > 0) linePage().caption = "[F3]  " + line()[fmodelno];
  // Unit n sits on page n + 1: a line with 2 units ends with 3 pages, and one with 0 units keeps
  // just the first. Running this again adds nothing.
  while (pageCount() <= line()[fnumunits]) {
    OptionPage& page = addPage("");
    if (page.hasRow()) page.caption = unitCaption(page);
  }
}

void LineWorkspace::rebuildPages() {
  clearoptions();
  createoptionpages();
  displayoptions(1);
}

void LineWorkspace::showPage(int number) {
  OptionPage* page = findPage(number);
  if (page == nullptr) return;
  // Set before the page is entered, because building, pricing and the size display work from the
  // active page.
  activePage_ = number;
  if (!page->isLinePage()) enterUnitPage(*page);
  refreshmfsizesonly();
}

void LineWorkspace::followEditMode() {
  for (const std::shared_ptr<OptionPage>& page : pages_) {
    for (const std::shared_ptr<Prompt>& prompt : page->prompts()) {
      prompt->suspended = prompt->heldOpen = false;
      // The flag is spent as it is read, so a later mode switch does not lock the prompt again.
      if (std::exchange(prompt->locksOnModeSwitch, false)) prompt->locked = true;
    }
  }
}

void LineWorkspace::reprice() {
  // From a unit's page the line keeps its own standard-size flag; only its own page gives it the last unit's.
  comcalcprice(order_, line(), {.fromSubUnit = !activePage().isLinePage()});
  refreshPricing();
}

OptionPage& LineWorkspace::addPage(std::string caption) {
  pages_.push_back(std::make_shared<OptionPage>(*this, pageCount() + 1, line()));
  pages_.back()->caption = std::move(caption);
  return *pages_.back();
}

// A built page keeps its prompts as they are; for a mulled line just the two size boxes are filled
// again from the unit's record.
void LineWorkspace::enterUnitPage(OptionPage& page) {
  if (!page.isBuilt()) {
    displayoptions(page.number());
  } else if (line()[fwindows] == kMulled) {
    showUnitSize(page, "optFhormfsize", fhormfsize);
    showUnitSize(page, "optFvermfsize", fvermfsize);
  }
}

std::optional<Row> unitNumbered(const OpenOrder& order, const Row& line, int number) {
  return order.unitsOf(line).where([number](const Row& unit) { return unit[funitno] == number; }).first();
}

std::string unitCaption(const OptionPage& page) {
  // The unit number is one less than the page number, so page 3 reads "(2) ...".
  const std::string shortName = page.win()[kxwin::fshortname];
  return fmt::format("({}) {}", page.number() - 1, isBlank(shortName) ? page.row()[fmodelno] : shortName);
}

}  // namespace rvde
