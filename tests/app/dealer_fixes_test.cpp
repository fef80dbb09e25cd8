/*
 * Tests the start-up corrections to a dealer's database, most of them brought by an update file. A
 * test sets up dealer rows and the installation's account, delivers update rows where they are
 * needed, runs the validating or fixing function on the session, and then reads the tables again.
 * The fixture keeps the dealer table open across the run, so its lookups must see what the run has
 * written. Whether the update file still exists afterwards is part of the expected result in
 * several tests.
 */
#include <gmock/gmock.h>

#include "app/start_up/dealer_update.h"
#include "app/start_up/delivery_addresses.h"
#include "platform/os/files.h"
#include "schema/accounts.h"
#include "schema/dealer_lists.h"
#include "schema/kes.h"
#include "schema/kxdlr.h"
#include "session/counters.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using namespace kxdlr;
using testing::ElementsAre;
using testing::Pair;

class DealerFixes : public testing::Test {
 protected:
  /// Adds a row to an update file, which it makes when there is none.
  void deliver(std::string_view file, const TableDefinition& like,
               std::initializer_list<std::pair<FieldName, Value>> values) {
    const std::filesystem::path path = session.gdatadir() / file;
    Table update = Table::exists(path) ? Table::open(path) : Table::create(path, like.layout(), like.tags);
    Row row = update.append();
    for (const auto& [field, value] : values) row.setValue(field, value);
  }
  void list(std::initializer_list<std::pair<FieldName, Value>> values) { deliver("xdlr", table, values); }

  void becomeInstallationOf(std::string_view account) {
    for (Row& login : session.table(rvaccount::table).rows()) login.set(rvaccount::facctname, account);
  }

  // Looked up afresh at each call, so a check after the run reads the row as it then stands. The
  // number must have a row, as the result is unwrapped at once.
  Row dealer(std::string_view number) { return dealers.find(FDEALERNO, number).value(); }

  void setPercents(std::string_view number, Decimal discount, Decimal wholesale) {
    dealer(number).set(ftevko4dis, discount);
    dealer(number).set(ftevko4who, wholesale);
  }
  std::pair<Decimal, Decimal> percents(std::string_view number) {
    return {dealer(number)[ftevko4dis], dealer(number)[ftevko4who]};
  }

  Workstation desk;
  Session& session = desk.session;
  Table dealers = session.open(table);
};

TEST_F(DealerFixes, TheOwnDiscountFollowsTheMakersWholesalePercent) {
  // A discount equal to the old wholesale percent moves with it, 55 to 58. One below it stays, as
  // 50 does, unless it exceeds the new percent, as 60 does over 58, and is cut to it. A listed
  // percent of 0 changes neither.
  const struct {
    Decimal discount, wholesale, listed, newDiscount, newWholesale;
  } cases[] = {{55, 55, 58, 58, 58}, {50, 55, 58, 50, 58}, {60, 62, 58, 58, 58}, {50, 55, 0, 50, 55}};
  for (const auto& c : cases) {
    setPercents("DEMO", c.discount, c.wholesale);
    list({{fdealerno, "DEMO"}, {ftevko4who, c.listed}});
    validatexdlr(session);
    EXPECT_THAT(percents("DEMO"), Pair(c.newDiscount, c.newWholesale));
    EXPECT_FALSE(session.data().has("xdlr"));
  }
}

TEST_F(DealerFixes, ADealersAccountsAreLinkedRemovedOrBroughtIntoLine) {
  dealer("DEMO").set(rc, "@DISC @USERS");
  // CUSTOM is in no update row, yet takes the own account's 58 and its charge of 75 below. Its
  // fsovrawho of 11 must come through unchanged.
  dealer("CUSTOM").set(fnopresv, true);
  dealer("CUSTOM").set(fsovrawho, 11);
  setPercents("CUSTOM", 40, 40);
  setPercents("DEMO2", 40, 45);
  list({{fdealerno, "DEMO"},
        {fcompany, "NEW NAME"},
        {faddr1, "ELSEWHERE"},
        {ftevko4who, 58},
        {rc, "@disc"},
        {fdelchgamt, 75}});
  // DEMO2 comes without a master account: its amount is taken over, and both its percents are
  // expected to fall to 0.
  list({{fdealerno, "DEMO2"}, {fdefscramt, 12}});
  // The master account matches in any letter case and is stored as DEMO. This account keeps its
  // own listed 30 and does not get the 58.
  list({{fdealerno, "CASH-1"}, {fmstracct, "demo"}, {ftevko4who, 30}});
  list({{fdealerno, "BRANCH"}, {fmstracct, "DEMO"}, {fcity, "ELKHOLLOW"}});
  dealer("INACTIVE").set(fwpsubacct, "y7");
  list({{fdealerno, "INACTIVE"}, {fmstracct, "DEMO"}});
  // Its master is another account, so no row of this number may be there afterwards.
  list({{fdealerno, "EXEMPT"}, {fmstracct, "OTHER"}});
  validatexdlr(session);

  EXPECT_EQ(dealer("DEMO")[fcompany], "NEW NAME");
  EXPECT_NE(dealer("DEMO")[faddr1], "ELSEWHERE");
  EXPECT_EQ(dealer("DEMO")[rc], "@DISC @USERS");
  EXPECT_THAT(percents("DEMO2"), Pair(0, 0));
  EXPECT_EQ(dealer("DEMO2")[fdefscramt], 12);
  EXPECT_EQ(dealer("CASH-1")[fwpsubacct], "Y1");
  EXPECT_EQ(dealer("CASH-1")[fmstracct], "DEMO");
  EXPECT_EQ(dealer("CASH-1")[ftevko4who], 30);
  EXPECT_EQ(dealer("BRANCH")[fwpsubacct], "Y");
  EXPECT_EQ(dealer("INACTIVE")[fwpsubacct], "Y7") << "only a capital Y marks it already";
  EXPECT_EQ(dealer("BRANCH")[fcity], "ELKHOLLOW");
  EXPECT_FALSE(dealers.find(FDEALERNO, "EXEMPT"));
  EXPECT_THAT(percents("CUSTOM"), Pair(58, 58));
  EXPECT_EQ(dealer("CUSTOM")[fsovrawho], 11);
  EXPECT_EQ(dealer("CUSTOM")[fdelchgamt], 75);
  EXPECT_FALSE(dealer("CUSTOM")[fnopresv]);
}

TEST_F(DealerFixes, TheOwnRowAndAWindowPlantAccountAreFoundInAnyLetterCase) {
  // Both rows are spelt otherwise than the update file's numbers, so an exact comparison would
  // miss them.
  dealer("DEMO").set(fdealerno, "demo");
  dealer("DEMO2").set(fdealerno, "Demo2");
  list({{fdealerno, "DEMO"}, {fcompany, "NEW NAME"}});
  list({{fdealerno, "DEMO2"}, {fdefscramt, 12}});
  validatexdlr(session);
  EXPECT_EQ(dealer("demo")[fcompany], "NEW NAME");
  EXPECT_EQ(dealer("Demo2")[fdefscramt], 12);
}

TEST_F(DealerFixes, WithoutAnOwnRowThePercentsAreLeftAlone) {
  dealer("DEMO").remove();
  setPercents("CUSTOM", 40, 45);
  // The 58 must not reach CUSTOM here, while the charge of 75 still does: only the percents depend
  // on the own row.
  list({{fdealerno, "DEMO"}, {ftevko4who, 58}, {fdelchgamt, 75}});
  validatexdlr(session);
  EXPECT_THAT(percents("CUSTOM"), Pair(40, 45));
  EXPECT_EQ(dealer("CUSTOM")[fdelchgamt], 75);
}

TEST_F(DealerFixes, AFileForSomebodyElseStays) {
  list({{fdealerno, "CUSTOM"}});
  for (const std::string_view account : {"DEMO", "", "QMT WIND"}) {
    becomeInstallationOf(account);
    // Both flags are set again before each run, so that the checks show what this run cleared and
    // not what an earlier one did.
    dealer("CUSTOM").set(fnopresv, true);
    session.database().gsalesdatabase = true;
    validatexdlr(session);
    EXPECT_FALSE(dealer("CUSTOM")[fnopresv]);
    EXPECT_TRUE(session.data().has("xdlr"));
    // Only the maker's own account stops before the database is taken for a dealer's.
    EXPECT_EQ(session.database().gsalesdatabase, account == "QMT WIND") << account;
  }
}

TEST_F(DealerFixes, ASalesOfficeTakesTheWholeFile) {
  becomeInstallationOf("QMT WIND NW");
  list({{fdealerno, "DEMO"}, {fcity, "PORT ASH"}});
  list({{fdealerno, "NEWCOMER"}});
  writeFile(makeFolder(desk.files().folder() / "SysSupp") / "XDLR.CDX", "");
  validatexdlr(session);
  EXPECT_TRUE(session.database().gsalesdatabase);
  EXPECT_EQ(kesRow(openKes(session))[kes::fdatadir], "SALES");
  EXPECT_EQ(dealer("DEMO")[fcity], "PORT ASH");
  EXPECT_TRUE(dealers.find(FDEALERNO, "NEWCOMER"));
  EXPECT_TRUE(session.data().has("xdlr")) << "SysSupp still holds part of it";
}

TEST_F(DealerFixes, KeldrowanGetsItsYardAndItsSettingsOnceTheirTableIsFree) {
  becomeInstallationOf("KELDROWAN");
  dealer("DEMO").set(fdealerno, "KELDROWAN");
  session.settings().set("gkeldrowanshipstreet", "9 YARD ROAD");
  list({{fdealerno, "KELDROWAN"}});
  list({{fdealerno, "KELDROWANLV"}, {fmstracct, "KELDROWAN"}, {fscity, "Corvane"}});
  {
    // Held open here, the settings table cannot be rebuilt and the run throws. The address written
    // before that stays, so the earlier steps are not rolled back.
    const Table elsewhere = desk.files().open(rvdeini::table);
    EXPECT_THROW(validatexdlr(session), TableError);
    EXPECT_EQ(dealer("KELDROWAN")[fsaddr1], "9 YARD ROAD");
  }
  // No new file is delivered: the second run must find the first one still there, and the changed
  // city shows that it was read again and stored in capitals.
  dealer("KELDROWANLV").set(fscity, "VELMORA");
  validatexdlr(session);
  EXPECT_EQ(dealer("KELDROWANLV")[fscity], "CORVANE");
  const Table& accounts = session.table(rvdeini::table);
  EXPECT_EQ(accounts.rowCount(), 6);
  EXPECT_FALSE(passwordsRequired(session.settings(), accounts, "KELDROWANTUT"));
}

// The accounts whose settings are rebuilt are a setting; one that lists none leaves the settings alone.
TEST_F(DealerFixes, KeldrowansSettingsAreRebuiltForTheConfiguredAccounts) {
  becomeInstallationOf("KELDROWAN");
  dealer("DEMO").set(fdealerno, "KELDROWAN");
  const int before = session.table(rvdeini::table).rowCount();
  // With no rows at the start, the case of the empty list would prove nothing.
  ASSERT_GT(before, 0);
  for (const auto& [listed, rows] : {std::pair{"", before}, {"KELDROWAN, KELDROWANX", 2}}) {
    session.settings().set("gkeldrowanaccounts", listed);
    list({{fdealerno, "KELDROWAN"}});
    validatexdlr(session);
    EXPECT_EQ(session.table(rvdeini::table).rowCount(), rows) << listed;
  }
  const Table& accounts = session.table(rvdeini::table);
  EXPECT_FALSE(passwordsRequired(session.settings(), accounts, "KELDROWANX"));
  // An account that the list leaves out has no exemption, so passwords are required for it.
  EXPECT_TRUE(passwordsRequired(session.settings(), accounts, "KELDROWANTUT"));
}

TEST_F(DealerFixes, OnlyKnownDealersKeepExemptAddressesAndTheOwnComeFirst) {
  // DEMO2 is a sub-account of DEMO, and not DEMO itself.
  for (const auto& [number, street] :
       {std::pair{"CASH-1", "A"}, {"STRANGER", "B"}, {"demo", "C"}, {"cash-1", "D"}, {"DEMO2", "E"}}) {
    deliver("xxdelivfee", nodelivfee::table, {{nodelivfee::fdealerno, number}, {nodelivfee::faddr1, street}});
  }
  validatenodelivfee(session);
  std::vector<std::string> streets;
  for (const Row& address : session.table(nodelivfee::table).rows())
    streets.push_back(address[nodelivfee::faddr1]);
  // STRANGER's B and the lower-case cash-1's D are dropped, while demo counts as the own account
  // in any letter case. C and E move before A although they came later.
  EXPECT_THAT(streets, ElementsAre("C", "E", "A"));
  EXPECT_FALSE(session.data().has("xxdelivfee"));
}

TEST_F(DealerFixes, TheVorhandGroupShipsToTheInstallationsAddress) {
  dealer("CUSTOM").set(fshiptodlr, false);
  // The account outside the group goes first, as its pass must leave CUSTOM untouched for the
  // next. The codes differ only in the last digit, so a match by prefix would fail.
  for (const auto& [account, inGroup] : {std::pair{"VORH010", false}, {"VORH013", true}}) {
    becomeInstallationOf(account);
    Row own = dealers.append();
    own.set(fdealerno, account);
    own.set(fsaddr1, "1 GROUP WAY");
    fixvorhandshiptoaddresses(session);
    EXPECT_EQ(dealer("CUSTOM")[fsaddr1] == "1 GROUP WAY", inGroup);
    EXPECT_EQ(dealer("CUSTOM")[fshiptodlr], inGroup);
    EXPECT_FALSE(dealer(account)[fshiptodlr]);
  }
}

// The dealer group whose accounts take the installation's ship-to address is a list of account codes, and so
// a setting of the installation, preset to the six accounts of the group.
TEST_F(DealerFixes, TheShipToGroupIsAConfiguredListOfAccounts) {
  // DEMO gets into the group only through this setting, so the changed row shows that the setting
  // decides and not a fixed list.
  session.settings().set("gshiptogroupaccounts", "DEMO, VORH013");
  becomeInstallationOf("DEMO");
  dealer("DEMO").set(fsaddr1, "1 GROUP WAY");
  dealer("CUSTOM").set(fshiptodlr, false);
  fixvorhandshiptoaddresses(session);
  EXPECT_EQ(dealer("CUSTOM")[fsaddr1], "1 GROUP WAY");
  EXPECT_TRUE(dealer("CUSTOM")[fshiptodlr]);
}

}  // namespace
}  // namespace rvde
