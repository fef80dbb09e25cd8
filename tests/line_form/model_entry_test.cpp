/*
 * Drives the line editor through an EditorDesk, typing a model or part number and checking what
 * the entry leaves behind: the prompts shown, the current line, the order's line count and the
 * log. Each desk is built over a Dealer or Plant sample database, since the same number can be
 * accepted in one and refused in the other. Sample rows, remembered choices and queued answers
 * must be in place before the entry is made, because the editor uses them during that call.
 */
#include "line_form/editor_desk.h"
#include "schema/kxwin.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ModelEntry, ATypedNumberIsJudgedByItsFamilyAndByWhereItIsFound) {
  struct Case {
    sample::Kind database;
    const char* typed;
    std::optional<Answer> answer;
    std::vector<std::string> messages;
    /// Empty when the entry is refused.
    const char* becomes;
  };
  using enum sample::Kind;
  // The typed number and the resulting one can differ: at a dealer "2010" gives one message and
  // becomes "3010". "4221" is refused at a dealer but accepted without a message at a plant. An
  // empty entry is refused silently.
  const Case cases[] = {
      {Dealer, "3121", {}, {}, "3121"},
      {Dealer, "", {}, {}, ""},
      {Dealer, "2010", {}, {"2000 Series Discountinued"}, "3010"},
      {Dealer, "4221", {}, {"4000 Series Window Line"}, ""},
      {Plant, "4221", {}, {}, "4221"},
      {Dealer, "4411", {}, {"4000 Series Discountinued Models"}, "3411"},
      {Dealer, "6832", {}, {"6800 Series Door"}, "6832"},
      {Dealer, "3010OV", {}, {"Oval Windows Net Add On"}, "3010OV"},
      {Plant, "2999", Answer::No, {" Sorry!"}, ""},
      {Dealer, "ARD", Answer::No, {"Garden Window"}, ""},
      {Dealer, "BAL", {}, {"System Model"}, ""},
      {Dealer, "LABOR", {}, {}, "LABOR"},
      {Dealer, "XYZ", Answer::Yes, {" Sorry!"}, "XYZ"},
      {Dealer, "ROLLER-PD", {}, {}, "ROLLER-PD"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.typed);
    EditorDesk desk(entry.database);
    // The answer is queued first because the question is asked inside startLine.
    if (entry.answer) desk.prompts.answers = {*entry.answer};
    const bool accepted = desk.startLine(entry.typed);

    // The whole list of titles is compared, so an extra prompt fails the case as surely as a
    // missing one.
    EXPECT_EQ(desk.prompts.titles(), entry.messages);
    EXPECT_EQ(modelOrPart(desk.editor.line()), entry.becomes);
    EXPECT_EQ(accepted, desk.editor.hasLine());
    EXPECT_EQ(desk.editor.lineCount(), accepted ? 1 : 0);
  }
}

/// A catalogue row that is priced by no breaks.
void addUnpricedModel(EditorDesk& desk, std::string_view number) {
  // Borrowing the fields of 3010 leaves the new row differing only in its number and its two break
  // flags. The flags must be cleared after the copy, which would otherwise overwrite them.
  const Row slider = desk.session.reference(kxwin::table).find(kxwin::FMODELNO, "3010")->copy();
  Row model = desk.changeReference(kxwin::table).append();
  model.copyFieldsFrom(slider);
  model.set(kxwin::fmodelno, number);
  model.set(kxwin::fwh_break, false);
  model.set(kxwin::flui_break, false);
}

// At a plant, where no model beginning with D or S is withdrawn.
TEST(ModelEntry, ACatalogueModelWithoutPriceBreaksIsRefusedUnlessItIsTheDeferredScreen) {
  EditorDesk screen(sample::Kind::Plant);
  addUnpricedModel(screen, "DEFSCN");
  ASSERT_TRUE(screen.startLine("DEFSCN"));
  EXPECT_TRUE(screen.prompts.titles().empty()) << "no question before a free-hand line";
  EXPECT_TRUE(screen.editor.onAccessory());
  // The accepted number is stored as a part number, because this line is an accessory and not a
  // window.
  EXPECT_EQ(screen.editor.line()[fpartno], "DEFSCN");

  EditorDesk system(sample::Kind::Plant);
  addUnpricedModel(system, "SYSX");
  EXPECT_FALSE(system.startLine("SYSX"));
  ASSERT_EQ(system.prompts.titles(), std::vector<std::string>{"System Model"});
  EXPECT_EQ(system.prompts.messages.back().text,
            "Model SYSX is a system based model\rused only for internal system purposes.");
  EXPECT_EQ(system.editor.field(entry::kModel).text, "");
  EXPECT_EQ(system.editor.lineCount(), 0);
}

TEST(ModelEntry, ANewWindowTakesItsModelsBuildAndTheLastChoices) {
  EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  // The only existing line is numbered 4, so the next must be 5; counting lines would give 2.
  desk.addLine(desk.order).set(fitemno, 4);
  desk.order.lastChosen().set("fmeasurety", "1");
  desk.order.lastChosen().set("color", "AD");
  ASSERT_TRUE(desk.startLine("3121"));

  const Row line = desk.editor.line();
  EXPECT_EQ(line[fitemno], 5) << "after a gap the count of lines would repeat a number";
  EXPECT_EQ(line[fglass], 2);
  EXPECT_EQ(line[fopening], "2");
  EXPECT_EQ(line[fmeasurety], "1");
  EXPECT_EQ(line[fcolor], "AD");
  EXPECT_EQ(line[fdiscount], 50);
  EXPECT_THAT(desk.log(), HasSubstr("Created KXWOT Record: { W Item 5 - " + line[fserialno] + " - 3121}"));
}

// An entry door's model counts no operating sashes, and the door is still hung to swing one way.
TEST(ModelEntry, ANewEntryDoorSwingsInOnTheUsualJamb) {
  EditorDesk desk;
  ASSERT_TRUE(desk.startLine("7910"));

  const Row door = desk.editor.line();
  EXPECT_EQ(door[foperate], 1);
  // The stored value is not decimal inches: 4.09 is shown as 4-9/16, which would be 4.5625 in
  // decimals.
  EXPECT_EQ(door[fbayjamb], Decimal(4.09));
  // Yields an empty string when the list is absent or nothing is chosen, so the comparison fails
  // without following a null pointer.
  const auto shown = [&desk](std::string_view list) {
    const Prompt* prompt = desk.editor.linePage().find(list);
    return prompt != nullptr && prompt->chosen() != nullptr ? prompt->chosen()->caption : std::string();
  };
  EXPECT_EQ(shown("optdFoperate"), "In Swing");
  EXPECT_EQ(shown("optdFbayjamb"), "4-9/16\" Jamb");
}

TEST(ModelEntry, TheFirstMeasurePassBuildsThePagesAndPricesTheLine) {
  EditorDesk desk;
  desk.startLine("3121");
  Row line = desk.editor.line();
  // Sizes written straight to the row do not price the line; entering the measure type does. With
  // type "1" each size loses half an inch: 48 becomes 47.5 and 36 becomes 35.5.
  line.set(fhorsize, 48);
  line.set(fversize, 36);
  EXPECT_FALSE(desk.editor.isPriced());

  desk.enter(entry::kMeasureType, "1");
  EXPECT_EQ(line[fhormfsize], 47.5);
  EXPECT_GT(line[fretail], 0);
  EXPECT_TRUE(desk.editor.isPriced());
  EXPECT_TRUE(desk.editor.linePage().isBuilt());
  EXPECT_EQ(desk.editor.listedLines()[0].sizeOrDescription, "47 1/2 x 35 1/2");
}

TEST(ModelEntry, ClosingTakesOnlyTheUnfinishedLineAway) {
  // Covers a new line abandoned before any model is typed and one abandoned after the model but
  // before measuring.
  for (const bool modelEntered : {false, true}) {
    EditorDesk desk;
    const Row finished = desk.addLine(desk.order);
    desk.editor.open();
    startNewLine(desk.editor);
    if (modelEntered) desk.enter(entry::kModel, "3221");
    desk.editor.finish();
    EXPECT_THAT(desk.order.lines().toVector(), ElementsAre(finished));
  }
}

TEST(ModelEntry, AReplacementKeepsTheItemNumberAndDropsTheUnits) {
  EditorDesk desk;
  Row mull = desk.addLine(desk.order, {"N7MULL", 72, 48});
  const Row unit = desk.addUnit(desk.order, mull, {"3010", 36, 48});
  // A second line gives the position meaning: a replacement appended at the end would not be at
  // row 0 with item number 1.
  desk.addLine(desk.order);
  desk.editor.open();
  desk.prompts.answers = {Answer::Yes};
  ASSERT_TRUE(desk.enter(entry::kModel, "ROLLER-PD"));

  EXPECT_TRUE(mull.isDeleted() && unit.isDeleted());
  EXPECT_EQ(desk.editor.line()[fitemno], 1);
  EXPECT_EQ(desk.editor.currentRow(), 0);
}

TEST(ModelEntry, NeitherAShippedAccessoryNorABatchedOrdersLineIsReplaced) {
  EditorDesk desk(sample::Kind::Plant, OrderKind::WorkOrder);
  Row part = desk.addAccessory(desk.order, "ROLLER-PD", 18);
  part.set(finvno, "70001");
  desk.editor.open();
  EXPECT_FALSE(desk.enter(entry::kModel, "3121"));
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("already shipped"));

  // Clearing the invoice number removes the first ground for refusal, so the second one must come
  // from the batched flag.
  part.setBlank(finvno);
  desk.order.state().gsomearebatched = true;
  EXPECT_FALSE(desk.enter(entry::kModel, "3121"));
  EXPECT_THAT(desk.log(), HasSubstr("Attempted to change/replace Item # ROLLER-PD"));
  // A refused replacement puts the old number back in the field and keeps the row.
  EXPECT_EQ(desk.editor.field(entry::kModel).text, "ROLLER-PD");
  EXPECT_FALSE(part.isDeleted());
}

}  // namespace
}  // namespace rvde
