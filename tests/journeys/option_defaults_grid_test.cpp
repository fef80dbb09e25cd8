/*
 * Checks which defaults are offered for a dealer's options, and how the grid that edits them
 * reacts to typing. The choices depend on the option and the product line, so changing one cell
 * can clear or refill others. The grid writes into the Row it was given, and gdirtyoptions tells
 * that something was changed.
 */
#include "dealers/ui/option_defaults_grid.h"

#include <gmock/gmock.h>

#include "dealers/default_choices.h"
#include "schema/default_rows.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::ElementsAre;

TEST(OptionDefaultsGrid, TheDefaultsOfferedFollowOptionAndLine) {
  Workstation desk;
  EXPECT_THAT(defaultChoices(desk.session, "option package", ""), ElementsAre("366/Neat", "270/Argon"));
  EXPECT_THAT(defaultChoices(desk.session, "LowE", "1000 Series"),
              ElementsAre(testing::StartsWith("Please")));
  EXPECT_THAT(defaultChoices(desk.session, "Coastal Hardware", ""), ElementsAre("Yes", "No"));
  // It has choices when asked for by name, yet it is left out of the options on offer.
  EXPECT_THAT(optionsWithDefaults(), testing::Not(testing::Contains("Coastal Hardware")));

  Row row(Table::inMemory(default_rows::table).layout());
  row.set(default_rows::option, "Screen");
  row.set(default_rows::preset, "None");
  row.set(default_rows::line, "All");

  User user;
  forms::Form form("Defaults");
  OptionDefaultsGrid grid(desk.session, {"All", "Insulated Glass Units"});
  grid.setRows({row});
  form.layOut(forms::Column{grid});
  user.open(form);
  // Typing first letters selects the matching entry of the cell's list, and Enter takes it.
  const auto choose = [&user](std::string_view firstLetters) {
    user.type(firstLetters);
    user.press(Key::Enter);
  };

  choose("L");
  // The three fields are joined to check them at once: the new option replaced Screen and emptied
  // both the default and the line.
  EXPECT_EQ(row[default_rows::option] + row[default_rows::preset] + row[default_rows::line], "LowE");
  EXPECT_TRUE(grid.gdirtyoptions);
  user.press(Key::Right);
  choose("I");
  // Back from the line to the default, whose choices now follow from both cells.
  user.press(Key::Left, 2);
  EXPECT_EQ(grid.column(1).choices.size(), 5u);
  choose("V");
  EXPECT_EQ(row[default_rows::preset], "Valtis Neat");
  choose("A");
  EXPECT_EQ(row[default_rows::preset], "");
  user.stop();
}

TEST(OptionDefaultsGrid, AnyTypingInTheModelListsCountsAsAChange) {
  Workstation desk;
  Row row(Table::inMemory(default_rows::table).layout());
  row.set(default_rows::option, "Screen");
  User user;
  forms::Form form("Defaults");
  OptionDefaultsGrid grid(desk.session, {"All"});
  grid.setRows({row});
  form.layOut(forms::Column{grid});
  user.open(form);
  user.press(Key::Right, 3);
  user.type("3");
  user.press(Key::Escape);
  EXPECT_EQ(row[default_rows::inclusions], "");
  // Escape drops the typed 3, so the row stays empty, but the change stays flagged.
  EXPECT_TRUE(grid.gdirtyoptions);
  user.stop();
}

}  // namespace
}  // namespace rvde
