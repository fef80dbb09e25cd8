/*
 * Small prompts of the option page are driven as a user would drive them, and the order row, the
 * prompt and the log in the order's header are then compared. desk.enter() and desk.show() build a
 * page for a line, while place() adds one control to the line page. Some controls write when they
 * are placed, some when they change and some only when they are left, so the order of steps in a
 * test is part of what it checks. The order's geditmode and gsomearebatched flags are switched
 * just before the step that they should affect.
 */
#include <gmock/gmock.h>

#include "option_controls/accessories/description_box.h"
#include "option_controls/glass/door_lite_and_frost.h"
#include "option_controls/remarks/comment_box.h"
#include "option_controls/units/bay_entries.h"
#include "options/handlers.h"
#include "options/page_build.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExtraPrompts : public testing::Test {
 protected:
  // Adds one control to the line page and returns its prompt by reference. Tests enter or show a
  // line first, because the control reads and writes the fields of that line.
  Prompt& place(const char* name, const OptionControl& control) {
    return desk.form.linePage().add(name, control);
  }

  OptionDesk desk;
};

TEST_F(ExtraPrompts, TrimAndBoxesShowOnlyAHeadingAndComments) {
  for (const auto& [model, heading] : {std::pair{"JAMBEXT", "Jamb Extender - 13' length per piece"},
                                       std::pair{"BX/SHIP", "BOX and SHIP Screens"}}) {
    const Row line = desk.enter({model, 0, 0});
    EXPECT_EQ(desk.prompt("lblAddAccy").look.caption, heading);
    // One comparison serves both models: fspcsize must be blank for BX/SHIP and filled for
    // JAMBEXT.
    EXPECT_EQ(line.isBlank(fspcsize), line[fmodelno] == "BX/SHIP");
    std::vector<std::string> entries;
    for (const auto& prompt : desk.form.linePage().prompts()) {
      // Labels and headings take no entry and drop out, so the exact match below proves that the
      // two comments are the only boxes on the page.
      if (prompt->takesEntry()) entries.push_back(prompt->name());
    }
    EXPECT_THAT(entries, ElementsAre("optFcomment", "optFqcomment"));
  }
}

TEST_F(ExtraPrompts, ACommentIsLoggedAtEveryExitAndPastedAtTheCursor) {
  desk.enter();
  desk.type("optFqcomment", "Gate code 12");
  // The same text is entered twice on purpose: the second exit is logged although nothing changed.
  desk.type("optFqcomment", "Gate code 12");
  const std::string log = desk.order.header()[ftranlog];
  EXPECT_THAT(log, HasSubstr("Modified Customer Comments from ... to Gate code 12."));
  // The old value is quoted by its start, here "Gate code ", and then three dots, while the new
  // one is given in full. With an empty old value, as in the first entry, only the dots are left.
  EXPECT_THAT(log, HasSubstr("Modified Customer Comments from Gate code ... to Gate code 12."));

  // The pasted text loses its outer blanks and goes in after the third character: "123", "ABC",
  // "45".
  EXPECT_EQ(commentAfterPaste("12345", 3, " ABC "), "123ABC45");
  // With the cursor at 0 the paste replaces the whole comment instead of going in front of it.
  EXPECT_EQ(commentAfterPaste("12345", 0, "ABC"), "ABC");
}

TEST_F(ExtraPrompts, TheNotesOfAnAddedMullStandOutInBoldItalic) {
  const Row mull = desk.enter({"ADDMULL", 0, 0});
  EXPECT_FALSE(mull.isBlank(fspcsize));
  // The two comment notes are in small type, 8 points; the gap alert keeps the page's.
  const struct {
    const char* name;
    const char* text;
    Colour colour;
    int points;
  } notes[] = {
      {"edtGapAlert", "The mull gap for 6000 series windows is 7/8\"", kPromptRed, 0},
      {"lblFcomment2", "(The above comments are for manufacturing purposes)", kPromptBlue, 8},
      {"lblFqcomment2", "(The above comments are ONLY for your customers)", kPromptBlue, 8},
  };
  for (const auto& note : notes) {
    const Prompt& shown = desk.prompt(note.name);
    EXPECT_EQ(shown.text, note.text);
    EXPECT_TRUE(shown.look.bold) << note.name;
    EXPECT_TRUE(shown.look.italic) << note.name;
    EXPECT_EQ(shown.look.colour, note.colour) << note.name;
    EXPECT_EQ(shown.look.points, note.points) << note.name;
  }
  EXPECT_EQ(desk.prompt("lblFcomment").look.points, 8) << "the manufacturing comment's caption is small too";
  // Zero points means that the prompt keeps the page's own size, so this caption, unlike the one
  // above, is not small.
  EXPECT_EQ(desk.prompt("lblFqcomment").look.points, 0);

  // How the joined lines are read: in italics and blue, but not bold.
  const Prompt& reading = desk.prompt("edtAddMullPreText");
  EXPECT_EQ(
      reading.text,
      "Line Item Numbers and the Mulled Orientation is assumed to be stated from \"Outside Looking In\", "
      "and \"Top to Bottom\" or \"Left to Right\".\r\r");
  EXPECT_TRUE(reading.look.italic);
  EXPECT_FALSE(reading.look.bold);
  EXPECT_EQ(reading.look.colour, kPromptBlue);
}

TEST_F(ExtraPrompts, OnlyAWarrantyOrderHasTheWarrantyButton) {
  desk.enter();
  EXPECT_FALSE(desk.form.linePage().has("optWarranty"));
  // A priority of 77 brings the button onto the page. The page was already built without it, so
  // enter() has to build one again.
  desk.order.header().set(fpriority, 77);
  desk.order.state().geditmode = false;
  desk.enter();
  EXPECT_TRUE(desk.prompt("optWarranty").isEnabled());

  // Built enabled in view mode, it follows the mode once the mode switches.
  for (const bool editing : {true, false}) {
    desk.order.state().geditmode = editing;
    // Brings the prompts already on the page into line with the flag, so it has to come after the
    // flag is set.
    desk.form.followEditMode();
    EXPECT_EQ(desk.prompt("optWarranty").isEnabled(), editing);
  }
}

TEST_F(ExtraPrompts, DoorLitesAreListedByNameAndAnUnknownOneStays) {
  Row door = desk.enter({"7910", 36, 80});
  // No row of the list has this code. Nothing is chosen then, and placing the list does not
  // overwrite the field with a row of its own.
  door.set(fglselect1, "GONE");
  EXPECT_EQ(place("optdFglselect1", lstdfglselec).chosen(), nullptr);
  EXPECT_EQ(door[fglselect1], "GONE");
  EXPECT_THAT(desk.captionsOf("optdFglselect1"),
              ElementsAre("CLEAR FULL", "CLEAR HALF", "CRAFTSMAN", "SUNBURST FAN"));

  desk.pick("optdFglselect1", "CRAFTSMAN");
  // On a batched order the next pick is refused: the field and the prompt both stay at CRF, the
  // code stored for CRAFTSMAN.
  desk.order.state().gsomearebatched = true;
  desk.pick("optdFglselect1", "CLEAR HALF");
  EXPECT_EQ(door[fglselect1], "CRF");
  EXPECT_EQ(desk.prompt("optdFglselect1").value(), "CRF");
}

TEST_F(ExtraPrompts, FrostIsPostedWhenItsListIsLeft) {
  Row line = desk.enter({"3132", 72, 36});
  Prompt& list = place("optFfrost", lstffrost);
  EXPECT_EQ(list.choices.size(), 6u);
  list.select("B");
  // Selecting and changing leave the field at N; the value is written and logged only by leave()
  // below.
  list.change();
  EXPECT_EQ(line[ffrost], "N");
  list.leave();
  EXPECT_THAT(desk.order.header()[ftranlog], HasSubstr("Modified Frost Obscure (R4,BEST) from N to B."));

  desk.order.state().gsomearebatched = true;
  desk.pick("optFfrost", "None");
  EXPECT_EQ(line[ffrost], "B");
}

TEST_F(ExtraPrompts, ABaysJambIsNeverZeroAndItsAngleIsOneThatItsSeriesMakes) {
  Row bay = desk.enter({"3BAY", 96, 48});
  bay.set(fbaydegree, 30);
  place("optFbayjamb", txtfbayjamb);
  // Set before anything is typed, to show that the jamb and the angle are still written on a
  // batched order.
  desk.order.state().gsomearebatched = true;
  // 7 1/8 is 7.125 and is stored with two decimals, as 7.13. The refused "0" that follows leaves
  // that value in place.
  EXPECT_TRUE(desk.type("optFbayjamb", "7 1/8"));
  EXPECT_FALSE(desk.type("optFbayjamb", "0"));
  EXPECT_EQ(bay[fbayjamb], Decimal(7.13));

  Prompt& jamb = place("optFbayjamb", txtfbayjamb);
  // A box placed again over a stored jamb accepts it without any typing.
  EXPECT_TRUE(jamb.change());

  Prompt& angle = place("optFbaydegree", lstfbaydegree);
  EXPECT_EQ(bay[fbaydegree], 30);
  // Placing the list leaves the stored 30 alone. Leaving it writes the 45 that it shows, because
  // this bay's series does not make 30.
  angle.leave();
  EXPECT_EQ(bay[fbaydegree], 45);
}

// A new bay has no angle yet: the list shows 45 (30 only where the series makes it and the bay has it), and
// leaving the list stores what it shows.
TEST_F(ExtraPrompts, ABayWithoutAnAngleShowsAndTakes45) {
  const struct {
    const char* series;
    int stored;
    const char* shown;
  } cases[] = {{"", 0, "45"}, {"TEVR4", 0, "45"}, {"TEVR4", 30, "30"}, {"TEVR4", 45, "45"}, {"", 30, "45"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.series << " " << c.stored);
    Row bay = desk.enter({"3BAY", 96, 48});
    // Series and angle are set before the list is placed, because placing it picks the row to
    // show.
    bay.set(fline, c.series);
    bay.set(fbaydegree, c.stored);
    Prompt& angle = place("optFbaydegree", lstfbaydegree);
    ASSERT_NE(angle.chosen(), nullptr);
    EXPECT_EQ(angle.chosen()->caption, c.shown);
    angle.leave();
    EXPECT_EQ(bay[fbaydegree], std::stoi(c.shown));
  }
}

TEST_F(ExtraPrompts, ABoxBaysUnitSizesAreFixedWhateverTheCaseOfItsX) {
  Row bay = desk.enter({"3BAY", 96, 48});
  for (const auto& [model, fixed] : {std::pair{"3bx20", true}, {"3BX20", true}, {"3020", false}}) {
    SCOPED_TRACE(model);
    // A copy takes the changed model, so the bay's own row keeps its model.
    Row unit = bay.copy();
    unit.set(fmodelno, model);
    OptionPage& page = desk.form.linePage();
    // Emptied on each pass, so that the size prompts found below come from this build and not from
    // the one before.
    page.clear();
    PageBuild build(page);
    do_bay_unitsize(build, unit);
    EXPECT_EQ(desk.prompt("optFhormfsize").locked, fixed);
    EXPECT_EQ(desk.prompt("optFvermfsize").locked, fixed);
  }
}

TEST_F(ExtraPrompts, OnlyTheDeferredScreenChargeLosesItsDescription) {
  // Two rules meet here. An empty description is filled for each part listed, SCN included. A
  // typed one is replaced only for DEFSCN in capitals, so "defscn" keeps "Typed".
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"DEFSCN", "Typed", "Deferred Screen Charge"},
      {"SCN", "Typed", "Typed"},
      {"SCN", "", "Deferred Screen Charge"},
      {"defscn", "", "Deferred Screen Charge"},
      {"defscn", "Typed", "Typed"}};
  for (const auto& [part, before, after] : cases) {
    Row accessory = desk.addAccessory(desk.order, part, 10);
    accessory.set(fdescript, before);
    desk.show(accessory);
    EXPECT_EQ(place("optFdescript", txtfdescript).text, after) << part;
    // The replacement is in the row as soon as the control is placed, without any change or leave.
    EXPECT_EQ(accessory[fdescript], after) << part;
  }
}

// Carriage returns and NULs are taken out of a description; a line feed in it stays where it was.
TEST_F(ExtraPrompts, ADescriptionLosesItsCarriageReturnsButKeepsItsLineFeeds) {
  Row accessory = desk.addAccessory(desk.order, "HAUL", 10);
  desk.show(accessory);
  place("optFdescript", txtfdescript);
  // The length of 17 is given because the text holds a NUL, at which a plain C string would end.
  // The outer blanks go too, while the blank after the NUL stays between "away" and "old".
  EXPECT_TRUE(desk.type("optFdescript", std::string(" Haul\r\naway\0 old ", 17)));
  EXPECT_EQ(accessory[fdescript], "Haul\naway old");
}

// Each label's box is explained by a line below it in small bold italic blue type.
TEST_F(ExtraPrompts, AProductLabelIsExplainedInSmallBoldItalicBlue) {
  Row line = desk.enter({"3010", 36, 48});
  using Handler = void (*)(PageBuild&, Row&);
  const std::pair<Handler, const char*> labels[] = {
      {do_fcdnlabel, "lblFcdnlabel"}, {do_ftmplabel, "lblFtmplabel"}, {do_fpoolabel, "lblFpoolabel"}};
  for (const auto& [handler, note] : labels) {
    OptionPage& page = desk.form.linePage();
    // Each handler gets an empty page, so the note that is checked can only be its own.
    page.clear();
    PageBuild build(page);
    handler(build, line);
    const PromptLook& look = desk.prompt(note).look;
    EXPECT_EQ(look.points, 8) << note;
    EXPECT_TRUE(look.bold && look.italic) << note;
    EXPECT_EQ(look.colour, kPromptBlue) << note;
  }
}

TEST_F(ExtraPrompts, AChargeIsHeadedInItalicsByItsPartAndCaptionsItsText) {
  // The part in proper case and " Charge "; only labour calls its text a description.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"LABOR", "Labor Charge ", "Description: "},
      {"INSTALL", "Install Charge ", "Comments: "},
      {"SURCHARGE", "Surcharge Charge ", "Comments: "},
      {"install", "Install Charge ", "Comments: "}};
  // The word is added whatever the part is called, hence "Surcharge Charge ", and "install" is
  // headed just like "INSTALL". The blank at the end of each heading is part of the match.
  for (const auto& [part, heading, caption] : cases) {
    desk.show(desk.addAccessory(desk.order, part, 10));
    const Prompt& label = desk.prompt("lblFpartno");
    EXPECT_EQ(label.look.caption, heading) << part;
    EXPECT_TRUE(label.look.italic) << part;
    EXPECT_FALSE(label.look.bold) << part;
    EXPECT_EQ(desk.prompt("lblfdescript").look.caption, caption) << part;
  }
}

}  // namespace
}  // namespace rvde
