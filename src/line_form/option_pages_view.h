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

  /// Turns to a page as the user does, and gives its first control the focus. A page that has none to work,
  /// as in view mode, takes the focus itself: Left and Right then turn it, and the other arrows scroll it.
  void enterPage(int index);

  /// Scrolls the active page back to its top.
  void scrollHome();

  /// Null for a prompt that is not in view.
  forms::Control* controlOf(const Prompt& prompt) const;

  /// The first control of the active page that the user can work, if there is one.
  forms::Control* firstControl() const;

 protected:
  bool takesFocus() const override { return firstControl() == nullptr; }
  bool handleKey(forms::KeyStroke stroke) override;

 private:
  using Views = std::vector<std::shared_ptr<PromptView>>;

  /// A panel of views laid out for one list of prompts.
  struct Arrangement {
    Views views;
    std::shared_ptr<forms::Panel> panel;
  };

  /// The arrangements that a tab has shown lately stand in its scrolling area, which so keeps its place when
  /// a prompt comes or goes, and only the one in use is visible. Turning to a line whose page has the prompts
  /// of one of them shows it again without laying anything out.
  struct Sheet {
    Views views;
    std::shared_ptr<forms::Panel> panel;
    std::shared_ptr<forms::Panel> holder;
    std::vector<Arrangement> kept;
  };

  const Views& activeViews() const { return sheets_[index()].views; }
  std::string focusedName() const;
  void showPage(int index, const OptionPage& page);
  void layOutAfresh(Sheet& sheet, const OptionPage& page, int index);
  bool showKept(Sheet& sheet, const OptionPage& page);
  void showArrangement(Sheet& sheet, Arrangement& arrangement, const OptionPage& page);
  FocusFollower follower();
  void followFocus(forms::Control& focused, PageScroll rule);
  forms::Panel* activePanel() const;

  LineWorkspace& workspace_;
  EventRunner runEvent_;

  /// Of each tab.
  std::vector<Sheet> sheets_;

  /// Where the view began when a prompt last moved it, or the user last scrolled it; one for all pages.
  int scrollMarker_ = 0;
};

}  // namespace rvde
