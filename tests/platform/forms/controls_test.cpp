/*
 * Drives each kind of input control and the data grid with a simulated user, and checks what is
 * shown, what is stored and where the focus goes. `open` puts the control under test on a form
 * under the name "It", followed by a plain box "Next" that the focus can move on to. Bound
 * controls write to a variable or to a row of the in-memory table, and the tests read that storage
 * directly to tell a shown value from a stored one.
 */
#include <gmock/gmock.h>

#include "platform/tables/table.h"
#include "support/project_folders.h"
#include "support/user.h"

namespace rvde {
namespace {

using namespace forms;
using testing::ElementsAre;

constexpr TextField kName{"name", 6};
constexpr NumberField kPrice{"price", 6, 2};
constexpr LogicalField kTaxed{"taxed"};
constexpr TextField kColour{"colour", 2};

class Controls : public testing::Test {
 protected:
  // May be called several times in one test. The form is opened the first time, when the user has
  // no form open yet; later calls lay out the open form anew with another control.
  void open(Control& control) {
    form.layOut(Fields{{"It", control}, {"Next", next}});
    if (user.hasEnded()) user.open(form);
  }

  User user;
  Form form{"Controls"};
  TextBox next;
  Table table = Table::inMemory({kName, kPrice, kTaxed, kColour});
};

TEST_F(Controls, BoxesShapeWhatIsTyped) {
  TextBox code, phone, digits, accented;
  NumberBox price, grouped;
  DateBox date;
  YesNoBox yes;
  const struct {
    // A reference, so the setters in the table below work on the boxes declared above, which have
    // to outlive the form's use of them.
    LineBox& box;
    const char* typed;
    const char* shown;
  } cases[] = {
      {code.upperCase().maxLength(4), "ab12cd", "AB12"},
      {phone.mask("(999) 999-9999"), "555x010-22889", "(555) 010-2288"},
      {digits.digitsOnly(), "1a2", "12"},
      {accented, "90\xB0 caf\xE9", "90\xB0 caf\xE9"},
      {price.digits(3).decimals(2), "-1x23.456", "-12.45"},
      {grouped.mask("9,999.99"), "1234.5", "1,234.50"},
      {date, "122626", "12/26/2026"},
      {yes, "yxny", "Y"},
  };
  // Characters that do not fit are skipped and the rest still count: "555x010-22889" loses its x,
  // its own hyphen and the last 9. The minus sign takes one of the three places before the point,
  // so "-1x23.456" keeps just 12 of its whole digits. In the yes-or-no box the last valid letter
  // stands.
  for (const auto& [box, typed, shown] : cases) {
    open(box);
    user.fill("It", typed);
    EXPECT_EQ(box.text(), shown);
  }
}

TEST_F(Controls, WrongDateOrNumberKeepsTheFocusAndSaysWhy) {
  DateBox date;
  open(date);
  for (const char* typed : {"2/30/2026", "1201", "12/01"}) {
    user.fill("It", typed);
    EXPECT_EQ(user.focused(), "It") << typed;
  }
  NumberBox count;
  open(count.range(1, 9).spinner());
  user.fill("It", "10");
  EXPECT_EQ(user.focused(), "It");
  // The notices pile up over the whole test, one for each refused entry in the order they were
  // typed.
  EXPECT_THAT(user.notices(), ElementsAre("There is no such day as 2/30/2026. Enter the date as MM/DD/YYYY.",
                                          "Enter the whole date, as MM/DD/YYYY.",
                                          "Enter the whole date, as MM/DD/YYYY.", "Range: 1 to 9"));
  user.press(Key::Down, 2);
  // The refused 10 is still in the box, and the arrows count down from it.
  EXPECT_EQ(count.number(), 8);
}

TEST_F(Controls, CalendarPicksADate) {
  DateBox date;
  date.setDate({2026, 3, 14});
  open(date);
  // Opens the calendar on the box's own date; Right moves one day on and Enter takes it.
  user.press(alt(Key::Down));
  user.press(Key::Right);
  user.press(Key::Enter);
  EXPECT_EQ(date.date(), Date(2026, 3, 15));
}

TEST_F(Controls, BoundFieldIsWrittenOnlyByAnEntry) {
  Row row = table.append();
  NumberBox price;
  open(price.bind(row, kPrice));
  user.press(Key::Tab);
  // Passing through the box without typing must not turn a blank field into a zero.
  EXPECT_TRUE(row.isBlank(kPrice));
  user.fill("It", "12345.678");
  // The field has room for three whole digits and two decimals, and what goes beyond is dropped,
  // not rounded: 12345.678 becomes 123.67.
  EXPECT_EQ(row[kPrice], 123.67);
  row.set(kPrice, 5);
  // The box does not follow a change made directly to the row until the form is refreshed.
  form.refresh();
  EXPECT_EQ(price.text(), "5.00");
  price.readOnly();
  user.click("It");
  user.type("7\n");
  EXPECT_EQ(row[kPrice], 5);
}

TEST_F(Controls, MemoKeepsItsLineEndsUntilItIsEdited) {
  std::string text = "one\rtwo";
  MemoBox memo;
  open(memo.bind(text));
  user.press(Key::Tab);
  // Leaving without an edit writes nothing back, so the single carriage return survives. After an
  // edit the line ends are written as carriage return and line feed.
  EXPECT_EQ(text, "one\rtwo");
  user.fill("It", "a\nb");
  EXPECT_EQ(text, "a\r\nb");
}

TEST_F(Controls, DropDownTellsAChangeFromAPick) {
  std::string code = "??";
  std::string events;
  DropDown colour;
  // Columns count from 0, so 1 binds the code and not the name.
  colour.bind(code).setRows({{"White", "WH"}, {"Almond", "AL"}, {"Adobe", "AD"}}).boundColumn(1);
  open(colour.onChange([&] { events += "c"; }).onPick([&] { events += "p"; }));
  // The bound code is not in the list, so no row is current.
  EXPECT_EQ(colour.index(), kNoRow);
  user.pick("It", "Almond");
  user.pick("It", "Almond");
  // The first pick is also a change, while picking the same row again is a pick alone.
  EXPECT_EQ(events, "cpp");
  user.type("a");
  // The letter moves on from Almond to the next row that begins with it.
  EXPECT_EQ(code, "AD");

  form.closeOnEscape();
  user.press(Key::Space);
  user.press(Key::Up);
  // Escape gives up the move made in the open list and closes the list but not the form, although
  // the form closes on Escape.
  user.press(Key::Escape);
  EXPECT_EQ(code, "AD");
  user.press(Key::Space);
  user.press(Key::Home);
  user.press(Key::Enter);
  EXPECT_EQ(code, "WH");
  EXPECT_EQ(user.focused(), "Next");
}

TEST_F(Controls, AnOptionListThatHasDroppedKeepsTheArrowsAndSwallowsEsc) {
  DropDown colour;
  colour.arrowsMoveFocus().setRows(oneColumn({"White", "Almond", "Adobe"}));
  open(colour);
  form.closeOnEscape();
  user.press(Key::Down);
  // Before the list has been dropped, the arrow moves the focus and leaves the value alone.
  EXPECT_EQ(user.focused(), "Next");

  user.press(shift(Key::Tab));
  user.press(Key::Space);
  user.press(Key::Enter);
  user.press(shift(Key::Tab));
  user.press(Key::Space);
  user.press(Key::Escape);
  EXPECT_EQ(user.focused(), "It");
  // Now that the list has been dropped, the arrows choose rows: from no row to White, then to
  // Almond.
  user.press(Key::Down, 2);
  EXPECT_EQ(colour.text(), "Almond");
  user.press(Key::Up);
  EXPECT_EQ(colour.text(), "White");
  // The list is closed by now, yet the control still takes Escape for itself, so the form stays
  // open.
  user.press(Key::Escape);
  EXPECT_FALSE(user.hasEnded());
  user.press(Key::Enter);
  EXPECT_EQ(user.focused(), "Next");
}

TEST_F(Controls, ListRowsMoveOnlyWhenAllowed) {
  bool allowed = true;
  ListBox list;
  list.onMove([&](int, int) { return allowed; }).setRows(oneColumn({"a", "b", "c"}));
  open(list);
  user.dragRow("It", 0, 2);
  EXPECT_EQ(list.rows(), oneColumn({"b", "c", "a"}));
  user.press(ctrl(Key::Up));
  allowed = false;
  // The first Ctrl+Up moved "a" from third to second place. This one is refused, so the order
  // stays, with "a" still the current row.
  user.press(ctrl(Key::Up));
  EXPECT_EQ(list.rows(), oneColumn({"b", "a", "c"}));
  EXPECT_EQ(list.text(), "a");
}

TEST_F(Controls, GridEditsItsCells) {
  Row row = table.append();
  // A second row gives the Down key somewhere to go, so staying on row 0 shows that the refused 13
  // holds the user there.
  table.append();
  std::string events;
  DataGrid grid;
  grid.columns({
      {.heading = "Price",
       .field = kPrice,
       .editable = true,
       .validate = [](Row&, const Value& price) { return price != 13; },
       .onEdited = [&](Row&) { events += "edited "; },
       .onLeave = [&](Row&) { events += "left "; }},
      {.heading = "Taxed", .field = kTaxed, .editable = true},
      {.heading = "Colour",
       .field = kColour,
       .editable = true,
       .choices = {{"White", "WH"}, {"Almond", "AL"}}},
      {.heading = "Do",
       .kind = CellKind::Button,
       .caption = "Reset",
       .onPress = [](Row& it) { it.set(kPrice, 0); }},
  });
  grid.setRows(table, table.rows());
  open(grid);
  // The key has to commit the pending cell before its action runs. The order "edited left 7.5"
  // proves it: both column handlers have finished and the row already holds the new price.
  form.key(Key::F5, [&] { events += row[kPrice].text(); });

  user.type("13\n");
  user.press(Key::Down);
  EXPECT_EQ(grid.index(), 0);
  user.press(Key::Escape);
  // Escape drops the refused entry without writing it. `events` has no trace of it either, as the
  // check below shows.
  EXPECT_TRUE(row.isBlank(kPrice));
  user.type("7.5");
  user.press(Key::F5);
  EXPECT_EQ(events, "edited left 7.5");

  // Enter goes on to the next column, the blank ticks Taxed, and the a picks Almond, which is
  // stored as its code.
  user.type("\n \na\n");
  EXPECT_TRUE(row[kTaxed]);
  EXPECT_EQ(row[kColour], "AL");
  user.clickCell("It", 0, "Do");
  EXPECT_EQ(user.cell("It", 0, "Price"), "0.00");
}

TEST_F(Controls, GridComboTakesAChoiceOrWhatIsTyped) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"Almond", "AL"}, {" white ", "WH"}, {"GR", "GR"}};
  // One row for each case and one more for the opened list at the end, all starting as White.
  for (int row = 0; row < std::ssize(cases) + 1; ++row) table.append().set(kColour, "WH");
  DataGrid grid;
  grid.columns({{.heading = "Colour",
                 .field = kColour,
                 .kind = CellKind::Combo,
                 .editable = true,
                 .choices = {{"White", "WH"}, {"Almond", "AL"}}}});
  grid.setRows(table, table.rows());
  open(grid);
  EXPECT_EQ(user.cell("It", 0, "Colour"), "White");
  // Enter goes down one row, so each text lands in a row of its own. A choice is recognised
  // whatever its case and outer blanks; "GR" is no choice and is stored as typed.
  for (const auto& each : cases) user.type(std::string(each.typed) + "\n");
  for (int row = 0; row < std::ssize(cases); ++row)
    EXPECT_EQ(table.row(row + 1)[kColour], cases[row].stored) << cases[row].typed;

  // Opened, it is a list like any other, which stores the chosen row's value.
  user.press(alt(Key::Down));
  user.press(Key::Down);
  user.press(Key::Enter);
  // The rows of the table count from 1, so this is the extra row, moved from White to Almond.
  EXPECT_EQ(table.row(4)[kColour], "AL");
}

TEST_F(Controls, GridKeepsItsFrozenColumnsInPlace) {
  table.append().set(kName, "Frame");
  const auto wide = [](std::string heading) {
    return DataColumn{.heading = std::move(heading),
                      .value = [](const Row&) { return Value(std::string("x")); },
                      .width = 60};
  };
  DataGrid grid;
  grid.columns({{"Name", kName}, wide("One"), wide("Two"), wide("Three"), wide("Four")}).frozenColumns(1);
  grid.setRows(table, table.rows());
  open(grid);
  user.press(Key::End);
  // Columns count from 0 with the frozen one included, so the last of the five is 4.
  EXPECT_EQ(grid.currentColumn(), 4);
  user.shot("grid-frozen-columns");

  // A scrolling column comes into view beside the one in place, not under it.
  const int secondLeft = user.cellEdges("It", 0, "One").first;
  EXPECT_GT(secondLeft, user.cellEdges("It", 0, "Name").second);
  user.clickCell("It", 0, "Name");
  EXPECT_EQ(grid.currentColumn(), 0);
}

TEST_F(Controls, GridReadsOnlyWhatItShowsAndKeepsItsRow) {
  for (int number = 0; number < 5000; ++number) table.append().set(kName, "N" + std::to_string(number));
  int reads = 0;
  int opened = 0;
  DataGrid grid;
  // The column counts its own reads, one for each time the grid asks for a cell's value.
  grid.columns({{.heading = "Name", .value = [&](const Row& row) { return ++reads, row.value(kName); }}});
  grid.onHeadingClick([&](int) { grid.setRows(table, table.rows().backwards()); }).onActivate([&] {
    ++opened;
  });
  grid.setRows(table, table.rows());
  open(grid);
  user.press(ctrl(Key::End));
  EXPECT_EQ(user.text("It"), "N4999");
  // Jumping to the end of 5000 rows must read about what fits on the screen, not every row on the
  // way.
  EXPECT_LT(reads, 200);

  // Typing searches for the first row that begins with the letters, whatever their case.
  user.type("n42");
  user.clickHeading("It", "Name");
  EXPECT_EQ(user.text("It"), "N42");
  // Turning the order round keeps the current row and changes its place: N42 goes from index 42 to
  // 4999 - 42.
  EXPECT_EQ(grid.index(), 4957);
  user.clickCell("It", 3, "Name", Click::Double);
  user.press(Key::Enter);
  // The double click and Enter each count as opening a row.
  EXPECT_EQ(opened, 2);
}

TEST_F(Controls, GridLeavesOutTheDeletedRowsOfAFile) {
  const ScratchFolder folder;
  constexpr Tag kByName[] = {{"NAME", "name"}};
  Table file = Table::create(folder / "names", {kName}, kByName);
  DataGrid grid;
  grid.columns({{"Name", kName}}).setRows(file, file.rows());
  open(grid);
  for (const char* name : {"D", "B1", "A", "B2", "C", "E", "F", "G", "H", "I", "J", "K"})
    file.append().set(kName, name);
  // Removes B1, the second row appended. It must be missing both from the whole list by name,
  // where B2 now follows A, and from the rows that begin with B.
  file.row(2).remove();
  grid.setRows(file, file.rows(kByName[0]));
  EXPECT_EQ(grid.rowCount(), 11);
  EXPECT_EQ(user.cell("It", 1, "Name"), "B2");
  grid.setRows(file, file.rowsBeginning(kByName[0], "B"));
  EXPECT_EQ(user.rows("It"), oneColumn({"B2"}));
}

}  // namespace
}  // namespace rvde
