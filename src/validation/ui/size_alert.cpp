/*
 * Shows the size alert as a form and answers the net size that the user settles on. SizeQuestion
 * decides which boxes appear and judges what is typed; the form only keeps the size it answers.
 * Accepting stores that size before closing, while refusing closes with accepted_ untouched.
 * Nothing is written to the order here, so the caller has to apply the result, zeros included.
 */
#include "validation/ui/size_alert.h"

#include "geometry/typed_size.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/open_order.h"
#include "session/session.h"
#include "validation/size_alert_text.h"

namespace rvde {
namespace {

using namespace forms;

/// It has no close box and ignores Esc: the line cannot keep the size that it has.
class SizeAlertForm : public Form {
 public:
  SizeAlertForm(const OpenOrder& order, const SizeProposal& proposal)
      : Form(order.session().caption("Manufacturing Size Restriction")), order_(order), question_(proposal) {
    layOut(Column{
        explanation_,
        Across{prompt_, width_, by_, height_, Grow{""}},
        Buttons{accept_, refuse_},
    });
    setSize(620);
    staysOnTop();
    explanation_.named("Explanation")
        .wraps()
        .setText(explanationOf(proposal, entryNotation(order.session())));
    prompt_.named("Prompt").bold(true).setText(question_.prompt());
    width_.named("Width").width(9).maxLength(9).visible(question_.asksWidth());
    by_.visible(question_.asksWidth() && question_.asksHeight());
    height_.named("Height").width(9).maxLength(9).visible(question_.asksHeight());
    accept_.accessKey('A').primary().onRun([this] { acceptEntries(); });
    // Out of the Tab order, so tabbing on from the boxes does not land on the button that gives up
    // the sizes.
    refuse_.accessKey('D').tabStop(false).onRun([this] { refuseSizes(); });
  }

  FrameSize ask() {
    run();
    return accepted_;
  }

 private:
  void acceptEntries() {
    // Both texts are passed even when one box is hidden. Without an answer the form stays open,
    // and the focus goes to the first box that was asked for.
    if (const std::optional<FrameSize> size = question_.answer(width_.text(), height_.text())) {
      accepted_ = *size;
      accept();
      return;
    }
    order_.session().prompts().tell("Size Adjustment", question_.refusal());
    (question_.asksWidth() ? width_ : height_).focus();
  }

  void refuseSizes() {
    const std::string question =
        "The width and height for this window will be changed to 0.0000.\r\r"
        "You can re-enter valid sizes after getting confirmation from The Quellmont Window Company, or "
        "delete this line item and remove it from the " +
        properCase(order_.gdoctype()) + ".\r\rAre you sure you want to change this window size to 0.0000 ?\r";
    // A no leaves the alert open with its entries as they were.
    if (order_.session().prompts().confirm("Size Validation", question)) close();
  }

  const OpenOrder& order_;
  const SizeQuestion question_;
  // Stays 0 by 0 until an entry is accepted, which is what ask() answers after a refusal.
  FrameSize accepted_;

  Label explanation_{"", TextStyle::Plain};
  Label prompt_{"", TextStyle::Plain};
  TextBox width_;
  Label by_{"X", TextStyle::Caption};
  TextBox height_;
  Button accept_{"Accept"};
  Button refuse_{"Do Not Accept These Sizes"};
};

}  // namespace

FrameSize minsizealert(const OpenOrder& order, const SizeProposal& proposal) {
  // Mends: an Enter typed before the alert opened would accept its empty boxes, and with them a width or
  // height of 0, without the user having seen the alert.
  order.session().prompts().discardTypeAhead();
  return SizeAlertForm(order, proposal).ask();
}

}  // namespace rvde
