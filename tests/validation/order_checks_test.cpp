/*
 * Builds orders line by line and runs the checks that precede a save, then looks at what they
 * corrected in the rows, which messages they showed and whether they let the order pass. Rows are
 * handles on the order's records: a change made through a copy or a temporary is seen by the
 * checks, and their corrections are read back through rows kept from before. The casement hinge
 * sides are asked for directly, one unit at a time.
 */
#include "validation/order_checks.h"

#include <gmock/gmock.h>

#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "support/workstation.h"
#include "validation/hinge_sides.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Texts = std::vector<std::pair<TextField, std::string>>;

class OrderChecks : public testing::Test {
 protected:
  // The kind of sample must be known when the desk is built, so a derived fixture passes it up
  // here.
  explicit OrderChecks(sample::Kind kind = sample::Kind::Dealer)
      : desk(kind), order(desk.newOrder(OrderKind::WorkOrder)) {}

  static Row with(Row row, const Texts& texts) {
    for (const auto& [field, text] : texts) row.set(field, text);
    return row;
  }

  // The retail price keeps a line out of the pricing check, which would otherwise add its own
  // message; a line that is meant to be named there sets the price back to 0.
  Row priced(const std::string& model, const Texts& texts = {}) {
    Row line = desk.addLine(order, {model});
    line.set(fretail, 100);
    return with(line, texts);
  }

  // Takes a code from the reference table in place of a fixed one. The result of the search is not
  // tested, so the table must hold a record beginning with "L".
  std::string dividedLiteCode() const {
    return (*desk.session.reference(rvgrid::table).findBeginning(rvgrid::GRID_MCODE, "L"))[rvgrid::m_code];
  }

  Workstation desk;
  OpenOrder& order;
};

TEST_F(OrderChecks, CorrectWithoutAWordAndOnlyOnce) {
  const struct {
    const char* model;
    Texts before;
    Texts after;
  } cases[] = {
      {"3121", {{faccy, "bkBKNONE"}, {fsflange, "N"}}, {{faccy, "BCbcNONE"}, {fsflange, "F"}}},
      {"3821", {{fpackname, "CPLUS"}, {faccy, "BKBKXY"}}, {{fcolor, "bk"}, {faccy, "NONOXY"}}},
      {"3121", {{fscreen, "2"}}, {{fscreen, "Y"}, {fscreensiz, "H"}}},
      {"4622", {{fscreen, "2"}, {fvstop, "Y"}}, {{fscreen, "V"}, {fscreensiz, "F"}, {fvstop, ""}}},
      {"6821", {{fscreen, "F"}, {flowe, "31I"}}, {{fscreen, "E"}, {fglassty2, "81"}, {fgldesc2, "VALTIS"}}},
      {"3411", {{fscreen, "S"}, {flcktyp, "CM1"}}, {{fscreen, "R"}, {flcktyp, ""}}},
      {"3121", {{fglassty1, "85"}}, {{fglassty1, "87"}}},
      {"3121",
       {{flowe, "366N"}, {fglassty1, "RN"}, {fglassty2, "BZ"}, {flowe2, "366"}},
       {{flowe1, "366"}, {flowe2, ""}}},
      {"3121",
       {{flowe, "366N2"}, {fglassty1, "42"}, {fglassty2, "cl"}, {flowe2, "366"}},
       {{flowe1, "366"}, {flowe2, ""}}},
      {"3121", {{flowe, "366n"}, {fglassty1, "42"}, {flowe2, "366"}}, {{flowe1, ""}, {flowe2, "366"}}},
      {"3121", {{faccy, "BZNO"}}, {{fscreenclr, "ZS"}}},
      {"3121", {{faccy, "GRNO"}, {fscreenclr, "GP"}}, {{fscreenclr, "GR"}}},
      {"3411", {{faccy, "GRNO"}, {fscreenclr, "GR"}}, {{fscreenclr, ""}}},
      {"3121",
       {{fgrid, "L"}, {fgridcode, "NOSUCH"}, {flcktyp, "AT1"}},
       {{fgrid, "N"}, {fgridcode, ""}, {flcktyp, "AT1"}}},
      {"3121", {{fgridpattn, "SD"}, {fgridcode, "179"}}, {{fgridpattn, ""}, {fgridcode, "389"}}},
  };
  std::vector<Row> lines;
  for (const auto& test : cases) lines.push_back(priced(test.model, test.before));

  // The second run starts from the corrected rows and must leave them as they are. Accessory
  // "bkBKNONE" becomes "BCbcNONE" in the first run, for example, and has to stay so in the second.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(qa_check(order));
    for (std::size_t index = 0; index < lines.size(); ++index) {
      for (const auto& [field, text] : cases[index].after)
        EXPECT_EQ(lines[index][field], text) << "case " << index;
    }
  }
  EXPECT_TRUE(desk.prompts.messages.empty());
}

TEST_F(OrderChecks, UnitsHaveRulesOfTheirOwn) {
  Row line = priced("NMULL", {{faccy, "BZNO"}, {flowe, "i81N"}});
  const Row slider = with(desk.addUnit(order, line, {"3121"}),
                          {{fglassty1, "85"}, {fglovride1, "TS"}, {fglstr1, "47"}, {fglselecta, "T-47-CL"}});
  const Row picture = with(desk.addUnit(order, line, {"3010"}), {{flowe, "i81N"}});
  EXPECT_TRUE(qa_check(order));

  // On a line of its own, 85 in the first lite of a 3121 is changed to 87; in a unit it stands.
  EXPECT_EQ(slider[fglassty1], "85");
  // A line with accessory "BZNO" gets screen colour ZS, but its unit gets BZ.
  EXPECT_EQ(slider[fscreenclr], "BZ");
  EXPECT_EQ(slider[fglovride1], "TS");
  EXPECT_EQ(picture[flowe] + picture[fglassty1], "366N81");
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Sound Glass"));
  EXPECT_THAT(desk.prompts.messages[0].text, testing::StartsWith("Line 1     Unit 1     Model 3121\r\r"));
}

TEST_F(OrderChecks, OnlyTheDualGlazeQuestionStopsAndTheAdviceFollowsInOrder) {
  const Row dual = priced("6121", {{fcolor, "bW"}, {flckclr, "AD"}});
  priced("6121").set(fig_lites, 3);
  priced("6821").set(fretail, 0);
  Row divided = priced("3121", {{fgrid, "L"}, {fgridcode, dividedLiteCode()}, {flcktyp, "AT1"}});
  priced("ADDMULL", {{fglselecb1, divided[fserialno]}, {fglselecb2, dual[fserialno]}, {forient, "S"}});
  const Row loud = priced("3010", {{fglovride1, "TS"}, {fglstr1, "47"}, {fglselecta, "47-CL"}});

  // The No belongs to the dual glaze question, which comes second. It makes the result false but
  // does not end the run: the six messages after it are still shown.
  desk.prompts.answers = {Answer::No};
  EXPECT_FALSE(qa_check(order));
  ASSERT_THAT(desk.prompts.titles(),
              ElementsAre("Sound Glass", "Dual Glaze IGU's", "Triple Glaze", "Pricing Check",
                          "SDL Lock Type Check", "Grid Validation", "QA Check", "ADDMULL Validation"));
  const std::vector<Message>& shown = desk.prompts.messages;
  EXPECT_THAT(shown[1].text, HasSubstr("IGU's:\r\r1 \r\r"));
  EXPECT_THAT(shown[2].text, EndsWith("this WORK ORDER again."));
  EXPECT_THAT(shown[3].text, EndsWith("Nbr(s):  3"));
  EXPECT_THAT(shown[5].text, EndsWith("affected:  4, "));
  EXPECT_THAT(shown[7].text, EndsWith("has been selected.\r"));
  EXPECT_EQ(loud[fglovride1], "");
  // The lock is changed from AT1 because the grid code is a known one. With the code "NOSUCH" the
  // grid itself is dropped and AT1 stays.
  EXPECT_EQ(divided[flcktyp], "CM1");
  EXPECT_EQ(divided[fgloa1], 0.6875);
  EXPECT_THAT(order.header()[ftranlog], HasSubstr("SysGen-auto to cam locks-SDL Grids-4"));

  // The other findings have not been cured, so a Yes to the one question is enough to pass.
  desk.prompts.answers = {Answer::Yes};
  EXPECT_TRUE(qa_check(order));
}

TEST_F(OrderChecks, CasementsAreHingedAwayFromEachOther) {
  // The orientation is read trimmed and in either letter case.
  const struct {
    const char *model, *orientation, *expected;
  } cases[] = {{"3421T", "S", "RLR"}, {"3422", "S", "LRR"}, {"3532", "S", "LLR"}, {"NMULL", "S", "LLL"},
               {"3422", "s", "LRR"},  {"3532", "s", "LLR"}, {"3422", "O", "LLL"}};
  for (const auto& [model, orientation, expected] : cases) {
    Row line = priced("NMULL", {{fmodelno, model}, {forientn, orientation}});
    std::string sides;
    // The units are added one by one and each is asked about as it joins, so the letters stand in
    // unit order: 3421T side by side gives R, then L, then R.
    for (int unit = 0; unit < 3; ++unit)
      sides += comsetmulticasementhingeside(line, desk.addUnit(order, line, {"3411"}));
    EXPECT_EQ(sides, expected) << model << " " << orientation;
  }
}

class OrderChecksAtPlant : public OrderChecks {
 protected:
  OrderChecksAtPlant() : OrderChecks(sample::Kind::Plant) {}
};

// At a plant the checks also write the plant's code into the line. The three header messages are
// advice, since the order still passes.
TEST_F(OrderChecksAtPlant, FillPlantCodesForTheSaveAndAdviseOnTheHeader) {
  Row line = priced("NMULL", {{faccy, "NOGR"}});
  desk.addUnit(order, line, {"3010"});
  order.state().geditmode = true;
  // Each change gives the header something to be advised on: the tax code, and a shipping address
  // of its own on an order marked to go to the dealer.
  with(order.header(), {{ftaxcode, "none"}, {fcompany, "Elsewhere"}, {fsaddr1, "1 Other Road"}})
      .set(fshiptodlr, true);
  EXPECT_TRUE(qa_check(order));
  EXPECT_THAT(desk.prompts.titles(), ElementsAre("Tax", "Ship To Dealer", "Paint Required Date"));

  // The save that the checks come before stores the codes with the rest of the order.
  EXPECT_EQ(line[fmfgplant], desk.session.database().gplantcode);
  EXPECT_TRUE(line.isPending());
}

}  // namespace
}  // namespace rvde
