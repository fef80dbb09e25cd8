/*
 * Starts quotes and work orders and checks the header values they take from the dealer, the login
 * account and the settings. startNewOrder gives the header its number, and for a dealer's login
 * its dealer too; otherwise comnewwom brings in a dealer's terms, and may be called again with
 * another dealer. The tests change dealer rows or settings between calls, so the order of those
 * changes decides which rule each check sees.
 */
#include "orders/new_order.h"

#include <gtest/gtest.h>

#include "orders/order_access.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/settings.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The row is the table's own, so changes to it show in later lookups; tests that want a private
// dealer take a copy(). An inactive or unknown number has no value here and ends the test.
Row dealerOf(Workstation& desk, std::string_view number) {
  return activeDealer(desk.session, number).value();
}

// Each call starts an order of its own, so headers from several calls can be held and compared.
Row headerFor(Workstation& desk, OrderKind kind, const Row& dealer) {
  const OpenOrder order = startNewOrder(desk.tables(kind));
  comnewwom(order, dealer);
  return order.header();
}

TEST(NewOrder, ADealersOrderHasItsNumberTwiceAndTheDealersDefaults) {
  Workstation desk;
  desk.logIn("DEMO", "DEALER");
  const OpenOrder quote = startNewOrder(desk.tables(OrderKind::Quote));
  const Row& header = quote.header();
  EXPECT_EQ(header[fwkorderno], "1000");
  EXPECT_EQ(header[fdlorderno], "1000");
  EXPECT_EQ(header[fdealerno], "DEMO");
  EXPECT_EQ(header[forddate], Date(2026, 3, 10));
  EXPECT_EQ(header[fpriority], 2);
  EXPECT_EQ(header[fdistrib], "SND");
  EXPECT_EQ(header[ftaxrate1], 6.5);
  EXPECT_EQ(header[ftevko4dis], 40);
  EXPECT_TRUE(header.isAppended());
  EXPECT_TRUE(quote.state().geditmode);

  // The same dealer gets 50 on a work order where the quote above got 40.
  EXPECT_EQ(startNewOrder(desk.tables(OrderKind::WorkOrder)).header()[ftevko4dis], 50);
}

TEST(NewOrder, AnyoneElsesHasNoDealerYet) {
  Workstation desk;
  const OpenOrder quote = startNewOrder(desk.tables());
  EXPECT_EQ(quote.number(), "1000");
  EXPECT_EQ(quote.dealerNumber(), "");
  EXPECT_EQ(quote.header()[fdlorderno], "");
  EXPECT_EQ(quote.header()[fversion], "1.5.150");
}

TEST(NewOrder, APlantQueuesItAndHoldsACashAccountsUntilItIsPaid) {
  Workstation desk(sample::Kind::Plant);
  Row dealer = dealerOf(desk, "DEMO").copy();
  const Row ordinary = headerFor(desk, OrderKind::WorkOrder, dealer);
  EXPECT_EQ(ordinary[fpriority], 999);
  EXPECT_TRUE(contains(ordinary[ftranlog], "**** New Order Created - Initial Order Date is 03/10/2026"));
  EXPECT_EQ(headerFor(desk, OrderKind::Quote, dealer)[ftranlog], "");

  // These values turn the dealer into a cash account: the priority becomes 555 instead of 999, and
  // the blank terms are filled in.
  dealer.set(kxdlr::fwpsubacct, "N1");
  dealer.set(kxdlr::fterms, "");
  dealer.set(kxdlr::fdistrib, "MTN");
  const Row cash = headerFor(desk, OrderKind::WorkOrder, dealer);
  EXPECT_EQ(cash[fpriority], 555);
  EXPECT_EQ(cash[fterms], "CASH IN ADVANCE");
  EXPECT_EQ(cash[fdistrib], "") << "that route is suspended";
}

TEST(NewOrder, AWorkOrderForACustomerIsBoughtAtTheLoginAccountsDiscountsWithoutAFloor) {
  Workstation desk;
  // The login account's row is changed in place because the code under test looks it up itself,
  // while the customer is a copy that is handed over.
  Row own = dealerOf(desk, "DEMO");
  own.set(kxdlr::fqarn68who, -5);
  Row customer = dealerOf(desk, "EXEMPT").copy();
  customer.set(kxdlr::fqarn68who, -7);
  customer.set(kxdlr::ftevko4who, 0);
  customer.set(kxdlr::ftevko4dis, 12);

  const Row resold = headerFor(desk, OrderKind::WorkOrder, customer);
  EXPECT_EQ(resold[ftevko4dis], 50);
  EXPECT_EQ(resold[fqarn68dis], -5);
  // The account is sought as the first active number that begins with it, and DEMO2 begins with DEMO.
  own.set(kxdlr::factive, false);
  dealerOf(desk, "DEMO2").set(kxdlr::factive, false);
  EXPECT_EQ(headerFor(desk, OrderKind::WorkOrder, customer)[ftevko4dis], 12)
      << "an inactive login account lends no discounts: the customer's own stand";
  // DEMO is made active again so that the blank login name is the only thing left that can
  // withhold its discounts.
  own.set(kxdlr::factive, true);
  desk.session.login().gaccountname = "";
  EXPECT_EQ(headerFor(desk, OrderKind::WorkOrder, customer)[ftevko4dis], 12)
      << "without a login account no other dealer lends its discounts";
  // The login account is back, so the check below turns on the sub-account kind alone.
  desk.session.login().gaccountname = "DEMO";

  customer.set(kxdlr::fwpsubacct, "Y");
  const Row direct = headerFor(desk, OrderKind::WorkOrder, customer);
  EXPECT_EQ(direct[ftevko4dis], 12);
  // The customer's own -7 is raised to 0, whereas the login account's -5 above was taken as it
  // stood.
  EXPECT_EQ(direct[fqarn68dis], 0);
}

TEST(NewOrder, ASecondDealerReplacesTheTermsButNotTheAddress) {
  Workstation desk;
  const OpenOrder quote = startNewOrder(desk.tables());
  comnewwom(quote, dealerOf(desk, "DEMO"));
  // An address typed in before the second dealer is chosen must survive it.
  quote.header().set(fsaddr1, "1 Job Site Lane");
  Row exempt = dealerOf(desk, "EXEMPT").copy();
  exempt.set(kxdlr::ftaxrate1, 4);
  comnewwom(quote, exempt);
  EXPECT_EQ(quote.header()[fsaddr1], "1 Job Site Lane");
  // The row's rate is 4, yet the quote shows 0 until the dealer is listed in the setting below.
  EXPECT_EQ(quote.header()[ftaxrate1], 0);

  desk.session.settings().set("gquotetaxdealers", "EXEMPT");
  comnewwom(quote, exempt);
  EXPECT_EQ(quote.header()[ftaxrate1], 4);
}

// A quote carries an exempt dealer's rates only when the dealer is one of the listed accounts, whole.
TEST(NewOrder, AQuoteOfAnExemptDealerCarriesItsRatesOnlyWhenItIsAListedAccount) {
  Workstation desk;
  const OpenOrder quote = startNewOrder(desk.tables());
  Row exempt = dealerOf(desk, "EXEMPT").copy();
  exempt.set(kxdlr::ftaxexempt, true);
  exempt.set(kxdlr::ftaxrate1, 4);
  // EXEM is only a part of EXEMPT, and EXEMPTS only contains it, so both give 0; the whole number
  // in the last list gives 4. The first entry spells out std::pair because the type of the others
  // is taken from it.
  for (const auto& [listed, rate] :
       {std::pair{"EXEM", 0}, {"DEMO, EXEM", 0}, {"EXEMPTS", 0}, {"DEMO, EXEMPT", 4}}) {
    SCOPED_TRACE(listed);
    desk.session.settings().set("gquotetaxdealers", listed);
    comnewwom(quote, exempt);
    EXPECT_EQ(quote.header()[ftaxrate1], rate);
  }
}

}  // namespace
}  // namespace rvde
