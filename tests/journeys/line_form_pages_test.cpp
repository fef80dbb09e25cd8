/*
 * Fills option pages with made-up prompts and checks how the view handles focus, keys, open lists
 * and redrawing. The prompts live in the page model of desk.form, and OptionPagesView shows them
 * in a window. When a prompt changes, the view's callback runs the change, shows the pages again
 * and settles the form. A test that alters the model directly has to call pages.show() itself.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "line_form/option_pages_view.h"
#include "option_controls/captions.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"
#include "support/project_folders.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;

// The Tab counts go by this number, but the tests also name "opt40" outright, so both have to
// change together.
constexpr int kPrompts = 40;

// Each entry is a caption followed by its code. Typing "O" is enough to reach the second entry,
// and pick also takes its code "OB".
ChoiceList longChoices(Prompt&) {
  return {{"Clear", "CL"}, {"Obscure, with a name much too long for the width of any page", "OB"}};
}

const OptionControl kBox{.kind = PromptKind::TextBox};
const OptionControl kTick{.kind = PromptKind::CheckBox};
const OptionControl kButton{.kind = PromptKind::Button};
const OptionControl kList{.choices = longChoices};
const OptionControl kCaptionsOnly{.choices = longChoices, .showsCodes = false};

// Puts a new prompt directly behind the list that is being changed, so the page grows while that
// list has the focus.
const OptionControl kAddsAPrompt{.choices = longChoices, .change = [](Prompt& list) {
                                   list.page().add("optExtra", kBox, {.after = list.name(), .width = 8});
                                 }};

// Declared ahead because the two need each other: kRebuildsItsPage calls fill, and fill places
// kRebuildsItsPage.
void fill(OptionPage& page);
// Clears the options and fills the line page afresh in the middle of its own change. A prompt that
// fill does not add, such as optExtra, is gone afterwards.
const OptionControl kRebuildsItsPage{.choices = longChoices, .change = [](Prompt& list) {
                                       list.form().clearoptions();
                                       fill(list.form().linePage());
                                     }};

void fill(OptionPage& page) {
  for (int number = 1; number <= kPrompts; ++number) {
    page.addCaption("lbl" + std::to_string(number), "Glazing Upgrade " + std::to_string(number) + ": ");
    // The second list rebuilds the page, the last one adds a prompt, and the others change nothing
    // but their own value.
    page.add("opt" + std::to_string(number), number == 2          ? kRebuildsItsPage
                                             : number == kPrompts ? kAddsAPrompt
                                                                  : kList);
  }
  page.add("optTick", kTick, {.place = Place::NewLine, .caption = "Upgraded Screen Rollers"});
  page.add("optButton", kButton, {.caption = "?"});
  page.add("optNote", plainNote, {.place = Place::FullWidth, .colour = kPromptBlue}).text =
      "(Check the box above if this product will be shipped to and installed in Canada)";
}

class OptionPages : public testing::Test {
 protected:
  OptionPages() {
    Row line = desk.addLine(desk.order, {"N7MULL", 72, 48});
    // The units give the form further pages after the line's own, which the page-turning test
    // needs.
    for (int unit = 0; unit < 2; ++unit) desk.addUnit(desk.order, line, {"3010", 36, 48});
    desk.form.setLine(line);
    desk.form.createoptionpages();
    fill(desk.form.linePage());
    pages.show();
    form.layOut(Across{Width{420, pages}});
    form.key(Key::F3, [this] { pages.enterPage(0); });
    user.open(form);
  }

  OptionDesk desk;
  User user;
  Form form{"Options", Placement::Screen};
  // The order matters: the event may add or remove prompts, and show must come after it to display
  // them. `pages` is reached through `this` and used only when an event arrives, after its
  // construction.
  OptionPagesView pages{desk.form, [this](const Action& event) {
                          event();
                          pages.show();
                          desk.form.settle();
                        }};
};

TEST_F(OptionPages, ThePromptInUseKeepsTheFocusWhenItsPageChanges) {
  // The focus starts on opt1, so 39 steps lead to opt40.
  user.press(Key::Tab, kPrompts - 1);
  user.type("O");
  EXPECT_EQ(user.focused(), "opt40");
  user.shot("option_pages");
  // optExtra was added after opt40 by the typed choice, so the next Tab has to find it there.
  user.press(Key::Tab);
  EXPECT_EQ(user.focused(), "optExtra");

  // The rebuilt page has a new opt2, and the focus has to return to the prompt of that name.
  user.pick("opt2", "OB");
  EXPECT_FALSE(user.has("optExtra"));
  EXPECT_EQ(user.focused(), "opt2");
}

TEST_F(OptionPages, AnOpenListShowsTheCodesBesideItsCaptionsUnlessItShowsCaptionsAlone) {
  desk.form.linePage().add("optPlain", kCaptionsOnly, {.place = Place::NewLine});
  pages.show();
  const std::pair<const char*, std::vector<std::string>> lists[] = {{"opt1", {"Clear", "CL"}},
                                                                    {"optPlain", {"Clear"}}};
  for (const auto& [name, shown] : lists) {
    user.click(name);
    user.press(alt(Key::Down));
    std::vector<std::string> cells;
    for (const RowBrowser::Cell& cell : user.the<DropDown>(name).list().cellsOf(0))
      cells.push_back(cell.text);
    EXPECT_EQ(cells, shown) << name;
    // Closes the open list before the next one is clicked.
    user.press(Key::Escape);
  }
}

TEST_F(OptionPages, TheArrowsAcrossMoveOnFromATickBoxWithoutTickingIt) {
  // 39 steps reach opt40 and the fortieth reaches the tick box; no choice was made, so no optExtra
  // lies between.
  user.press(Key::Tab, kPrompts);
  ASSERT_EQ(user.focused(), "optTick");
  user.press(Key::Right);
  EXPECT_EQ(user.focused(), "optButton");
  user.press(Key::Left);
  // The first Left came back from the button to the tick box; this one leaves it for the last
  // list.
  user.press(Key::Left);
  EXPECT_EQ(user.focused(), "opt40");
  EXPECT_FALSE(desk.form.linePage().find("optTick")->ticked);
}

TEST_F(OptionPages, InViewModeTheArrowsScrollAndTurnThePages) {
  desk.order.state().geditmode = false;
  pages.show();
  user.press(Key::F3);
  user.press(Key::PageDown);
  user.shot("option_pages_viewing");
  user.press(Key::Right);
  // The line's page comes first, so one step to the right lands on unit 1.
  EXPECT_EQ(desk.form.activePage().row()[funitno], 1);
  EXPECT_EQ(user.focused(), "Options");
}

/// Another arrangement of the page: boxes on lines of their own, and no list.
void fillOtherwise(OptionPage& page, std::string_view caption) {
  // Neither the names nor the kind of prompt occur in fill, so anything left over from the other
  // arrangement can be told by its name.
  for (int number = 1; number <= kPrompts / 2; ++number) {
    page.addCaption("lblBox" + std::to_string(number), std::string(caption) + std::to_string(number) + ": ");
    page.add("optBox" + std::to_string(number), kBox, {.width = 6});
  }
}

/// The bytes of the window's picture.
std::string pictureOf(User& user, const std::string& name) {
  user.shot(name);
  // user.shot must have written the picture under this name first. Binary mode keeps the bytes
  // unaltered for the comparison.
  std::ifstream file(sourceFolder() / "build" / "shots" / (name + ".png"), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(OptionPages, ALineOfAnArrangementSeenBeforeLooksAsItDidAndShowsItsOwnPrompts) {
  desk.order.state().geditmode = false;
  pages.show();
  user.press(Key::F3);
  // Replaces the whole content of the line page, as moving to another line would, and then has the
  // view catch up.
  const auto turnTo = [&](const std::function<void(OptionPage&)>& fillPage) {
    desk.form.clearoptions();
    fillPage(desk.form.linePage());
    pages.show();
  };
  turnTo(fill);
  const std::string first = pictureOf(user, "option_pages_first");

  turnTo([](OptionPage& page) { fillOtherwise(page, "Jamb Extension "); });
  const std::string other = pictureOf(user, "option_pages_other");
  // The caption was added with a space at its end, which the shown text does not have.
  EXPECT_EQ(user.text("lblBox3"), "Jamb Extension 3:");
  EXPECT_FALSE(user.has("opt1"));
  turnTo(fill);
  // Compared inside EXPECT_TRUE, so a difference does not print the pictures' bytes.
  EXPECT_TRUE(pictureOf(user, "option_pages_first_again") == first);
  EXPECT_FALSE(user.has("optBox1"));
  turnTo([](OptionPage& page) { fillOtherwise(page, "Jamb Extension "); });
  EXPECT_TRUE(pictureOf(user, "option_pages_other_again") == other);
  // Same names and widths as the arrangement before, with only the captions changed: a view that
  // reuses what it built must still take over the new texts.
  turnTo([](OptionPage& page) { fillOtherwise(page, "Brickmould Width "); });
  EXPECT_EQ(user.text("lblBox3"), "Brickmould Width 3:");
  EXPECT_EQ(user.focused(), "Options");
}

}  // namespace
}  // namespace rvde
