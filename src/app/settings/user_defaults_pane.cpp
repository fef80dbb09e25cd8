/*
 * Fills the controls for a user's order-entry and printing defaults from a stored set, and turns
 * them back into such a set. The constructor lays the controls out and sets them from the stored
 * values or a fallback; `chosen` reads them back and saves nothing itself. Choices count from 1,
 * so values kept on another scale are converted on the way in and back on the way out. A stored
 * quantity threshold also goes into the session's preferences as soon as the pane is built.
 */
#include "app/settings/user_defaults_pane.h"

#include <algorithm>

#include "pricing/restrictions.h"
#include "session/login.h"
#include "session/preferences.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

/// In the order of their choices.
constexpr int kEntryModes[] = {1, 16, 10};

// Mode 16 is at index 1 and so gives choice 2.
int choiceOfEntryMode(int mode) {
  return static_cast<int>(std::ranges::find(kEntryModes, mode) - kEntryModes) + 1;
}

}  // namespace

UserDefaultsPane::YesOrNo::YesOrNo(bool yes) : RadioGroup{" Yes", " No"} {
  across().setChoice(yes ? 1 : 2);
}

UserDefaultsPane::UserDefaultsPane(Session& session, const UserDefaults& stored)
    // What the memo leaves unsaid shows the dialog's own choices, and Done stores them.
    : session_(session),
      autoDrop_(stored.autodrop.value_or(true)),
      pictures_(stored.printpictures.value_or(true)),
      subUnits_(stored.printsubunits.value_or(true)),
      totalOnly_(stored.printtotalonly.value_or(false)),
      averages_(stored.printavenfrc.value_or(false)),
      netAddOn_(stored.netaddoninmarkup.value_or(true)) {
  layOut(Across{
      Group{"Entering Orders", Column{Fields{{"Numeric Entry Mode:", entryMode_},
                                             {"Default Window Measure Type", measureType_},
                                             {"Callout Grid Configurations as:", gridCallOut_},
                                             {"Style of Controls:", controlStyle_}},
                                      Across{questionsQuantity_, threshold_}}},
      Group{"Options, Printing and Pricing",
            Fields{{"Auto-Drop List Boxes When Entering Window Options:", autoDrop_},
                   {"Print Window Images on Quotes & Work Orders:", pictures_},
                   {"Print Sub-Unit Information on Mulls and T-Bar Windows", subUnits_},
                   {"Print Only Total & Taxes on Quotes", totalOnly_},
                   {"Print Only NFRC Weighted Averages", averages_},
                   {"Include \"Net Add On\" in markup formulas:", netAddOn_}}},
  });
  entryMode_.setChoice(choiceOfEntryMode(stored.numericentrymode.value_or(1)));
  measureType_.across().setChoice(stored.defaultmeasuretype.value_or(2));
  gridCallOut_.across().enabled(session.login().gquotesonly).setChoice(stored.gridcallout.value_or(1));
  // Styles are stored from 0, so a stored 2 shows the third choice, "Hot Tracking".
  controlStyle_.setChoice(stored.controlstyle.value_or(0) + 1);
  // The group is set even when hidden, and `chosen` still returns its value.
  netAddOn_.visible(compassesrestrictions(session, "@DISC"));
  setUpThreshold(stored.seemslikealot);
}

void UserDefaultsPane::setUpThreshold(std::optional<Decimal> stored) {
  Decimal& gseemslikealot = session_.preferences().gseemslikealot;
  // Without a stored threshold the session's own number stays, ready for when the box is ticked.
  gseemslikealot = stored.value_or(gseemslikealot);
  threshold_.named("threshold").digits(4).range(0, 9999).spinner().setNumber(gseemslikealot);
  threshold_.visible(stored && !session_.login().gquotesonly);
  questionsQuantity_.setChecked(stored.has_value());
  // Attached after the box is first set, so that step cannot run it. Each later change puts the
  // preference's number back, dropping what was typed. It holds `this`, so the pane must not move.
  questionsQuantity_.onChange([this, &gseemslikealot] {
    threshold_.visible(questionsQuantity_.isChecked()).setNumber(gseemslikealot);
  });
}

UserDefaults UserDefaultsPane::chosen() const {
  // Entry modes go back by index: choice 3 gives 10. `quotesonly` has no control here and comes
  // from the login.
  UserDefaults defaults{
      .numericentrymode = kEntryModes[entryMode_.choice() - 1],
      .autodrop = autoDrop_.isYes(),
      .printpictures = pictures_.isYes(),
      .printsubunits = subUnits_.isYes(),
      .printtotalonly = totalOnly_.isYes(),
      .printavenfrc = averages_.isYes(),
      .netaddoninmarkup = netAddOn_.isYes(),
      .gridcallout = gridCallOut_.choice(),
      .defaultmeasuretype = measureType_.choice(),
      .quotesonly = session_.login().gquotesonly,
  };
  // Left unset when unticked, which is how `setUpThreshold` knows to show the box unticked next
  // time.
  if (questionsQuantity_.isChecked()) defaults.seemslikealot = threshold_.number();
  if (controlStyle_.choice() > 0) defaults.controlstyle = controlStyle_.choice() - 1;
  return defaults;
}

}  // namespace rvde
