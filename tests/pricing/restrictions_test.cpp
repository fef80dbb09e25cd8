/*
 * Checks how the restriction text of the login steers compassesrestrictions. Each test writes that
 * text and then asks about an area. For @DISC or @NETADD the answer is a plain yes or no, while
 * @PACKALLOW and @PACKRESTR also rewrite the package list passed in, and @MARKFORM stores formulas
 * in the dealer's rvdeini row. Lists and stored formulas carry over between the steps of a test,
 * so their order matters.
 */
#include "pricing/restrictions.h"

#include <gmock/gmock.h>

#include "schema/accounts.h"
#include "session/login.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Restrictions, CloseAreasUntilTheCodeIsGiven) {
  struct Case {
    const char* restrictions;
    const char* area;
    bool passes;
  };
  // An empty area fails even without restrictions, and @ALL closes areas that it does not name.
  // The code after @ACODE must match in case, so open7 fails against Open7, but blanks around it
  // are ignored.
  const Case cases[] = {
      {"", "@DISC", true},
      {"", "", false},
      {"", "@MARKFORM", false},
      {"@disc @CALC", "@DISC", false},
      {"@DISC @CALC", "@NETADD", true},
      {"@ALL", "@NETADD", false},
      {"@ALL @MARKFORM{[,net,*2]}", "@MARKFORM", false},
      {"@DISC", "@ACODE{}", false},
      {"@ALL @acode{Open7}", "@ACODE{open7}", false},
      {"@ALL @acode{Open7}", "@ACODE{ Open7 }", true},
  };
  Workstation desk;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.restrictions) + " / " + test.area);
    desk.session.login().gdealeraccessrestrictions = test.restrictions;
    EXPECT_EQ(compassesrestrictions(desk.session, test.area), test.passes);
  }
  // The last case gave the right code, and its effect outlasts that call: @DISC passes although
  // the text still has @ALL.
  EXPECT_TRUE(compassesrestrictions(desk.session, "@DISC"));
}

TEST(Restrictions, NarrowThePackageList) {
  Workstation desk;
  std::vector<OfferedPackage> packages = {{"366/Neat", "QM"}, {"270/Argon", "MR"}};
  desk.session.login().gdealeraccessrestrictions = "@ALL @PACKALLOW{SD}";
  EXPECT_FALSE(compassesrestrictions(desk.session, "@PACKALLOW", packages));

  desk.session.login().gdealeraccessrestrictions = "@PACKALLOW{SD,Q,MR} @PACKRESTR{m,TORVA}";
  // The list is rebuilt in the order of the allowed codes: QM drops out, while SD and Q come in
  // without having been offered.
  EXPECT_TRUE(compassesrestrictions(desk.session, "@PACKALLOW", packages));
  EXPECT_THAT(packages,
              ElementsAre(FieldsAre("Standard", "SD"), FieldsAre("", "Q"), FieldsAre("270/Argon", "MR")));
  // The entry "m" is enough to refuse MR, so neither the case nor the full code has to match.
  EXPECT_TRUE(compassesrestrictions(desk.session, "@PACKRESTR", packages));
  EXPECT_THAT(packages, ElementsAre(FieldsAre("Standard", "SD"), FieldsAre("", "Q")));

  desk.session.login().gdealeraccessrestrictions = "@PACKALLOW{SD,Q,MR} @PACKRESTR{Q, MR}";
  // MR returns with its name although the step before had removed it from the list, so the name
  // does not come from the list passed in.
  EXPECT_TRUE(compassesrestrictions(desk.session, "@PACKALLOW", packages));
  EXPECT_TRUE(compassesrestrictions(desk.session, "@PACKRESTR", packages));
  EXPECT_THAT(packages, ElementsAre(FieldsAre("Standard", "SD"), FieldsAre("270/Argon", "MR")))
      << "only commas separate the codes, so \" MR\" with its blank refuses nothing";
}

TEST(Restrictions, ImposeMarkupFormulasOnTheAccount) {
  Workstation desk;
  const auto storedAfter = [&](const char* restrictions, bool imposed) {
    desk.session.login().gdealeraccessrestrictions = restrictions;
    EXPECT_EQ(compassesrestrictions(desk.session, "@MARKFORM"), imposed) << restrictions;
    return desk.session.open(rvdeini::table).find(rvdeini::FDEALERNO, "DEMO").value()[rvdeini::flinemu];
  };
  // Each formula loses its brackets and ends in a carriage return.
  EXPECT_EQ(storedAfter("@MARKFORM{[,NET,*2] [qmt,list,+5]}", true), ",NET,*2\rqmt,list,+5\r");
  // An empty pair of brackets ends the reading, so the qmt formula behind it is not stored.
  EXPECT_EQ(storedAfter("@MARKFORM{[,net,*3][][qmt,list,+5]}", true), ",net,*3\r");
  // Empty braces impose nothing and leave the formula of the step before in place.
  EXPECT_EQ(storedAfter("@MARKFORM{}", false), ",net,*3\r");
  // REMOVEALL clears the field, yet answers false because no formula was imposed.
  EXPECT_EQ(storedAfter("@MARKFORM{[REMOVEALL]}", false), "");
}

}  // namespace
}  // namespace rvde
