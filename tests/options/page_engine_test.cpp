#include <gmock/gmock.h>

#include "option_controls/captions.h"
#include "packages/account_option_defaults.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void overrideFoam(OptionDesk& desk, std::string_view dealer, std::string_view mask, std::string_view preset,
                  std::string_view qualifiers = "") {
  Row row = desk.changeReference(rvdealopt::table).append();
  row.set(rvdealopt::optiontag, "FFOAM");
  row.set(rvdealopt::dealerno, dealer);
  row.set(rvdealopt::actmask, mask);
  row.set(rvdealopt::defsetting, preset);
  row.set(rvdealopt::defmods, qualifiers);
}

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
    EXPECT_EQ(desk.form.linePage().has("optFfoam"), !test.applies);
    EXPECT_EQ(line[ffoam], test.applies ? "T" : "F");
  }
}

TEST(OptionPages, ADealersOwnRowNeverFallsBackToTheRowForAll) {
  OptionDesk desk;
  overrideFoam(desk, "", "DEFAULT", "T");
  overrideFoam(desk, "DEMO", "DEFAULT", "M", "LINE QARN1");
  EXPECT_EQ(enterWithoutFoam(desk)[ffoam], "F");
}

TEST(OptionPages, TheLastChoiceWinsOverTheAccountsDefaultWhereTheModelTakesIt) {
  OptionDesk desk;
  desk.order.group<OptionDefaults>().goptiondefaults = {{"ffoam", "m", "qarn", "", ",32*,"}};
  EXPECT_EQ(enterWithoutFoam(desk, {"3221"})[ffoam], "F");
  EXPECT_EQ(enterWithoutFoam(desk, {"3121"})[ffoam], "M");

  desk.pick("optFfoam", "Frame and Sash");
  EXPECT_EQ(enterWithoutFoam(desk, {"3221"})[ffoam], "T");
  EXPECT_EQ(enterWithoutFoam(desk, {"3010"})[ffoam], "M");
  EXPECT_THAT(desk.captionsOf("optFfoam"), ElementsAre("No", "Main Frame Sides & Head Only"));
}

TEST(OptionPages, AChangeIsLoggedOnceAndRefusedOnABatchedOrder) {
  static const OptionControl egress{.field = fhardware, .choices = noOrYes, .logTitle = "Egress Value"};
  OptionDesk desk;
  const Row line = desk.enter();
  desk.form.linePage().add("optEgress", egress);

  desk.pick("optEgress", "Yes");
  const std::string log = desk.order.header()[ftranlog];
  EXPECT_THAT(log, HasSubstr("Modified Egress Value from No to Yes."));
  desk.pick("optEgress", "Yes");

  desk.order.state().gsomearebatched = true;
  desk.pick("optEgress", "No");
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
  ASSERT_EQ(desk.form.pageCount(), 3);
  EXPECT_FALSE(desk.form.findPage(3)->isBuilt());

  desk.form.showPage(3);
  const Prompt* stiffener = &desk.prompt("optFmfstiff");
  desk.pick("optFmfstiff", "Fiberglass");
  desk.form.showPage(1);
  desk.form.showPage(3);
  EXPECT_EQ(&desk.prompt("optFmfstiff"), stiffener);
  EXPECT_EQ(second[fmfstiff], "G");
  EXPECT_NE(first[fmfstiff], "G");

  desk.form.showPage(1);
  desk.pick("optFfoam", "M");
  EXPECT_EQ(first[ffoam], "M");
}

TEST(OptionPages, LeavingP1nResetsTheGlass) {
  OptionDesk desk;
  Row line = desk.addLine(desk.order, {"3821", 72, 80});
  line.set(fpackname, "SD");
  line.set(flowe, "P1N");
  line.set(fig_lites, 3);
  line.set(fglassty2, "RN");
  desk.show(line);
  EXPECT_NE(line[flowe], "P1N");
  EXPECT_EQ(line[fig_lites], 0);
  EXPECT_EQ(line[fglassty2], "CL");
}

TEST(OptionPages, ALowECaptionAsksBeforeTheGlobalUpdate) {
  OptionDesk desk;
  desk.enter();
  desk.prompts.answers = {Answer::No};
  globalCaption.doubleClick(desk.form.linePage().addGlobalCaption("lblFlowe", "Low-E: "));
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Global Updates"));
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("when Dual Glaze is selected"));
}

TEST(OptionPages, OnlyACaptionWithAWholeOrderUpdateOffersOne) {
  OptionDesk desk;
  desk.enter();
  OptionPage& page = desk.form.linePage();
  for (const char* plain : {"lblFflattrim", "lblFvcb", "lblFblind"}) {
    Prompt& caption = page.addGlobalCaption(plain, "Plain: ");
    EXPECT_FALSE(caption.look.colour.has_value()) << plain;
    EXPECT_THAT(caption.look.tooltip, IsEmpty()) << plain;
    caption.control().doubleClick(caption);
  }
  EXPECT_THAT(desk.prompts.messages, IsEmpty());

  const Prompt& stiffener = page.addGlobalCaption("lblFmfstiff", "Frame Stiffener: ");
  EXPECT_EQ(stiffener.look.colour, kPromptBlue);
  EXPECT_THAT(stiffener.look.tooltip, HasSubstr("whole order"));
}

}  // namespace
}  // namespace rvde
