#pragma once

#include <memory>
#include <vector>

#include "line_form/prompt_view.h"
#include "option_controls/line_workspace.h"
#include "platform/forms/containers.h"

namespace rvde {

/// The option pages of the line in hand, each on a tab and scrolling by itself.
class OptionPagesView : public forms::Tabs {
 public:
  OptionPagesView(LineWorkspace& workspace, EventRunner runEvent);

  /// Brings tabs and controls up to date. Where the focused prompt was made anew, its successor gets the
  /// focus.
  void show();

  /// Turns to a page as the user does, and gives its first control the focus.
  void enterPage(int index);

  /// Null for a prompt that is not in view.
  forms::Control* controlOf(const Prompt& prompt) const;

  /// The first control of the active page that the user can work, if there is one.
  forms::Control* firstControl() const;

 private:
  using Views = std::vector<std::shared_ptr<PromptView>>;

  const Views& activeViews() const { return views_[index()]; }
  std::string focusedName() const;
  void showPage(int index, const OptionPage& page);

  LineWorkspace& workspace_;
  EventRunner runEvent_;

  /// Of each tab.
  std::vector<Views> views_;
};

}  // namespace rvde
