/*
 * Checks which default comsetdefaultoption gives for an option, a line code and a model number.
 * The answer comes from the entries in the order's OptionDefaults group or, when there are none,
 * from a rule that depends on the session's plant code. Both stay as set until a test sets them
 * again, so the order of the steps within a test matters.
 */
#include "packages/account_option_defaults.h"

#include <gmock/gmock.h>

#include "session/database.h"
#include "support/workstation.h"

namespace rvde {
namespace {

class AccountDefaults : public testing::Test {
 protected:
  std::string lookUp(std::string_view option, std::string_view line, std::string_view model) {
    return comsetdefaultoption(order, option, line, model);
  }
  void given(std::vector<OptionDefault> entries) {
    order.group<OptionDefaults>().goptiondefaults = std::move(entries);
  }

  Workstation desk;
  OpenOrder& order = desk.newOrder();
};

TEST_F(AccountDefaults, TheLastEntryThatAppliesDecides) {
  // For QARN6 the first two entries both fit model 6810 and the later one wins with 366N; 6010
  // misses ",68*," and keeps 270. The last list excludes: 4820 fits ",48*," but gets nothing.
  // Models 43105 and 43101 both answer to the key 4310, while the longer key 43101 does not take
  // effect. A longer option name finds the shorter entry, as fscreensiz finds fscreen.
  given({{"flowe", "270", "qarn"},
         {"flowe", "366n", "qarn6", ",68*,"},
         {"fscreen", "v"},
         {"fgrid", "f", "", ",48*,4310,", ",4820,"},
         {"fgrid", "x", "", ",43101,"},
         {"fpreserve", "t", ",*,", "", ",*,"}});
  const struct {
    const char *option, *line, *model, *expected;
  } cases[] = {
      {"flowe", "QARN1", "3121", "270"},    {"flowe", "QARN6", "6810", "366N"},
      {"flowe", "QARN6", "6010", "270"},    {"FLOWE ", "qarn3", "3121", "270"},
      {"flowe", "TEVR4", "4622", ""},       {"fscreensiz", "TEVR4", "4622", "V"},
      {"fgridpattn", "QARN3", "4810", "F"}, {"fgrid", "QARN3", "3810", ""},
      {"fgrid", "QARN3", "4820", ""},       {"fgrid", "QARN3", "43105", "F"},
      {"fgrid", "QARN3", "43101", "F"},     {"fpreserve", "QARN3", "3121", ""},
      {"fglstr", "QARN3", "3121", ""},
  };
  for (const auto& [option, line, model, expected] : cases) {
    EXPECT_EQ(lookUp(option, line, model), expected) << option << " " << line << " " << model;
  }
}

TEST_F(AccountDefaults, WithoutEntriesTheSecondPlantGlazesItsPatioDoorsWith366) {
  desk.session.database().gplantcode = "CRV";
  EXPECT_EQ(lookUp("flowe", "TEVR4", "4810"), "366");
  EXPECT_EQ(lookUp("flowe", "TEVR4", "4410"), "");
  EXPECT_EQ(lookUp("flowe1", "TEVR4", "4810"), "");
  // One entry for a different option is enough to switch the plant rule off.
  given({{"fscreen", "v"}});
  EXPECT_EQ(lookUp("flowe", "TEVR4", "4810"), "");

  given({});
  desk.session.database().gplantcode = "VLM";
  EXPECT_EQ(lookUp("flowe", "TEVR4", "4810"), "");
}

// The plant rule reads the model number as it is held, so a leading blank moves its second place; the
// entries' model keys are taken from the trimmed number.
TEST_F(AccountDefaults, ThePlantRuleReadsTheSecondPlaceOfTheModelAsHeld) {
  desk.session.database().gplantcode = "CRV";
  // The second place of " 4810" holds a 4, that of " 810" an 8, and only the 8 brings 366.
  EXPECT_EQ(lookUp("flowe", "TEVR4", " 4810"), "");
  EXPECT_EQ(lookUp("flowe", "TEVR4", " 810"), "366");
  given({{"flowe", "270", "", ",48*,"}});
  EXPECT_EQ(lookUp("flowe", "TEVR4", " 4810"), "270");
}

// The plant code is read trimmed and in any letter case, as every code is.
TEST_F(AccountDefaults, TheSecondPlantIsKnownByItsCodeInAnyCase) {
  // "Crv2" is accepted too, so a character after the three letters does not count.
  for (const char* code : {"crv", " CRV", "Crv2"}) {
    desk.session.database().gplantcode = code;
    EXPECT_EQ(lookUp("flowe", "TEVR4", "4810"), "366") << "'" << code << "'";
  }
}

}  // namespace
}  // namespace rvde
