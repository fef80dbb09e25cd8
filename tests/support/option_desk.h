#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "option_controls/option_control.h"
#include "options/option_workspace.h"
#include "session/order_state.h"
#include "support/workstation.h"

namespace rvde {

/// A new order in edit mode, with its option pages but no screen:
///
///     OptionDesk desk;
///     Row line = desk.enter({"3121", 48, 36});
///     desk.pick("optFfoam", "Frame and Sash");
class OptionDesk : public Workstation {
 public:
  explicit OptionDesk(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote)
      : Workstation(kind), order(newOrder(orderKind)), form(order) {
    order.state().geditmode = true;
  }

  /// Takes a line in hand and builds its first page.
  Row show(Row line) {
    form.setLine(line);
    form.rebuildPages();
    return line;
  }
  Row enter(const SampleWindow& window = {}) { return show(addLine(order, window)); }

  /// Of the active page, or else of the entry fields. Throws when there is none.
  Prompt& prompt(std::string_view name) const {
    Prompt* found = form.activePage().find(name);
    if (found == nullptr) found = form.entries().find(name);
    if (found == nullptr) throw std::runtime_error("No prompt " + std::string(name));
    return *found;
  }

  std::vector<std::string> captionsOf(std::string_view list) const {
    std::vector<std::string> captions;
    for (const Choice& choice : prompt(list).choices) captions.push_back(choice.caption);
    return captions;
  }

  // As the user would: each enters the prompt, changes it and leaves it.

  void pick(std::string_view name, std::string_view captionOrCode) {
    work(name, [&](Prompt& list) {
      for (int row = 0; row < std::ssize(list.choices); ++row) {
        const Choice& choice = list.choices[row];
        if (choice.caption == captionOrCode || choice.code == captionOrCode) return list.selectAt(row);
      }
      throw std::runtime_error(list.name() + " does not offer " + std::string(captionOrCode));
    });
  }

  /// False when the box keeps the focus.
  bool type(std::string_view name, std::string_view text) {
    return work(name, [&](Prompt& box) { box.text = text; });
  }
  void tick(std::string_view name, bool ticked = true) {
    work(name, [&](Prompt& box) { box.ticked = ticked; });
  }
  void click(std::string_view name) {
    work(name, [](Prompt&) {});
  }

  OpenOrder& order;
  OptionWorkspace form;

 private:
  template <class Entry>
  bool work(std::string_view name, Entry entry) {
    Prompt& worked = prompt(name);
    EXPECT_TRUE(worked.isEnabled()) << name;
    worked.focus();
    entry(worked);
    const bool accepted = worked.change();
    if (accepted && !worked.isRemoved()) worked.leave();
    return accepted;
  }
};

}  // namespace rvde
