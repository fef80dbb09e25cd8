/*
 * Drives option pages through an OptionDesk and checks what they do to the order. The usual path
 * is to add a line, with units where needed, set its fields and show it, which fills in defaults
 * and presents the line's page; the test then picks a choice, double-clicks a caption, turns a
 * page or reprices. Page 1 belongs to the line and the pages after it to its units, in the order
 * they were added. Rows taken before an action are read after it, so the checks rely on a Row
 * seeing later changes to its record. Fields and reference rows have to be in place before the
 * line is shown.
 */
#include <gmock/gmock.h>

#include "option_controls/captions.h"
#include "packages/account_option_defaults.h"
#include "schema/kxwin.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Appends one override row for the foam option. An empty dealer makes it the row for all dealers,
// and empty qualifiers leave it unrestricted.
void overrideFoam(OptionDesk& desk, std::string_view dealer, std::string_view mask, std::string_view preset,
                  std::string_view qualifiers = "") {
  Row row = desk.changeReference(rvdealopt::table).append();
  row.set(rvdealopt::optiontag, "FFOAM");
  row.set(rvdealopt::dealerno, dealer);
  row.set(rvdealopt::actmask, mask);
  row.set(rvdealopt::defsetting, preset);
  row.set(rvdealopt::defmods, qualifiers);
}

// Adds a further line to the same order on every call, so defaults and last choices held by the
// desk carry over between calls. Foam is blanked before the line is shown, because the value under
// test is the one that showing it fills in.
Row enterWithoutFoam(OptionDesk& desk, const SampleWindow& window = {}) {
  Row line = desk.addLine(desk.order, window);
  line.setBlank(ffoam);
  return desk.show(line);
}

TEST(OptionPages, AnOverrideTurnsAPromptIntoASilentDefault) {
  struct Case {
    const char* dealer;
    const char* qualifiers;
    bool applies;
  };
  // The desk's dealer matches DEMO. Within a qualifier one matching value is enough: QARN1 alone
  // fails, but qarn1 qarn3 passes, in either case. A failing MODEL is not rescued by the text
  // after the carriage return, and SSCLASS is recognised where CLASS is not.
  const Case cases[] = {
      {"DEMO", "", true},
      {"", "", true},
      {"OTHER", "", false},
      {"DEMO", "LINE QARN1", false},
      {"DEMO", "line qarn1 qarn3 model 3410 3411", true},
      {"DEMO", "LINE QARN3 MODEL 3121T\rLINE QARN3", false},
      {"DEMO", "LINE QARN3 SSCLASS SSLIDER", true},
      {"DEMO", "LINE QARN3 CLASS SSLIDER", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.dealer) + " " + test.qualifiers);
    OptionDesk desk;
    overrideFoam(desk, test.dealer, "DEFAULT", "t", test.qualifiers);
    const Row line = enterWithoutFoam(desk);
    // The prompt and the override exclude each other: an applied row removes the prompt and stores
    // its preset, with the lower-case t arriving as T; otherwise the prompt stays and foam becomes
    // F.
    EXPECT_EQ(desk.form.linePage().has("optFfoam"), !test.applies);
    EXPECT_EQ(line[ffoam], test.applies ? "T" : "F");
  }
}

TEST(OptionPages, ADealersOwnRowNeverFallsBackToTheRowForAll) {
  OptionDesk desk;
  overrideFoam(desk, "", "DEFAULT", "T");
  // This row fails on its qualifier, as the line is not QARN1. The result F, neither T nor M,
  // shows that a dealer's row blocks the general one even when it does not apply itself.
  overrideFoam(desk, "DEMO", "DEFAULT", "M", "LINE QARN1");
  EXPECT_EQ(enterWithoutFoam(desk)[ffoam], "F");
}

TEST(OptionPages, TheLastChoiceWinsOverTheAccountsDefaultWhereTheModelTakesIt) {
  OptionDesk desk;
  // The last element excludes models by pattern: 3221 matches 32* and stays at F, while 3121 takes
  // the default m, stored as M.
  desk.order.group<OptionDefaults>().goptiondefaults = {{"ffoam", "m", "qarn", "", ",32*,"}};
  EXPECT_EQ(enterWithoutFoam(desk, {"3221"})[ffoam], "F");
  EXPECT_EQ(enterWithoutFoam(desk, {"3121"})[ffoam], "M");

  // The pick lands on the page shown last, that of the 3121 line. The next 3221 line repeats the
  // choice as T, but 3010 does not offer Frame and Sash, so it falls back to the account's M.
  desk.pick("optFfoam", "Frame and Sash");
  EXPECT_EQ(enterWithoutFoam(desk, {"3221"})[ffoam], "T");
  EXPECT_EQ(enterWithoutFoam(desk, {"3010"})[ffoam], "M");
  EXPECT_THAT(desk.captionsOf("optFfoam"), ElementsAre("No", "Main Frame Sides & Head Only"));
}

TEST(OptionPages, AChangeIsLoggedOnceAndRefusedOnABatchedOrder) {
  // Static storage lets the control outlive the desk and the page it is added to.
  static const OptionControl egress{.field = fhardware, .choices = noOrYes, .logTitle = "Egress Value"};
  OptionDesk desk;
  const Row line = desk.enter();
  desk.form.linePage().add("optEgress", egress);

  desk.pick("optEgress", "Yes");
  // A copy taken after the first change. Comparing it at the end catches an extra entry from
  // picking Yes again as well as one from the refused No.
  const std::string log = desk.order.header()[ftranlog];
  EXPECT_THAT(log, HasSubstr("Modified Egress Value from No to Yes."));
  desk.pick("optEgress", "Yes");

  desk.order.state().gsomearebatched = true;
  desk.pick("optEgress", "No");
  // Refusal has to restore the prompt as well as leave the field alone, or the page would show a
  // value the line does not hold.
  EXPECT_EQ(desk.prompt("optEgress").value(), "Yes");
  EXPECT_TRUE(line[fhardware]);
  EXPECT_EQ(desk.order.header()[ftranlog], log);
}

TEST(OptionPages, AUnitsPageIsBuiltOnItsFirstEntryAndWritesThatUnit) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"NMULL", 60.5, 30});
  const Row first = desk.addUnit(desk.order, line, {"3121", 30, 30});
  const Row second = desk.addUnit(desk.order, line, {"3121", 30, 30});
  desk.show(line);
  // One page for the line plus one for each of the two units.
  ASSERT_EQ(desk.form.pageCount(), 3);
  EXPECT_FALSE(desk.form.findPage(3)->isBuilt());

  desk.form.showPage(3);
  // The address is kept to show that leaving page 3 and coming back reuses the built page; a
  // rebuild would create another prompt.
  const Prompt* stiffener = &desk.prompt("optFmfstiff");
  desk.pick("optFmfstiff", "Fiberglass");
  desk.form.showPage(1);
  desk.form.showPage(3);
  EXPECT_EQ(&desk.prompt("optFmfstiff"), stiffener);
  EXPECT_EQ(second[fmfstiff], "G");
  EXPECT_NE(first[fmfstiff], "G");

  desk.form.showPage(1);
  desk.pick("optFfoam", "M");
  // A choice made on the line's page also reaches the unit, unlike the stiffener above, which
  // stayed with the second unit.
  EXPECT_EQ(first[ffoam], "M");
}

// The line takes the standard-size flag of its last unit when it is priced from its own page, not from a
// unit's page.
TEST(OptionPages, OnlyThePricingOfTheLinesPageGivesItTheFlagOfItsLastUnit) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"NMULL", 60.5, 30});
  desk.addUnit(desk.order, line, {"3121", 30, 30});
  desk.addUnit(desk.order, line, {"3121", 30, 30}).set(fstandard, false);
  // The line starts out opposite to its last unit, so a copied flag shows up as a change from true
  // to false.
  line.set(fstandard, true);
  desk.show(line);

  desk.form.showPage(2);
  desk.form.reprice();
  EXPECT_TRUE(line[fstandard]);
  desk.form.showPage(1);
  desk.form.reprice();
  EXPECT_FALSE(line[fstandard]);
}

TEST(OptionPages, LeavingP1nResetsTheGlass) {
  // Clear glass in regular strength, double strength on a patio door. The coating is told in any case.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"3821", "31", "P1N"}, {"3121", "22", "P1N"}, {"3121", "22", "p1n"}};
  for (const auto& [model, strength, coating] : cases) {
    SCOPED_TRACE(std::string(model) + " " + coating);
    OptionDesk desk;
    Row line = desk.addLine(desk.order, {model, 72, 80});
    // These values are all set so that the reset has something to clear; a field left at its
    // default would pass unnoticed.
    line.set(fpackname, "SD");
    line.set(fppackage, true);
    line.set(flowe, coating);
    line.set(fig_lites, 3);
    line.set(fglstr, "47");
    line.set(fglassty2, "RN");
    desk.show(line);
    EXPECT_NE(line[flowe], coating);
    EXPECT_EQ(line[fig_lites], 0);
    EXPECT_EQ(line[fglstr], strength);
    EXPECT_EQ(line[fglassty2] + line[fgldesc2], "CLCLEAR");
    EXPECT_EQ(line[fpackname], "");
    EXPECT_FALSE(line[fppackage]);
  }
}

// Keeps the page's own order, since the caller checks which prompt comes first.
std::vector<std::string> promptNames(const OptionPage& page) {
  std::vector<std::string> names;
  for (const std::shared_ptr<Prompt>& prompt : page.prompts()) names.push_back(prompt->name());
  return names;
}

TEST(OptionPages, TheModelAndThePackageChooseThePage) {
  struct Case {
    const char* model;
    const char* package;
    int priority;
    /// Null where any will do, empty for a page without prompts.
    const char* firstPrompt;
    // An empty string skips the presence check and has the prompts counted instead.
    const char* alsoThere;
    const char* notThere;
  };
  const Case cases[] = {
      {"3121", "SD", 0, "lblDecor", "optFfoam", "optWarranty"},
      {"3121", "SD", 77, "optWarranty", "optFfoam", "optWarranty2"},
      // A package without rules of its own leaves nothing to ask, but for the warranty.
      {"3121", "ZZ", 0, "", "", "optFfoam"},
      {"3121", "ZZ", 77, "optWarranty", "optWarranty", "optFfoam"},
      {"ADDMULL", "QM", 0, nullptr, "optAddMullOrient", "optFglassty1"},
      {"7910", "QM", 0, nullptr, "optdFoperate", "optFfoam"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.model) + " " + test.package + " " + std::to_string(test.priority));
    OptionDesk desk;
    desk.order.header().set(fpriority, test.priority);
    Row line = desk.addLine(desk.order, {test.model});
    line.set(fpackname, test.package);
    line.set(fppackage, true);
    desk.show(line);
    const OptionPage& page = desk.form.linePage();
    const std::vector<std::string> names = promptNames(page);
    const std::string first = names.empty() ? "" : names.front();
    // With null, the first name is compared with itself, which passes for any page.
    EXPECT_EQ(test.firstPrompt == nullptr ? first : test.firstPrompt, first);
    EXPECT_TRUE(*test.alsoThere == 0 || page.has(test.alsoThere));
    EXPECT_FALSE(page.has(test.notThere));
    if (*test.alsoThere == 0) {
      EXPECT_EQ(names.size(), test.priority == 77 ? 1 : 0);
    }
  }
}

TEST(OptionPages, AGardenLineGoesBackToTheStandardPage) {
  for (const char* productLine : {"GRDN", "grdn"}) {
    SCOPED_TRACE(productLine);
    OptionDesk desk;
    Row line = desk.addLine(desk.order, {"3121"});
    line.set(fline, productLine);
    line.set(fpackname, "QM");
    line.set(fppackage, true);
    desk.show(line);
    EXPECT_EQ(line[fpackname], "SD");
    EXPECT_TRUE(desk.form.linePage().has("optFfoam"));
  }
}

TEST(OptionPages, AnOldMullMovesItsSpecialSizeToTheUnit) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"NMULL", 60.5, 30});
  const Row first = desk.addUnit(desk.order, line, {"3121", 30, 30});
  const Row second = desk.addUnit(desk.order, line, {"3121", 30, 30});
  line.set(fopening, "S");
  // The lite number selects the unit: 2 sends the special size to the second one. The joined text
  // "/C" then means that the first unit stayed blank and the second got C.
  line.set(fliteno, 2);
  desk.show(line);
  EXPECT_EQ(line[fopening], "");
  EXPECT_EQ(first[fbasecal] + "/" + second[fbasecal], "/C");
}

TEST(OptionPages, TheTopUnitOfACasementTransomIsCaptionedSoOnceBuilt) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3421T", 60, 60});
  for (const char* model : {"3410", "3411", "3410"}) desk.addUnit(desk.order, line, {model, 30, 30});
  desk.show(line);
  const Prompt* listed = desk.form.linePage().find("lblFmodelno1");
  ASSERT_NE(listed, nullptr);
  // Copied because the caption changes in place once page 2 is built, while the pointer to the
  // prompt stays the same.
  const std::string before = listed->look.caption;
  desk.form.showPage(2);
  EXPECT_NE(before, "(1) Transom Unit");
  EXPECT_EQ(listed->look.caption, "(1) Transom Unit");
  EXPECT_EQ(desk.form.findPage(2)->caption, "(1) Transom Unit");
}

TEST(OptionPages, APlainCaptionSwapsTheUnitsOfATwinOnlyWhileTheLineMayChange) {
  struct Case {
    bool editing;
    bool batched;
    bool swaps;
  };
  for (const Case& test : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(std::to_string(test.editing) + std::to_string(test.batched));
    OptionDesk desk;
    const Table& models = desk.session.reference(kxwin::table);
    // Copied before the append, so the source does not depend on what adding a row does to the
    // table.
    const Row twin = models.find(kxwin::FMODELNO, "3020").value().copy();
    Row model = desk.changeReference(kxwin::table).append();
    model.copyFieldsFrom(twin);
    // Not one of the twins whose two units are alike.
    model.set(kxwin::fmodelno, "3025");

    Row line = desk.addLine(desk.order, {"3025", 60, 48});
    line.set(ftbar, true);
    const Row left = desk.addUnit(desk.order, line, {"3410", 30, 48});
    desk.addUnit(desk.order, line, {"3411", 30, 48});
    desk.show(line);
    // Set after the line is shown, so the page is built alike in all three cases and the state
    // matters just for the double-click.
    desk.order.state().geditmode = test.editing;
    desk.order.state().gsomearebatched = test.batched;
    labeloption.doubleClick(desk.form.linePage().addCaption("lblPlain", "Plain: "));
    EXPECT_EQ(left[fmodelno], test.swaps ? "3411" : "3410");
  }
}

// A performance glass warns that the package may change, unless the line's package is one that keeps its
// glass; package codes are compared in either case.
TEST(OptionPages, ALowECaptionAsksBeforeTheGlobalUpdate) {
  const struct {
    const char* glass;
    const char* package;
    const char* asked;
  } cases[] = {
      {"CL", "", "when Dual Glaze is selected"},     {"84", "", "Product Package could change"},
      {"84", "MR", "Product Package could change"},  {"84", "R4", "when Dual Glaze is selected"},
      {"84", "best", "when Dual Glaze is selected"},
  };
  for (const auto& test : cases) {
    OptionDesk desk;
    Row line = desk.enter();
    line.set(fglassty1, test.glass);
    line.set(fpackname, test.package);
    // The answer must be queued before the double-click, which asks at once.
    desk.prompts.answers = {Answer::No};
    globalCaption.doubleClick(desk.form.linePage().addGlobalCaption("lblFlowe", "Low-E: "));
    ASSERT_THAT(desk.prompts.titles(), ElementsAre("Global Updates"));
    EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr(test.asked)) << test.glass << " " << test.package;
  }
}

// The glazing upgrade that follows its caption's whole-order update would work the line's coating out again;
// an order only looked at, or one with batched lines, keeps it.
TEST(OptionPages, TheGlazingCaptionLeavesALineThatMayNotChangeAlone) {
  // The first pair is an order not being edited, the second one being edited but with batched
  // lines, so each condition is tested by itself.
  for (const auto& [editing, batched] : {std::pair{false, false}, {true, true}}) {
    OptionDesk desk;
    Row line = desk.enter();
    // Without this prompt there would be no glazing upgrade to hold back, and an unchanged coating
    // would prove nothing.
    ASSERT_TRUE(desk.form.linePage().has("optFglovride1"));
    line.set(flowe, "340");
    desk.order.state().geditmode = editing;
    desk.order.state().gsomearebatched = batched;
    globalCaption.doubleClick(desk.form.linePage().addGlobalCaption("lblFglovride", "Glazing: "));
    EXPECT_EQ(line[flowe], "340") << editing << batched;
  }
}

TEST(OptionPages, OnlyACaptionWithAWholeOrderUpdateOffersOne) {
  OptionDesk desk;
  desk.enter();
  OptionPage& page = desk.form.linePage();
  // The jamb extension's caption is blue, as the marked ones are, though it offers no update.
  for (const auto& [name, blue] :
       {std::pair{"lblFflattrim", false}, {"lblFvcb", true}, {"lblFblind", false}}) {
    Prompt& caption = page.addGlobalCaption(name, "Plain: ");
    EXPECT_EQ(caption.look.colour.has_value(), blue) << name;
    EXPECT_THAT(caption.look.tooltip, IsEmpty()) << name;
    // Goes through the caption's own control, so the check covers whichever handler
    // addGlobalCaption gave it. No message may result from any of the three.
    caption.control().doubleClick(caption);
  }
  EXPECT_THAT(desk.prompts.messages, IsEmpty());

  const Prompt& stiffener = page.addGlobalCaption("lblFmfstiff", "Frame Stiffener: ");
  EXPECT_EQ(stiffener.look.colour, kPromptBlue);
  EXPECT_THAT(stiffener.look.tooltip, HasSubstr("whole order"));
}

}  // namespace
}  // namespace rvde
