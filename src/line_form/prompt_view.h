#pragma once

#include <functional>
#include <memory>
#include <string>

#include "option_controls/option_control.h"
#include "platform/forms/arrangement.h"

namespace rvde {

/// Runs what the user has set off, and then brings all views up to date. The form that holds them gives it.
using EventRunner = std::function<void(const forms::Action& event)>;

/// Moves the options window after the focus, by the focused prompt's rule.
using FocusFollower = std::function<void(forms::Control& focused, PageScroll rule)>;

/// The control that shows one Prompt, and runs that prompt's events for the user. Journeys find it by the
/// prompt's name or by its caption.
class PromptView : public std::enable_shared_from_this<PromptView> {
 public:
  /// Without a follower the prompt is brought into view as on any form.
  static std::shared_ptr<PromptView> of(std::shared_ptr<Prompt> prompt, EventRunner runEvent,
                                        FocusFollower follow = {});
  virtual ~PromptView() = default;

  Prompt& prompt() const { return *prompt_; }
  virtual forms::Control& control() = 0;

  /// Whether the view can stand for `other` as well as for its own prompt: the same option, set up alike.
  bool fits(const Prompt& other) const;

  /// Lets the view show another prompt that it fits, in place of its own, so that the page keeps its widgets.
  void rebind(std::shared_ptr<Prompt> prompt);

  /// The control, for a layout. The view lives as long as it stays placed.
  forms::Element element();

  /// Runs the `leaveGroup` of the prompt that it shows, for the group that the prompt leads.
  forms::Action groupLeft();

  /// Shows the prompt's state. It leaves alone what the user is typing, unless the prompt's text has changed.
  virtual void show() = 0;

 protected:
  PromptView(std::shared_ptr<Prompt> prompt, EventRunner runEvent);

  /// Hands the prompt what the user has made of the control, and runs one of its events.
  void run(const std::function<void(Prompt&)>& event);
  virtual void takeEntry() {}

  /// Forgets what the control and the last prompt agreed on.
  virtual void rebound() {}

  /// Runs the change of a box that is being left. False when the focus must stay.
  bool validate();

  /// What all kinds of control share.
  template <class Kind>
  void connect(Kind& control);
  template <class Kind>
  void dress(Kind& control);

  /// True when the prompt has taken the key for itself.
  bool offerKey(forms::KeyStroke stroke);

 private:
  std::shared_ptr<PromptView> following(FocusFollower follow);

  std::shared_ptr<Prompt> prompt_;
  EventRunner runEvent_;
  FocusFollower follow_;
};

}  // namespace rvde
