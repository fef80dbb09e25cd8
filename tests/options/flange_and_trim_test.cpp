/*
 * Frame prompts fit their rows to the line's model, size and colour, and in edit mode placing a
 * list can also replace a stored code that no longer fits. Fields are therefore set before place()
 * or init(), and the row is read again afterwards. A pick can reach further: a flange changes the
 * fin removal list and the accessory, and tempering governs its label. Several tests mark the
 * order as batched halfway to tell the prompts that then refuse a change from those that still
 * write. The door tests use a desk of their own and adjust the kxwin reference table before the
 * page is built from it.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "option_controls/captions.h"
#include "option_controls/frame/accessory_list.h"
#include "option_controls/frame/flange_and_fin.h"
#include "option_controls/frame/foam_and_stiffener.h"
#include "option_controls/frame/trim_lists.h"
#include "option_controls/page_scrolling.h"
#include "option_controls/remarks/accessory_terms.h"
#include "option_controls/remarks/help_controls.h"
#include "platform/base/text.h"
#include "schema/finish_codes.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Copies the widths into a vector, so that they can be compared with a literal list whatever
// container the control keeps them in.
std::vector<int> pixelsOf(const OptionControl& control) {
  return {control.columnPixels.begin(), control.columnPixels.end()};
}

class FlangeAndTrim : public testing::Test {
 protected:
  // Placing a control already runs its fitting to the line, which may write to the row, so a test
  // sets the fields it depends on first.
  Prompt& place(const char* name, const OptionControl& control) {
    return desk.form.linePage().add(name, control);
  }

  // These tests run on a plant's desk, whereas the DoorPage tests below build a default one.
  OptionDesk desk{sample::Kind::Plant};
};

TEST_F(FlangeAndTrim, FlangesGoByModelAndColour) {
  struct Case {
    const char* model;
    const char* colour;
    std::vector<std::string> rows;
    // What a stored "S" has turned into once the list has been placed.
    const char* singleWallBecomes;
  };
  // Colour and model both count: 3121 offers K-Frame in WH but not in BC, and 3411 in BC has a
  // single row that says so. The "S" becomes "F" on the 3000 models here and stays on 4622 and
  // 6821.
  const Case cases[] = {
      {"3121", "WH", {"None", "Dual-Wall Flush Fin", "K-Frame"}, "F"},
      {"3121", "BC", {"None", "Dual-Wall Flush Fin"}, "F"},
      {"3411", "BC", {"Not Available in \"BC\""}, "F"},
      {"4622", "WH", {"None", "Dual-Wall Flush Fin"}, "S"},
      {"6821", "WH", {"None", "Flush Fin"}, "S"},
  };
  for (const Case& given : cases) {
    Row line = desk.enter({given.model, 36, 48});
    line.set(fcolor, given.colour);
    line.set(fsflange, "S");
    // The first row is the one shown in each case, also where the line keeps its "S".
    EXPECT_EQ(place("optFsflange", lstfsflange).chosenIndex(), 0) << given.model;
    EXPECT_EQ(desk.captionsOf("optFsflange"), given.rows) << given.model;
    EXPECT_EQ(line[fsflange], given.singleWallBecomes) << given.model;
  }
  // The mulls are named whole: a model that only begins like one is any other model.
  for (const auto& [mull, rows] :
       {std::pair{"SMULL", std::vector<std::string>{"None", "Dual-Wall Flush Fin"}},
        {"SMULL2", std::vector<std::string>{"None"}}}) {
    Row line = desk.enter({"3121", 36, 48});
    // Renamed after the page is built for a 3121, so that only the list placed next sees the
    // mull's name.
    line.set(fmodelno, mull);
    // The comma operator places the list first, drops that result, and then reads the captions of
    // the list just placed.
    EXPECT_EQ((place("optFsflange", lstfsflange), desk.captionsOf("optFsflange")), rows) << mull;
  }
}

TEST_F(FlangeAndTrim, ALargeSliderOrHungWindowMustHaveAStiffener) {
  struct Case {
    const char* model;
    Decimal width;
    Decimal height;
    const char* stored;
    std::vector<std::string> rows;
    const char* becomes;
  };
  // The limits are inclusive and lie on different sides. 3121 must have a stiffener from a height
  // of 35.5, and 35.49 still offers "No"; 3221 goes by width, so 31.49 is free even at a height of
  // 60. 4622 and 6821 have a single kind at 30 by 30. A stored code without a row gives way to the
  // first row, as N becomes S, while a fitting G stays.
  const Case cases[] = {
      {"3121", 30, 35.5, "N", {"Steel", "Fiberglass"}, "S"},
      {"3121", 30, 35.49, "F", {"No", "Steel", "Fiberglass"}, "N"},
      {"3221", 31.5, 30, "G", {"Steel", "Fiberglass"}, "G"},
      {"3221", 31.49, 60, "N", {"No", "Steel", "Fiberglass"}, "N"},
      {"4622", 30, 30, "N", {"Fiberglass"}, "G"},
      {"6821", 30, 30, "N", {"Steel"}, "S"},
  };
  for (const Case& given : cases) {
    Row line = desk.enter({given.model, 36, 48});
    // Written over the entered 36 by 48, and before the list is placed, because the rows are
    // worked out from these two fields.
    line.set(fhormfsize, given.width);
    line.set(fvermfsize, given.height);
    line.set(fmfstiff, given.stored);
    place("optFmfstiff", lstfmfstiff);
    EXPECT_EQ(desk.captionsOf("optFmfstiff"), given.rows) << given.model << " " << given.width.text(2);
    EXPECT_EQ(line[fmfstiff], given.becomes) << given.model << " " << given.width.text(2);
  }
}

// Out of edit mode the list writes nothing: it shows the stiffener stored, an older "F" as none, and offers
// all three rows where its series or size would leave that one out.
TEST_F(FlangeAndTrim, OutOfEditModeAStiffenerShowsWhatItWasSavedWith) {
  struct Case {
    const char* model;
    Decimal height;
    const char* stored;
    std::vector<std::string> rows;
    const char* shown;
  };
  // At 35.5 a stored G leaves "No" out, as in edit mode, while a stored N brings it back because
  // it could not be shown otherwise. 4622 likewise lists three rows for its N, where edit mode
  // would leave only Fiberglass.
  const Case cases[] = {
      {"3121", 35.5, "N", {"No", "Steel", "Fiberglass"}, "N"},
      {"3121", 35.5, "F", {"No", "Steel", "Fiberglass"}, "N"},
      {"3121", 35.5, "G", {"Steel", "Fiberglass"}, "G"},
      {"3121", 35.49, "F", {"No", "Steel", "Fiberglass"}, "N"},
      {"4622", 30, "N", {"No", "Steel", "Fiberglass"}, "N"},
      {"6821", 30, "S", {"Steel"}, "S"},
  };
  // Switched before the lines are entered, so that neither the page nor the list corrects the
  // stored code.
  desk.order.state().geditmode = false;
  for (const Case& given : cases) {
    Row line = desk.enter({given.model, 30, 48});
    line.set(fvermfsize, given.height);
    line.set(fmfstiff, given.stored);
    const Prompt& list = place("optFmfstiff", lstfmfstiff);
    EXPECT_EQ(desk.captionsOf("optFmfstiff"), given.rows) << given.model << " " << given.stored;
    EXPECT_EQ(list.value(), given.shown) << given.model << " " << given.stored;
    EXPECT_EQ(line[fmfstiff], given.stored) << given.model << " " << given.stored;
  }
}

TEST_F(FlangeAndTrim, AFlushFinResetsTheFinRemovalAndDropsAnAccessoryThatDoesNotFit) {
  Row line = desk.enter();
  // Both lists must be on the page, because a pick in the first one refits the rows of the second.
  place("optFsflange", lstfsflange);
  place("optFrfin", lstfrfin);
  setDecor(line, "BZNO");
  desk.pick("optFaccy", "SILLEXT");
  desk.pick("optFrfin", "Yes - Remove Nailing Fin");
  EXPECT_EQ(line[frfin], "T");

  desk.pick("optFsflange", "Dual-Wall Flush Fin");
  // The sill extension is gone and the accessory part reads NONE, but the BZNO paint in front of
  // it is untouched.
  EXPECT_EQ(line[faccy], "BZNONONE");
  EXPECT_EQ(line[frfin], "F");
  // The row now names the flush fin, where it named the nailing fin before the pick.
  EXPECT_THAT(desk.captionsOf("optFrfin"), ElementsAre("No", "Yes - Remove Flush Fin"));

  desk.pick("optFsflange", "K-Frame");
  // A K-Frame has no flange code of its own: the field goes back to "F" and the fkframe flag
  // carries the choice.
  EXPECT_EQ(line[fsflange], "F");
  EXPECT_TRUE(line[fkframe]);
  EXPECT_THAT(desk.captionsOf("optFrfin"), ElementsAre("No"));

  desk.order.state().gsomearebatched = true;
  // The list is set up again under the batched order. The pick that follows is refused, and both
  // the flag and the row shown stay with K-Frame.
  desk.prompt("optFsflange").init();
  desk.pick("optFsflange", "None");
  EXPECT_TRUE(line[fkframe]);
  EXPECT_EQ(desk.prompt("optFsflange").chosen()->caption, "K-Frame");
}

TEST_F(FlangeAndTrim, AJChannelShowsNoFinRemovalWhateverWasStored) {
  Row line = desk.enter({"1121", 36, 48});
  line.set(fsflange, "F");
  line.set(fjchannel, true);
  line.set(frfin, "T");
  // The stored "T" has no row to match on a J-channel, so "No" is shown.
  const Prompt& removal = place("optFrfin", lstfrfin);
  ASSERT_NE(removal.chosen(), nullptr);
  EXPECT_EQ(removal.chosen()->caption, "No");
  // The fjchannel flag decides the row here, since fsflange holds a plain "F".
  EXPECT_EQ(place("optFsflange", lstfsflange).chosen()->caption, "J-Channel");
}

TEST_F(FlangeAndTrim, FlangeAndFinRemovalListsHaveTheirColumnWidthsAndTheFlangeListDoesNotScrollThePage) {
  EXPECT_EQ(pixelsOf(lstfsflange), (std::vector<int>{175, 25}));
  EXPECT_EQ(pixelsOf(lstfrfin), (std::vector<int>{200, 25}));
  // The flange list's own focus step only remembers the row shown: the page stays where the user had it.
  EXPECT_EQ(pageScrollOf(lstfsflange), PageScroll::Never);
  EXPECT_FALSE(lstfsflange.dropsOnFocus);
}

TEST_F(FlangeAndTrim,
       AccessoryAndBrickMouldColourListsHaveTheirColumnWidthsAndTheAccessoryListDoesNotScroll) {
  EXPECT_EQ(pixelsOf(lstfaccessories), (std::vector<int>{225, 65}));
  EXPECT_EQ(pixelsOf(lstfvcb), (std::vector<int>{125, 25}));
  // Its focus step only remembers the code shown, in place of the scrolling and the drop-down of a list.
  EXPECT_EQ(pageScrollOf(lstfaccessories), PageScroll::Never);
  EXPECT_FALSE(lstfaccessories.dropsOnFocus);
}

TEST_F(FlangeAndTrim, ALongCountOfJambPiecesSurvivesItsBox) {
  Row line = desk.enter();
  line.set(fvcb, "--");
  line.set(fvcbqty, 12);
  Prompt& box = place("optFvcbqty", txtfvcbqty);
  // A click alone must not cut the count of 12 down, although typing into this box puts in a
  // single digit.
  desk.click("optFvcbqty");
  EXPECT_EQ(line[fvcbqty], 12);
  // F2 resets the count to suit the colour in fvcb: "--" gives 0, and "WH" further down gives a
  // number above 0.
  box.control().key(box, PromptKey::F2);
  EXPECT_EQ(line[fvcbqty], 0);

  // The reset is not a change left to a batched order's refusal.
  line.set(fvcb, "WH");
  desk.order.state().gsomearebatched = true;
  box.control().key(box, PromptKey::F2);
  EXPECT_GT(line[fvcbqty], 0);
}

TEST_F(FlangeAndTrim, ThePromptedJambExtensionRowEndsWithAMarkerLineAtItsPiecesBox) {
  Table& models = desk.changeReference(kxwin::table);
  // The model key is looked up at 15 characters, hence the padding. The change has to come before
  // enter(), which builds the page from this table.
  models.find(kxwin::FMODELNO, padRight("3121", 15))->set(kxwin::fvcb.emsk, "PROMPT");
  desk.enter({"3121", 36, 48});
  std::vector<std::string> names;
  for (const auto& prompt : desk.form.linePage().prompts()) names.push_back(prompt->name());
  const auto list = std::ranges::find(names, "optFvcb");
  ASSERT_NE(list, names.end());
  // Four names in a row show that nothing comes between the list, its label, the box and the
  // marker.
  EXPECT_THAT(std::vector(list, list + 4), ElementsAre("optFvcb", "lblFvcbqty", "optFvcbqty", "lneFvcbqty"));
  const Prompt& marker = *desk.form.linePage().find("lneFvcbqty");
  // Compared by address: the marker must be the shared actionline control itself and not one that
  // looks like it.
  EXPECT_EQ(&marker.control(), &actionline);
  EXPECT_EQ(marker.look.place, Place::Beside);
  EXPECT_FALSE(marker.takesEntry());
}

TEST_F(FlangeAndTrim, ANoneOnlyAccessoryListIsEnabledOnANewPageUntilTheModeSwitches) {
  Row line = desk.enter();
  // A series that gives the list no accessories, so that NONE is its only row.
  line.set(fline, "ZZZZZ");
  Prompt& list = place("optFaccyNone", lstfaccessories);
  EXPECT_EQ(list.value(), "NONE");
  EXPECT_TRUE(list.isEnabled());

  // The first call disables the list although the mode has not changed. After that, neither a trip
  // through view mode nor a fresh init() enables it.
  desk.form.followEditMode();
  EXPECT_FALSE(list.isEnabled());
  desk.order.state().geditmode = false;
  desk.form.followEditMode();
  desk.order.state().geditmode = true;
  desk.form.followEditMode();
  EXPECT_FALSE(list.isEnabled());
  list.init();
  EXPECT_FALSE(list.isEnabled());
}

TEST_F(FlangeAndTrim, TheJambPiecesBoxTakesADigitAndNothingElse) {
  Row line = desk.enter();
  line.set(fvcbqty, 3);
  place("optFvcbqty", txtfvcbqty);
  // The letter is dropped: the row keeps its 3, and the box shows 3 again instead of the "x".
  desk.type("optFvcbqty", "x");
  EXPECT_EQ(line[fvcbqty], 3);
  EXPECT_EQ(desk.prompt("optFvcbqty").text, "3");
  desk.type("optFvcbqty", "5");
  EXPECT_EQ(line[fvcbqty], 5);
}

TEST_F(FlangeAndTrim, TheTemperedLabelGoesWithTheTempering) {
  Row line = desk.enter();
  EXPECT_FALSE(desk.prompt("optFtmplabel").isEnabled());
  // Tempering the glass comes first, because the label's box is disabled until then. Taking the
  // tempering away below clears the tick as well.
  desk.pick("optFgltmprd1", "Y");
  desk.tick("optFtmplabel");
  EXPECT_TRUE(line[ftmplabel]);
  desk.pick("optFgltmprd1", "N");
  EXPECT_FALSE(line[ftmplabel]);

  // A unit's tempered glass counts while the line has units, and not once the line has none.
  Row unit = desk.addUnit(desk.order, line, {"3010", 18, 48});
  // The line's own glass is untempered by now, so only this unit can justify the label.
  unit.set(ftempered, true);
  line.set(fnumunits, 1);
  line.set(ftmplabel, true);
  // init() decides again whether the ticked label may stay. With one unit counted it does; with
  // the count at 0 the same unit no longer matters and the tick is cleared.
  desk.prompt("optFtmplabel").init();
  EXPECT_TRUE(line[ftmplabel]);
  line.set(fnumunits, 0);
  desk.prompt("optFtmplabel").init();
  EXPECT_FALSE(line[ftmplabel]);
}

TEST_F(FlangeAndTrim, AChargeIsMadeTaxableEvenOnABatchedOrder) {
  Row labour = desk.addAccessory(desk.order, "LABOR", 80);
  labour.set(ftaxable, 0);
  // Makes the accessory the form's line, so that the list placed next reads and writes this row.
  desk.form.setLine(labour);
  place("optFtaxable", lstftaxable);
  desk.order.state().gsomearebatched = true;
  desk.pick("optFtaxable", "Yes");
  // Yes is stored as -1 in a numeric field, which is why the log prints it with four decimals.
  EXPECT_EQ(labour[ftaxable], -1);
  EXPECT_THAT(desk.order.header()[ftranlog], HasSubstr("Modified Taxable Value from 0.0000 to -1.0000."));
}

TEST_F(FlangeAndTrim, TrimAndDoorFrameListsWriteTheirCodesAlsoOnABatchedOrder) {
  Row line = desk.enter();
  // A held width of 6.09 picks the second row, index 1, when the jamb list is placed.
  line.set(fbayjamb, 6.09);
  place("optFflattrim", lstfflattrim);
  place("optdFbrickclr", lstdfbrickclr);
  EXPECT_EQ(place("optdFbayjamb", lstdfbayjamb).chosenIndex(), 1);
  desk.order.state().gsomearebatched = true;

  // A trim of "3" is stored and remembered for later lines without a message. Going back to "No"
  // stores "N" and raises the bending message.
  desk.pick("optFflattrim", "3");
  EXPECT_EQ(line[fflattrim], "3");
  EXPECT_EQ(desk.order.lastChosen().text("fflattrim"), "3");
  EXPECT_THAT(desk.prompts.messages, testing::IsEmpty());
  desk.pick("optFflattrim", "No");
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Bending Flat Trim"));
  EXPECT_EQ(line[fflattrim], "N");

  desk.pick("optdFbrickclr", "MDF Brick Mold");
  EXPECT_EQ(line[fbrickclr], "MD");
  desk.pick("optdFbayjamb", "4-9/16\" Jamb");
  // The caption's 4-9/16 is stored as 4.09 and not as its decimal value 4.5625, so compare with
  // the stored form.
  EXPECT_EQ(line[fbayjamb], 4.09);
}

TEST_F(FlangeAndTrim, APartsPurchaseAndShippingTermsAreLoggedAsThePlantNeedsThem) {
  Row part = desk.addAccessory(desk.order, "SILLEXT", 12);
  part.set(fincpo, false);
  // Both terms start opposite to the picks below, so that each pick is a real change.
  part.set(fshipincl, true);
  desk.form.setLine(part);
  place("optFincpo", lstfincpo);
  place("optFshipincl", lstfshipincl);
  place("optFincorder", lstfincorder);

  desk.pick("optFincpo", "Yes");
  desk.pick("optFshipincl", "No");
  desk.pick("optFincorder", "Yes");
  EXPECT_TRUE(part[fincpo]);
  EXPECT_FALSE(part[fshipincl]);
  const std::string log = desk.order.header()[ftranlog];
  EXPECT_THAT(log, HasSubstr("Modified Include on PO value from No to Yes."));
  EXPECT_THAT(log, HasSubstr("Modified Include Special Handling Item on Order/EDT value from No to Yes."));
  // The shipping term did change, as checked above, but unlike the other two it leaves no entry in
  // the log.
  EXPECT_THAT(log, testing::Not(HasSubstr("Shipping")));
}

TEST_F(FlangeAndTrim, OnlyATransomWithSideBySideUnitsBelowIsToldOfTheFlipButton) {
  for (const auto& [model, flips] : {std::pair{"3421T", true}, {"3522T", false}}) {
    Row line = desk.enter({"3421T", 60, 72});
    // Each pass enters a 3421T and only then takes the model under test, so the two pages start
    // out alike.
    line.set(fmodelno, model);
    desk.prompts.messages.clear();
    // The click is made in view mode, to show that the explanation is given there too. Edit mode
    // is restored before the next pass enters a line.
    desk.order.state().geditmode = false;
    desk.click(place("optCasementTransomInfo", casementtransominfo).name());
    desk.order.state().geditmode = true;
    ASSERT_THAT(desk.prompts.titles(), ElementsAre("Transom over Casement/Awning")) << model;
    const std::string& text = desk.prompts.messages[0].text;
    EXPECT_THAT(text, testing::StartsWith("Entering values in the \"Custom Sizes:\" fields"));
    EXPECT_EQ(text.ends_with("click the Flip Button."), flips) << model;
  }
}

/// The captions that start the lines of the door page, empty lines as "".
std::vector<std::string> doorPageLines(OptionDesk& desk) {
  std::vector<std::string> lines;
  // Walks the active page in page order, which the checks of neighbouring lines below rely on. A
  // prompt that stands beside another starts no line and is left out.
  for (const auto& prompt : desk.form.activePage().prompts()) {
    if (prompt->look.place == Place::Caption) lines.push_back(prompt->look.caption);
  }
  return lines;
}

TEST(DoorPage, ALiteNotPromptedAndTheSoModelsKeepTheirEmptyLines) {
  OptionDesk desk;
  Table& models = desk.changeReference(kxwin::table);
  Row door = *models.find(kxwin::FMODELNO, padRight("7910", 15));
  // The second model is copied from the 7910 row before that row's flccl is changed, so only 7910
  // loses the prompt.
  models.append(door).set(kxwin::fmodelno, "7910SO");
  // The case needs a model whose flccl amount is above 0 while its prompt is "NONE"; the test
  // stops here if the table has no such amount.
  ASSERT_GT(door[kxwin::flccl.pamt], 0);
  door.set(kxwin::flccl.emsk, "NONE");

  desk.enter({"7910", 36, 80});
  const std::vector<std::string> plain = doorPageLines(desk);
  const auto hinge = std::ranges::find(plain, "Hinge Side: ");
  ASSERT_NE(hinge, plain.end());
  // The line in front of the hinge side is the empty one left by the lite that is not prompted.
  EXPECT_EQ(*(hinge - 1), "");

  desk.enter({"7910SO", 36, 80});
  const std::vector<std::string> so = doorPageLines(desk);
  const auto comment = std::ranges::find(so, "Comments: ");
  // Makes sure that two lines stand before the comments, since the next checks step back by one
  // and by two.
  ASSERT_GE(comment - so.begin(), 2);
  EXPECT_EQ(*(comment - 1), "");
  EXPECT_EQ(*(comment - 2), "");
  // On the plain page the lite's empty line is the only one.
  EXPECT_EQ(std::ranges::count(plain, ""), 1);
}

// A jamb width that the line holds, 0 included, is not a blank one. A swing of 0 is the count of operating
// sashes that a new door takes from its model, and is no swing at all.
TEST(DoorPage, AJambWidthIsFilledOnlyWhereBlankAndASwingWhereTheDoorHasNone) {
  struct Case {
    const char* held;
    // An empty optional stands for a blank field, which is a different case from a written 0.
    std::optional<int> swing;
    std::optional<Decimal> jamb;
    int swingAfter;
    Decimal jambAfter;
  };
  // In the second case the same 0 is treated in two ways: the swing becomes 1, while the jamb
  // stays 0. The blank jamb is filled with 4.09, and the chosen values 2 and 6.09 are kept.
  const Case cases[] = {
      {"blank", {}, {}, 1, 4.09},
      {"written 0", 0, 0, 1, 0},
      {"chosen", 2, 6.09, 2, 6.09},
  };
  for (const Case& held : cases) {
    SCOPED_TRACE(held.held);
    // A new desk for each case, so that no remembered choice carries over from the case before.
    OptionDesk desk;
    Row door = desk.addLine(desk.order, {"7910", 36, 80});
    // A new door arrives with values of its own, so both fields are expressly written or blanked
    // before the page is shown.
    held.swing ? door.set(foperate, *held.swing) : door.setBlank(foperate);
    held.jamb ? door.set(fbayjamb, *held.jamb) : door.setBlank(fbayjamb);
    desk.show(door);
    EXPECT_EQ(door[foperate], held.swingAfter);
    EXPECT_EQ(door[fbayjamb], held.jambAfter);
    // Tells a jamb of 0 that was kept from a field that is still blank.
    EXPECT_FALSE(door.isBlank(fbayjamb));
  }
}

}  // namespace
}  // namespace rvde
