/*
 * These tests check which package a line starts with, which packages the list offers, and what
 * choosing one writes to the line. A visit puts the line on the form, works out its package and
 * then fills the list, in that order; a pick from the list then posts the package's glass and
 * other settings. Default rows, dealer restrictions, price masks and dealer groups are set on the
 * desk beforehand. The last package chosen is remembered on the order and so affects lines entered
 * later in the same test.
 */
#include <gmock/gmock.h>

#include "option_controls/entry_controls.h"
#include "packages/package_entitlement.h"
#include "platform/base/text.h"
#include "schema/option_tables.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/login.h"
#include "support/option_desk.h"

namespace rvde {
namespace {

using testing::ElementsAre;

class PackageList : public testing::Test {
 protected:
  // The package list belongs to the form's entries rather than to a page, so it is added once here
  // and serves each line that the test visits.
  PackageList() { desk.form.entries().add(std::string(entry::kPackage), packageList); }

  // The package is determined before the list is filled, and the list may still change it: a
  // package that it cannot offer is replaced or emptied.
  Row visit(Row line) {
    desk.form.setLine(line);
    determinepackageentitlement(desk.order, line);
    whatsavailable(desk.form);
    return line;
  }

  Row enter(std::string model) {
    Row line = desk.addLine(desk.order, {model});
    line.setBlank(fpackname);
    return visit(line);
  }

  // `served` limits the row to certain lines, as "MODEL 3121" or "LINE TEVR9" do; an empty text
  // serves them all.
  void addDefaultRow(std::string_view dealer, std::string_view package, std::string_view served) {
    Row row = desk.changeReference(rvdealopt::table).append();
    row.set(rvdealopt::optiontag, "FPACKNAME");
    row.set(rvdealopt::dealerno, dealer);
    row.set(rvdealopt::actmask, "PROMPT");
    row.set(rvdealopt::defsetting, package);
    row.set(rvdealopt::defmods, served);
  }

  // Works out the package without filling the list, so the result shows the default rules alone,
  // before the list can correct it.
  std::string entitled(std::string model) {
    Row line = desk.addLine(desk.order, {model});
    line.setBlank(fpackname);
    determinepackageentitlement(desk.order, line);
    return line[fpackname];
  }

  OptionDesk desk;
};

TEST_F(PackageList, ALineStartsWithItsSeriesDefaultAndThenWithTheLastChoice) {
  Row first = enter("3121");
  EXPECT_EQ(first[fpackname], "MR");
  EXPECT_GT(first[fretail], 0);

  // "O" is a value that QM does not keep, so finding "N" afterwards proves that the choice wrote
  // the frost setting.
  first.set(ffrost, "O");
  desk.pick(entry::kPackage, "QM");
  EXPECT_EQ(first[flowe], "366N");
  EXPECT_EQ(first[ffrost], "N");
  EXPECT_EQ(enter("3221")[fpackname], "QM");
  // The remembered QM is not offered for 3310T, whose list holds one package, so the line falls
  // back to MR.
  EXPECT_EQ(enter("3310T")[fpackname], "MR");
  EXPECT_THAT(desk.captionsOf(entry::kPackage), ElementsAre("270/Argon"));
}

TEST_F(PackageList, ADealersOwnRowGivesItsDefault) {
  desk.session.login().gaccountname = "CUSTOM";
  EXPECT_EQ(enter("3121")[fpackname], "QM");
}

TEST_F(PackageList, ANewLineTakesTheLastPackageElseTheRowThatServesIt) {
  addDefaultRow("", "SD", "LINE TEVR9");
  addDefaultRow("", "QM", "MODEL 3121");
  EXPECT_EQ(entitled("3121"), "QM");
  EXPECT_EQ(entitled("4622"), "SD");

  // The dealer's own row serves every line. At a dealer's it is the account's; at a plant the order's.
  addDefaultRow("DEMO", "MR", "");
  // From here the account and the order's dealer differ, which tells the two lookups apart:
  // CUSTOM's row gives QM at a dealer's, and DEMO's gives MR at a plant.
  desk.session.login().gaccountname = "CUSTOM";
  EXPECT_EQ(entitled("4622"), "QM");
  desk.session.database().gplantdatabase = true;
  EXPECT_EQ(entitled("4622"), "MR");

  // The last choice comes before every default row, the dealer's own included.
  desk.order.lastChosen().set("fpackname", "SD");
  EXPECT_EQ(entitled("4622"), "SD");
}

TEST_F(PackageList, ARestrictionThatLeavesTheListAsItWasChoosesAsWithoutOne) {
  desk.order.lastChosen().set("fpackname", "QM");
  Row line = desk.addLine(desk.order, {"3121"});
  // The line arrives with a package that the list does not offer. It gets MR, not the remembered
  // QM, so the last choice plays no part in this replacement.
  line.set(fpackname, "CR");
  desk.session.login().gdealeraccessrestrictions = "@PACKRESTR{CR}";
  EXPECT_EQ(visit(line)[fpackname], "MR");
}

TEST_F(PackageList, RestrictionsNarrowTheListAndLeaveAllowedLinesAlone) {
  desk.session.login().gdealeraccessrestrictions = "@PACKALLOW{QM,MR,R4}";
  const Row first = enter("3121");
  // Allowing R4 does not add it: the restriction only narrows what the list already offers, so two
  // packages remain.
  EXPECT_THAT(desk.captionsOf(entry::kPackage), ElementsAre("366/Neat", "270/Argon"));
  enter("3121");
  desk.pick(entry::kPackage, "QM");
  // QM is now the last choice, but a line whose package is still allowed keeps it when visited
  // again.
  EXPECT_EQ(visit(first)[fpackname], "MR");

  // No row can be chosen, and the list shows none: the line's package empties with it.
  desk.session.login().gdealeraccessrestrictions = "@PACKALLOW{R4}";
  EXPECT_EQ(trim(visit(first)[fpackname]), "");
  EXPECT_TRUE(first[fppackage]);
  EXPECT_TRUE(desk.captionsOf(entry::kPackage).empty());
}

TEST_F(PackageList, AGlassLineTakesTheSettingsOfItsPackageToo) {
  Row line = desk.addLine(desk.order, {"IGU", 24, 24});
  line.set(fig_lites, 3);
  desk.form.setLine(line);
  Prompt& list = desk.prompt(entry::kPackage);
  // The row is put in by hand and change is called directly, so the test depends on the handler
  // alone and not on what the list would offer a glass unit.
  list.choices = {{"366/Neat", "QM"}};
  list.select("QM");
  list.change();
  EXPECT_EQ(line[fpackname], "QM");
  EXPECT_EQ(line[fig_lites], 0);
}

TEST_F(PackageList, AFixedGlassPackageTakesItsGlassAndABatchedOrderNone) {
  Row offer = desk.changeReference(rvoptpack::table).append();
  // R4 needs a row in the package table before the line is entered, or the list would have nothing
  // to pick.
  offer.set(rvoptpack::fpackcode, "R4");
  const Row line = enter("3121");
  desk.pick(entry::kPackage, "R4");
  EXPECT_TRUE(desk.prompts.titles().empty());
  EXPECT_EQ(line[fpackname], "R4");
  EXPECT_EQ(line[flowe], "366N");
  EXPECT_EQ(line[fglassty1], "81");
  EXPECT_EQ(line[fglstr], "30");
  EXPECT_TRUE(line[fargon]);

  desk.order.state().gsomearebatched = true;
  desk.pick(entry::kPackage, "QM");
  EXPECT_EQ(line[fpackname], "R4");
  // The list must return to the stored package too, or it would show QM for a line that still
  // holds R4.
  EXPECT_EQ(desk.prompt(entry::kPackage).value(), "R4");
}

TEST_F(PackageList, APackageOutsideTheNamedOnesPostsNoGlass) {
  // "i81E_PACKAGE" is a variant that the posting knows, yet a package of that code comes with no glass.
  Row offer = desk.changeReference(rvoptpack::table).append();
  offer.set(rvoptpack::fpackcode, "i81E");
  const Row line = enter("3121");
  const std::string coating = line[flowe];
  // QM and R4 both post 366N, so a start coating of 366N would hide a posting. The test stops here
  // if it could prove nothing.
  ASSERT_NE(coating, "366N");
  desk.pick(entry::kPackage, "i81E");
  EXPECT_EQ(line[fpackname], "i81E");
  EXPECT_EQ(line[flowe], coating);
}

TEST_F(PackageList, TheDealersPriceMaskLeavesOutAPackageInAnyLetterCase) {
  Row offer = desk.changeReference(rvoptpack::table).append();
  offer.set(rvoptpack::fpackcode, "i81E");
  Row rule = desk.changeReference(rvdealopt::table).append();
  rule.set(rvdealopt::optiontag, "FPACKNAME");
  rule.set(rvdealopt::actmask, "PROMPT");
  // The mask is in capitals while the code is "i81E". MR staying on offer shows that the mask
  // drops the one package and not the whole list.
  rule.set(rvdealopt::pmask, "I81E");
  enter("3121");
  EXPECT_FALSE(desk.prompt(entry::kPackage).offers("i81E"));
  EXPECT_TRUE(desk.prompt(entry::kPackage).offers("MR"));
}

// The dealer groups of the tiers and of the NP doors tell the order's dealer (DEMO) or the login account by
// its code within the listed text, so a part of a listed account counts.
TEST_F(PackageList, ADealerWithinATierGroupGoesBackToItsFirstTier) {
  Table& packages = desk.changeReference(rvoptpack::table);
  for (const std::string_view code : {"TORVA", "ZELKA"}) {
    Row package = packages.append();
    package.set(rvoptpack::fpackcode, code);
    package.set(rvoptpack::fpackname, std::string(code) + " Package");
  }
  // "DEMOWUB" contains DEMO and counts as a match, while "DEM" is only a part of DEMO and does
  // not: the dealer's code is looked for in the list, not the reverse.
  for (const auto& [listed, chosen] : {std::pair{"DEMOWUB, WUBYARD", "TORVA"}, {"DEM, WUBYARD", "MR"}}) {
    SCOPED_TRACE(listed);
    desk.session.settings().set("gtorvatierdealers", listed);
    Row line = desk.addLine(desk.order, {"3121"});
    // XX is not on offer, so the visit has to choose a new package, and the tier group decides
    // which one.
    line.set(fpackname, "XX");
    EXPECT_EQ(visit(line)[fpackname], chosen);
  }
}

TEST_F(PackageList, ADealerWithinTheNpGroupStartsA3821DoorWithNp) {
  Row package = desk.changeReference(rvoptpack::table).append();
  package.set(rvoptpack::fpackcode, "NP");
  package.set(rvoptpack::fpackname, "NP Package");
  for (const auto& [listed, chosen] : {std::pair{"OTHER, DEMOX", "NP"}, {"OTHER, DEM", "MR"}}) {
    SCOPED_TRACE(listed);
    desk.session.settings().set("gnpdoordealers", listed);
    // Each door is the first new line: a package remembered from the one before would come first.
    desk.order.lastChosen().set("fpackname", "");
    Row line = desk.addLine(desk.order, {"3821"});
    // The line code is set by hand before the visit, because the package is worked out from the
    // row as it stands then.
    line.set(fline, "QARN3");
    line.setBlank(fpackname);
    EXPECT_EQ(visit(line)[fpackname], chosen);
  }
}

}  // namespace
}  // namespace rvde
