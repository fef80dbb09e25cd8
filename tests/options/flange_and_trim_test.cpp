#include <gmock/gmock.h>

#include "option_controls/frame/flange_and_fin.h"
#include "option_controls/frame/trim_lists.h"
#include "option_controls/remarks/accessory_terms.h"
#include "schema/finish_codes.h"
#include "schema/order_fields.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FlangeAndTrim : public testing::Test {
 protected:
  Prompt& place(const char* name, const OptionControl& control) {
    return desk.form.linePage().add(name, control);
  }

  OptionDesk desk{sample::Kind::Plant};
};

TEST_F(FlangeAndTrim, FlangesGoByModelAndColour) {
  struct Case {
    const char* model;
    const char* colour;
    std::vector<std::string> rows;
    const char* singleWallBecomes;
  };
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
    EXPECT_EQ(place("optFsflange", lstfsflange).chosenIndex(), 0) << given.model;
    EXPECT_EQ(desk.captionsOf("optFsflange"), given.rows) << given.model;
    EXPECT_EQ(line[fsflange], given.singleWallBecomes) << given.model;
  }
}

TEST_F(FlangeAndTrim, AFlushFinResetsTheFinRemovalAndDropsAnAccessoryThatDoesNotFit) {
  Row line = desk.enter();
  place("optFsflange", lstfsflange);
  place("optFrfin", lstfrfin);
  setDecor(line, "BZNO");
  desk.pick("optFaccy", "SILLEXT");
  desk.pick("optFrfin", "Yes - Remove Nailing Fin");
  EXPECT_EQ(line[frfin], "T");

  desk.pick("optFsflange", "Dual-Wall Flush Fin");
  EXPECT_EQ(line[faccy], "BZNONONE");
  EXPECT_EQ(line[frfin], "F");
  EXPECT_THAT(desk.captionsOf("optFrfin"), ElementsAre("No", "Yes - Remove Flush Fin"));

  desk.pick("optFsflange", "K-Frame");
  EXPECT_EQ(line[fsflange], "F");
  EXPECT_TRUE(line[fkframe]);
  EXPECT_THAT(desk.captionsOf("optFrfin"), ElementsAre("No"));

  desk.order.state().gsomearebatched = true;
  desk.prompt("optFsflange").init();
  desk.pick("optFsflange", "None");
  EXPECT_TRUE(line[fkframe]);
  EXPECT_EQ(desk.prompt("optFsflange").chosen()->caption, "K-Frame");
}

TEST_F(FlangeAndTrim, ALongCountOfJambPiecesSurvivesItsBox) {
  Row line = desk.enter();
  line.set(fvcb, "--");
  line.set(fvcbqty, 12);
  Prompt& box = place("optFvcbqty", txtfvcbqty);
  desk.click("optFvcbqty");
  EXPECT_EQ(line[fvcbqty], 12);
  box.control().key(box, PromptKey::F2);
  EXPECT_EQ(line[fvcbqty], 0);
}

TEST_F(FlangeAndTrim, TheTemperedLabelGoesWithTheTempering) {
  Row line = desk.enter();
  EXPECT_FALSE(desk.prompt("optFtmplabel").isEnabled());
  desk.pick("optFgltmprd1", "Y");
  desk.tick("optFtmplabel");
  EXPECT_TRUE(line[ftmplabel]);
  desk.pick("optFgltmprd1", "N");
  EXPECT_FALSE(line[ftmplabel]);
}

TEST_F(FlangeAndTrim, AChargeIsMadeTaxableEvenOnABatchedOrder) {
  Row labour = desk.addAccessory(desk.order, "LABOR", 80);
  labour.set(ftaxable, 0);
  desk.form.setLine(labour);
  place("optFtaxable", lstftaxable);
  desk.order.state().gsomearebatched = true;
  desk.pick("optFtaxable", "Yes");
  EXPECT_EQ(labour[ftaxable], -1);
  EXPECT_THAT(desk.order.header()[ftranlog], HasSubstr("Modified Taxable Value from 0.0000 to -1.0000."));
}

}  // namespace
}  // namespace rvde
