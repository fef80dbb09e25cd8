// The rules of focus and events, where toolkits usually go wrong.

#include <gmock/gmock.h>

#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;
using testing::ElementsAre;
using testing::IsEmpty;

// Drives a small login form through a simulated user and checks which events come, and in what
// order. The fixture's handlers append words to one shared list; a test acts through the user and
// compares what it takes from that list. Taking empties the list, so an expectation covers just
// what has happened since the last one. The account box is bound to a string, which tells text
// still being typed from a value that has been stored. A refused account raises a message that the
// test has to answer before it goes on.
class Events : public testing::Test {
 protected:
  Events() {
    form.layOut(Column{Fields{{"Account:", account}, {"Name:", name}}, page, Buttons{save, quit}});
    // Entry is upper-cased before the validator reads it, so typing "bad" meets the refused "BAD".
    // The event is logged ahead of the decision, so a refusal is logged too.
    account.bind(storedAccount).upperCase().onValidate([this] {
      events.push_back("validate");
      if (account.text() != "BAD") return true;
      user.prompts().tell("Sorry!", "No such account.");
      return false;
    });
    account.onChange(note("change")).onEntered(note("entered")).onFocusLost(note("lost"));
    account.onFocusGained(note("gained"));
    name.onFocusGained(note("name gained"));
    save.key(Key::F4).accessKey('S').onRun([this] { events.push_back("save " + storedAccount); });
    quit.cancels().onRun([this] { form.close(); });
    user.open(form);
    EXPECT_THAT(taken(), ElementsAre("gained"));
  }

  Action note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  std::vector<std::string> taken() { return std::exchange(events, {}); }

  // Members are destroyed in reverse order, so the controls go before the form, the bound string
  // and the event list that their handlers use.
  User user;
  std::vector<std::string> events;
  std::string storedAccount = "OLD";
  Form form{"Login"};
  TextBox account, name;
  Panel page;
  Button save{"Save"}, quit{"Quit"};
};

TEST_F(Events, ComeInOrderAndOnce) {
  user.type("a");
  EXPECT_EQ(storedAccount, "OLD");
  user.press(Key::Enter);
  EXPECT_THAT(taken(), ElementsAre("change", "validate", "entered", "lost", "name gained"));
  EXPECT_EQ(storedAccount, "A");
  // Going back and leaving again without typing validates a second time, but gives neither
  // "change" nor "entered": those need an edit.
  user.press(shift(Key::Tab));
  user.press(Key::Tab);
  EXPECT_THAT(taken(), ElementsAre("gained", "validate", "lost", "name gained"));
}

TEST_F(Events, RefusedEntryKeepsTheFocusHoweverItIsLeft) {
  const Action waysToLeave[] = {[&] { user.press(Key::Tab); }, [&] { user.click("Name"); },
                                [&] { user.click("Save"); }, [&] { user.press(Key::F4); },
                                [&] { user.press(alt('S')); }};
  user.type("bad");
  taken();
  for (const Action& leave : waysToLeave) {
    leave();
    user.answer("Sorry!");
    EXPECT_THAT(taken(), ElementsAre("validate"));
    EXPECT_EQ(user.focused(), "Account");
    EXPECT_EQ(storedAccount, "OLD");
  }
  // Quit is the cancel button, so Escape runs it without validating, and the box goes back to the
  // stored value.
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_THAT(taken(), IsEmpty());
  EXPECT_EQ(account.text(), "OLD");
}

TEST_F(Events, ACancelCalledOffKeepsTheEntryBeingTyped) {
  quit.onRun([this] {
    if (user.prompts().confirm("Cancel Changes?", "Leave without saving?")) form.close();
  });
  user.type("new");
  taken();
  for (const Action& cancel :
       {Action([&] { user.press(Key::Escape); }), Action([&] { user.click("Quit"); })}) {
    cancel();
    user.answer("Cancel Changes?", Answer::No);
    EXPECT_EQ(account.text(), "NEW");
    EXPECT_EQ(user.focused(), "Account");
  }
  EXPECT_THAT(taken(), IsEmpty());
  EXPECT_EQ(storedAccount, "OLD");
  user.press(Key::Escape);
  user.answer("Cancel Changes?", Answer::Yes);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(account.text(), "OLD");
  EXPECT_EQ(storedAccount, "OLD");
}

TEST_F(Events, FunctionKeyStoresAHalfTypedFieldFirst) {
  user.type("x");
  // The key first takes the account through its full leaving sequence, so the save handler already
  // finds "X" in the stored string. The focus is back in the box before that handler runs.
  user.press(Key::F4);
  EXPECT_THAT(taken(), ElementsAre("change", "validate", "entered", "lost", "gained", "save X"));
  user.press(Key::F4);
  EXPECT_THAT(taken(), ElementsAre("save X"));
  save.enabled(false);
  user.press(Key::F4);
  EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Events, NothingSetInCodeOrShownInBetweenFiresOne) {
  form.onActivated(note("activated"));
  form.key(Key::F1, [this] {
    account.setText("NEW");
    user.prompts().tell("Note", "Set.");
    name.focus();
  });
  // The handler sets text, shows a message and moves the focus without logging a single event, yet
  // the new text does reach the stored string.
  user.press(Key::F1);
  user.pressInMessage(Key::Enter);
  EXPECT_THAT(taken(), IsEmpty());
  EXPECT_EQ(storedAccount, "NEW");
  EXPECT_EQ(user.focused(), "Name");
}

TEST_F(Events, FormSeesKeysBeforeItsControls) {
  form.onKey([](KeyStroke stroke) { return stroke == 'x'; });
  account.onKey([](KeyStroke stroke) { return stroke == 'y'; });
  user.type("xyz");
  EXPECT_EQ(account.text(), "Z");
}

TEST_F(Events, ValidationMayNameWhereTheFocusGoes) {
  // Stands in for the fixture's validator, hence no "validate" below. Its own move to Quit has to
  // win over the Tab's, or "name gained" would be logged.
  account.onValidate([this] { return quit.focus(); });
  user.press(Key::Tab);
  EXPECT_THAT(taken(), ElementsAre("lost"));
  EXPECT_EQ(user.focused(), "Quit");
}

TEST_F(Events, ControlMayRebuildItsOwnPage) {
  int builds = 0;
  const Action build = [&] {
    page.clear();
    ++builds;
    DropDown& glass = page.make<DropDown>().choices({"Clear", "Bronze"}).onPick(note("pick"));
    // Both builds clear the page that holds this very list, and its text is read afterwards, so a
    // cleared control has to stay usable until its handler returns.
    glass.onChange([&] {
      user.prompts().tell("Glass", "The page changes.");
      build();
      build();
      events.push_back(glass.text());
    });
    page.addField("Glass", glass);
    page.addField("Width", page.make<TextBox>().onFocusLost(build));
  };
  build();
  user.pick("Glass", "Bronze");
  taken();
  user.answer("Glass");
  EXPECT_THAT(taken(), ElementsAre("Bronze"));
  EXPECT_EQ(user.focused(), "Glass");
  user.fill("Width", "36");
  // One build by hand, two from the list's handler and one when Width loses the focus make 4. The
  // last one replaced the box that took "36", so the Width now found is empty.
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(user.text("Width"), "");
}

TEST_F(Events, HandlerMayDestroyItsControlOrItsForm) {
  auto other = std::make_unique<Form>("Other");
  auto box = std::make_unique<TextBox>();
  Button done{"Done"};
  other->layOut(Column{*box, done});
  // The box is destroyed inside its own validator, which still returns true, so whatever called it
  // has to carry on without touching the box.
  box->onValidate([&] { return box.reset(), true; });
  done.onRun([&] { other.reset(); });
  form.key(Key::F1, [&] { other->run(); });
  user.press(Key::F1);
  user.type("a\n");
  user.click("Done");
  EXPECT_EQ(user.frontForm(), "Login");
  EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Events, LabelsAndTheBackgroundTakeClicks) {
  page.add(page.make<Label>("Version").onMiddleClick(note("middle")).onRightClick(note("right")));
  form.body().onDoubleClick(note("double"));
  user.click("Version", Click::Middle);
  user.click("Version", Click::Right);
  // The label has no double-click handler, and this click does not reach the body's: the single
  // "double" below comes from the background.
  user.click("Version", Click::Double);
  user.clickBackground(Click::Double);
  EXPECT_THAT(taken(), ElementsAre("middle", "right", "double"));
}

TEST_F(Events, ALabelThatIsPressedClicksOnlyOnceLetGo) {
  Label& action = page.make<Label>("Go on");
  page.add(action.onClick([&] { events.push_back("click at " + std::to_string(action.pointSize())); }));
  // The type size records the order: press sets 12, release logs 12 and sets 11, and the click
  // that follows reads 11.
  action.onPress([&] { action.points(12); }).onRelease([&] {
    events.push_back("let go at " + std::to_string(action.pointSize()));
    action.points(11);
  });
  user.click("Go on");
  EXPECT_THAT(taken(), ElementsAre("let go at 12", "click at 11"));
  action.enabled(false);
  user.click("Go on");
  EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Events, FocusLeavesAControlThatIsHidden) {
  account.visible(false);
  user.type("z");
  EXPECT_EQ(name.text(), "z");
  EXPECT_FALSE(user.sees("Account"));
}

TEST_F(Events, AFocusGroupIsToldOnceWhenTheFocusLeavesIt) {
  TextBox& from = page.make<TextBox>().named("from");
  TextBox& to = page.make<TextBox>().named("to");
  to.onFocusLost(note("to lost")).onValidate([&] { return to.text() != "0"; });
  page.addField("Mull Line Item #", FocusGroup({from, "to Line Item #", to}, note("group left")));
  user.click("from");
  taken();
  user.fill("from", "3");
  // Filling "from" has moved the focus on to "to", so this click and the Tab after it stay inside
  // the group.
  user.click("from");
  user.press(Key::Tab);
  EXPECT_THAT(taken(), ElementsAre("to lost")) << "moving inside the group";
  user.fill("to", "0");
  EXPECT_EQ(user.focused(), "to");
  EXPECT_THAT(taken(), IsEmpty()) << "a refused entry keeps the focus in the group";
  user.fill("to", "4");
  EXPECT_EQ(user.focused(), "Save");
  EXPECT_THAT(taken(), ElementsAre("to lost", "group left"));
  user.press(shift(Key::Tab));
  user.click("Name");
  EXPECT_THAT(taken(), ElementsAre("to lost", "group left", "name gained"));
}

TEST_F(Events, TurningATabValidatesAndEntersThePage) {
  Tabs& tabs = page.make<Tabs>();
  tabs.addPage("Line", "Nothing here");
  tabs.addPage("Unit");
  // The field is made as the page turns and still gets the focus, so this handler has to run
  // before the focus is placed.
  tabs.onChange(
      [&] { tabs.page(1).addField("Unit Width", tabs.page(1).make<TextBox>().onFocusGained(note("unit"))); });
  page.add(tabs);
  user.type("bad");
  user.click("Unit");
  user.answer("Sorry!");
  EXPECT_EQ(tabs.index(), 0);
  user.type("g");
  taken();
  user.click("Unit");
  EXPECT_THAT(taken(), ElementsAre("validate", "entered", "lost", "unit"));
  user.shot("dialog_with_tabs");
}

}  // namespace
}  // namespace rvde
