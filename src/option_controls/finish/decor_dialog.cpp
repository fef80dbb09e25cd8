/*
 * Shows the decor of one line and passes what the user does to a DecorSelection, which holds the
 * state and the rules. A paint change or Clear All runs one of the selection's steps, and
 * showSelection then redraws both lists and both screen groups from the result. A screen choice
 * only goes to the selection, with no redraw. comcolorselect runs the dialog and has the selection
 * write its result only when the dialog reports acceptance.
 */
#include "option_controls/finish/decor_dialog.h"

#include "option_controls/finish/decor_selection.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/lists.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kBronzeScreen = 1;
constexpr int kBlackScreen = 2;

// The rows are replaced only when they differ from those in the list. The text set is the paint's
// code, the same form in which the change handlers hand text() back to the selection.
void showPaints(DropDown& list, const ChoiceList& paints, std::string_view chosen) {
  TextRows rows;
  for (const Choice& paint : paints) rows.push_back({paint.caption, paint.code});
  if (rows != list.rows()) list.setRows(std::move(rows));
  list.setText(chosen);
}

void showScreens(RadioGroup& buttons, const DecorSelection::ScreenGroup& group) {
  buttons.enableChoice(kBronzeScreen, group.offersBronze).enableChoice(kBlackScreen, group.offersBlack);
  buttons.setChoice(group.black ? kBlackScreen : kBronzeScreen);
  buttons.setVisible(group.shown);
}

class DecorDialog : public Form {
 public:
  DecorDialog(const Session& session, DecorSelection& selection)
      : Form(session.caption("Custom Color Decor")), selection_(selection) {
    layOut(Column{
        Element{"Select Decor Options:", TextStyle::Heading},
        Fields{{"Outside Decor", outside_},
               {"Screen Color", outsideScreen_},
               {"Inside Decor", inside_},
               {"Screen Color", insideScreen_}},
        Space{},
        Buttons{accept_, clearAll_, cancel_},
    });
    setSize(600, 290);

    for (DropDown* list : {&outside_, &inside_}) {
      list->boundColumn(1).shownColumns(2).opensOnFocus(session.preferences().gautodrop);
    }
    outside_.onChange([this] { change(&DecorSelection::chooseOutside, outside_.text()); });
    inside_.onChange([this] { change(&DecorSelection::chooseInside, inside_.text()); });
    for (RadioGroup* group : {&outsideScreen_, &insideScreen_}) {
      // The captions must keep the order of kBronzeScreen and kBlackScreen, since the handler
      // compares choice() with those numbers.
      group->captions({"ZS - Bronze", "KS - Black"}).across();
      group->onChange([this, group] { selection_.chooseScreen(group->choice() == kBlackScreen); });
    }
    outsideScreen_.named("Outside Screen");
    // Mends: the inside "ZS - Bronze" does not choose itself as the focus comes to it or leaves it. The focus
    // leaves it as the arrow keys go on to "KS - Black", which would be taken back at once, so a casement
    // painted black inside could not be given a black screen from the keyboard.
    insideScreen_.named("Inside Screen");

    accept_.key(Key::F2).accessKey('A').primary().onRun([this] { accept(); });
    clearAll_.key(Key::F11).accessKey('r').onRun([this] { change(&DecorSelection::clearAll); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
    withoutCloseBox();
    staysOnTop();
    showSelection();
  }

 private:
  // Everything is redrawn after a step, as one choice can alter the other controls: a new outside
  // paint, for instance, resets the inside and can show or hide a screen group.
  template <class Step, class... Code>
  void change(Step step, Code... code) {
    (selection_.*step)(code...);
    showSelection();
  }

  void showSelection() {
    using enum DecorSelection::InsideList;
    const DecorSelection::InsideList inside = selection_.insideList();
    showPaints(outside_, selection_.outsideChoices(), selection_.outside());
    showPaints(inside_, selection_.insideChoices(), selection_.inside());
    inside_.visible(inside != Hidden).enabled(inside == Open);
    // For Advice the list stays in view but disabled, as its one row then carries a message
    // instead of a paint. The other two states take the alert colour off again.
    inside_.colour(inside == Advice ? std::optional(kAlertColour) : std::nullopt);
    showScreens(outsideScreen_, selection_.outsideScreen());
    showScreens(insideScreen_, selection_.insideScreen());
  }

  DecorSelection& selection_;
  DropDown outside_;
  DropDown inside_;
  RadioGroup outsideScreen_;
  RadioGroup insideScreen_;
  Button accept_{"[F2]   Accept"};
  Button clearAll_{"[F11]  Clear All"};
  Button cancel_{"[F12]   Cancel"};
};

}  // namespace

void comcolorselect(const OpenOrder& order, Row& row, std::string_view outside, std::string_view inside) {
  // The dialog keeps a reference to the selection, so the selection is made first and outlives it.
  DecorSelection selection(order, row, outside, inside);
  if (DecorDialog(order.session(), selection).run()) selection.accept();
}

}  // namespace rvde
