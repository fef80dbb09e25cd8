/*
 * Copies a saved quote in two ways, into a work order with comconvertquote and into another quote
 * with comreplica, and compares the copy with its source. Conversion starts a dated, numbered
 * order and, unless an exception applies, prices it afresh; replication keeps prices, date and log
 * but drops the marks of an earlier conversion. Both must give the copied lines new serials and
 * tie the sub-units to them. Both store all or nothing, which the tests check by making single
 * tables fail and counting the stored rows.
 */
#include <gtest/gtest.h>

#include "orders/order_access.h"
#include "orders/quote_conversion.h"
#include "orders/quote_replication.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A slider at a stale price, a line of two units, labour and a part.
OpenOrder& savedQuote(Workstation& desk, std::string_view dealer = "DEMO") {
  // The values are chosen to show whether they were kept: a retail price of 1 can hardly come from
  // pricing, and the discount of 33 and the add-on of 25 differ from what DEMO's terms give. The
  // two units differ in width, 36 and 35.5, so that their order can be checked.
  OpenOrder& quote = desk.newOrder(OrderKind::Quote, dealer);
  quote.header().set(feshpdate, Date(2026, 4, 1));
  quote.header().set(forddate, Date(2026, 1, 5));
  quote.header().set(ftranlog, "Quoted.\r");
  Row slider = desk.addLine(quote);
  slider.set(fretail, 1);
  slider.set(fdiscount, 33);
  slider.set(fnetaddon, 25);
  Row mulled = desk.addLine(quote, {"3421T", 72, 48});
  desk.addUnit(quote, mulled, {"3121", 36, 48});
  desk.addUnit(quote, mulled, {"3121", 35.5, 48});
  desk.addAccessory(quote, "LABOR", 100);
  desk.addAccessory(quote, "HANDLE", 10);
  desk.save(quote);
  return quote;
}

// The rows of all the order's tables are added up through a second workstation, so a leftover in
// any one of them changes the count.
int storedRows(Workstation& desk, OrderKind kind) {
  Workstation other = desk.another();
  int count = 0;
  for (const Table* table : other.tables(kind).openTables()) count += table->rows().count();
  return count;
}

void expectRelinkedUnits(const OpenOrder& copy, const OpenOrder& source) {
  // The mulled line was added last in savedQuote, so the last line is the one with units.
  const Row line = *copy.lines().last();
  const std::vector<Row> units = copy.unitsOf(line).toVector();
  EXPECT_NE(line[fserialno], (*source.lines().last())[fserialno]);
  // The size is asserted before units[0] and units[1] are read; a failure here returns only from
  // this helper.
  ASSERT_EQ(units.size(), 2);
  EXPECT_EQ(units[1][fhormfsize], 35.5);
  EXPECT_EQ(units[1][fwkorderno], copy.number());
  EXPECT_NE(units[0][fserialno], units[1][fserialno]);
  // The source must still have both units: they are copied, not moved.
  EXPECT_EQ(source.unitsOf(*source.lines().last()).count(), 2);
}

TEST(QuoteConversion, MakesARepricedWorkOrderAndLinksTheTwo) {
  Workstation desk;
  const OpenOrder& quote = savedQuote(desk);
  ASSERT_EQ(comconvertquote(quote), "200000");

  const OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, "200000");
  const Row& header = order.header();
  EXPECT_EQ(header[fdlorderno], "1000");
  EXPECT_EQ(header[fedtstatus], "FROM QUOTE 1000");
  EXPECT_EQ(header[fedtstamp], "260310-0930-00");
  // The quote's log is carried over and the conversion adds its own line after it.
  EXPECT_EQ(header[ftranlog], "Quoted.\r03/10/2026 09:30:00 AM    ADMIN       Converted from Quote 1000\r");
  EXPECT_EQ(header[forddate], Date(2026, 3, 10));
  EXPECT_TRUE(header[feshpdate].isBlank());
  EXPECT_EQ(header[ftevko4dis], 50);
  EXPECT_EQ(header[ftaxrate1], 0) << "a dealer's order for itself";

  const Row slider = *order.lines().first();
  EXPECT_EQ(slider[fserialno], "10000");
  // The stale price of 1 has been replaced, the discount has gone from 33 to 50 and the add-on
  // from 25 to 0.
  EXPECT_GT(slider[fretail], 1);
  EXPECT_EQ(slider[fdiscount], 50);
  EXPECT_EQ(slider[fnetaddon], 0);
  expectRelinkedUnits(order, quote);
  // Of the two accessories only the part comes along; the labour stays with the quote.
  ASSERT_EQ(order.accessories().count(), 1);
  EXPECT_EQ((*order.accessories().first())[fpartno], "HANDLE");

  // The link runs both ways: the order names the quote in its fedtstatus, and the quote names the
  // order in the same field, already stored.
  EXPECT_EQ(quote.header()[fedtstatus], "TO W/O 200000");
  EXPECT_FALSE(quote.header().isPending());
}

// The quote is still the document in hand while its lines are repriced, so a dealer's work order takes the
// header's series discount here, which keeps the quote's where the dealer has none of its own.
TEST(QuoteConversion, ADealersConvertedLinesTakeTheHeadersSeriesDiscount) {
  Workstation desk;
  Row dealer = *activeDealer(desk.session, "DEMO");
  // Both discounts are zeroed so that the dealer offers none of its own and the quote's 45 has to
  // stand.
  dealer.set(kxdlr::ftevko4dis, 0);
  dealer.set(kxdlr::ftevko4who, 0);
  OpenOrder& quote = savedQuote(desk);
  quote.header().set(ftevko4dis, 45);
  desk.save(quote);

  const OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, comconvertquote(quote));
  EXPECT_EQ(order.header()[ftevko4dis], 45);
  EXPECT_EQ((*order.lines().first())[fdiscount], 45);
}

TEST(QuoteConversion, AsksBeforeASecondOne) {
  Workstation desk;
  const OpenOrder& quote = savedQuote(desk);
  ASSERT_EQ(comconvertquote(quote), "200000");
  // The first conversion asked nothing, so these two answers serve the second and third calls.
  desk.prompts.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(comconvertquote(quote), "");
  EXPECT_TRUE(contains(quote.header()[ftranlog], "Previuosly converted - declined"));
  // The declined attempt used up no number: the next order is 200001, directly after 200000.
  EXPECT_EQ(comconvertquote(quote), "200001");
  EXPECT_EQ(quote.header()[frefno], "200001");
  EXPECT_EQ(desk.prompts.titles(), std::vector<std::string>(2, " Prior Conversion!"));
}

TEST(QuoteConversion, ACustomersQuoteIsOrderedByTheDealerUnlessItIsASubAccount) {
  // With kind C the order goes to the login account DEMO at its 50; with kind y, here in lower
  // case, EXEMPT buys for itself at its own 21.
  for (const auto& [kind, buyer, discount] : {std::tuple{"C", "DEMO", 50}, {"y", "EXEMPT", 21}}) {
    Workstation desk;
    Row customer = *activeDealer(desk.session, "EXEMPT");
    customer.set(kxdlr::fwpsubacct, kind);
    customer.set(kxdlr::ftevko4who, 21);
    const Row header =
        desk.openOrder(OrderKind::WorkOrder, comconvertquote(savedQuote(desk, "EXEMPT"))).header();
    EXPECT_EQ(header[fdealerno], buyer);
    EXPECT_EQ(header[ftevko4dis], discount);
    EXPECT_EQ(header[ftaxrate1], 6.5);
  }
}

// DEMO orders for its sub-account at its own discounts, and the order stays the sub-account's: DEMO2 begins
// with DEMO.
TEST(QuoteConversion, ASubAccountsQuoteStaysItsOwnWhenItsDealerConvertsIt) {
  Workstation desk;
  Row subAccount = *activeDealer(desk.session, "DEMO2");
  // With kind C the previous test hands the order to DEMO; here the number begins with DEMO, so
  // the dealer stays DEMO2 and only the discount of 50, not 21, comes from DEMO.
  subAccount.set(kxdlr::fwpsubacct, "C");
  subAccount.set(kxdlr::ftevko4who, 21);
  const Row header =
      desk.openOrder(OrderKind::WorkOrder, comconvertquote(savedQuote(desk, "DEMO2"))).header();
  EXPECT_EQ(header[fdealerno], "DEMO2");
  EXPECT_EQ(header[ftevko4dis], 50);
}

TEST(QuoteConversion, AnOutsideSaleAtAPlantKeepsItsTermsAndItsCharges) {
  Workstation desk(sample::Kind::Plant);
  const OpenOrder& quote = savedQuote(desk, "CASH-1");
  // The flag sits in the order's state and not in its header, so it must be set on the very object
  // that is converted.
  quote.state().goutsidesalesorder = true;
  const OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, comconvertquote(quote));
  EXPECT_EQ(order.header()[fpriority], 555);
  EXPECT_EQ(order.header()[ftevko4dis], quote.header()[ftevko4dis]);
  // The quoted 33 arrives in fdiscadj, and the labour that an ordinary conversion drops is kept,
  // which makes two accessories.
  EXPECT_EQ((*order.lines().first())[fdiscadj], 33);
  EXPECT_EQ((*order.lines().first())[fnetaddon], 25);
  EXPECT_EQ(order.accessories().count(), 2);
}

// The maker's own accounts keep what they quoted only as their numbers are listed, in capitals: a dealer
// "ashmedow" is not within "QMT WIND, ASHMEDOW, ASHMEDOW2", and its work order takes its dealer's terms.
TEST(QuoteConversion, AtAPlantOnlyTheMakersAccountsInCapitalsKeepTheirQuotedTerms) {
  for (const auto& [dealer, keeps] : {std::pair{"ASHMEDOW", true}, {"ashmedow", false}}) {
    SCOPED_TRACE(dealer);
    Workstation desk(sample::Kind::Plant);
    Table& dealers = desk.session.table(kxdlr::table);
    // DEMO's row is copied under the new number, so both accounts have the same terms and differ
    // only in how the number is written.
    Row own = dealers.find(kxdlr::FDEALERNO, "DEMO")->copy();
    own.set(kxdlr::fdealerno, dealer);
    dealers.append(own);
    OpenOrder& quote = savedQuote(desk, dealer);
    quote.header().set(ftevko4dis, 45);
    Row slider = *quote.lines().first();
    slider.set(fupchgamt, 30);
    desk.save(quote);

    const OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, comconvertquote(quote));
    // The quote's 45 stands for the listed account, and the dealer's 50 replaces it for the other.
    // On the line, 33, 30 and 25 are kept or become 50, 0 and 0 in the same way.
    EXPECT_EQ(order.header()[ftevko4dis], keeps ? 45 : 50);
    const Row line = *order.lines().first();
    EXPECT_EQ(line[fdiscount], keeps ? 33 : 50);
    EXPECT_EQ(line[fupchgamt], keeps ? 30 : 0);
    EXPECT_EQ(line[fnetaddon], keeps ? 25 : 0);
  }
}

TEST(QuoteConversion, AtAPlantAQuoteUnderItsPriceLockKeepsItsPrices) {
  for (const bool locked : {true, false}) {
    Workstation desk(sample::Kind::Plant);
    OpenOrder& quote = savedQuote(desk);
    quote.header().set(fackreq, locked);
    desk.save(quote);
    const OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, comconvertquote(quote));
    // The comparison works both ways: under the lock the price must still be 1, and without it the
    // price must have changed.
    EXPECT_EQ((*order.lines().first())[fretail] == 1, locked);
  }
}

TEST(QuoteConversion, ThatCannotBeStoredLeavesNoWorkOrderAndTheQuoteAsItWas) {
  for (const char* table : {"kxwot", "kxwac", "kxwom", "kxqtm"}) {
    SCOPED_TRACE(table);
    Workstation desk;
    const OpenOrder& quote = savedQuote(desk);
    // The quote is marked as converted before, with 555 as its order, so that the failure has an
    // earlier value to restore; a blank frefno afterwards would be wrong. These marks also bring
    // up the question that the first answer, Yes, accepts.
    quote.header().set(ftransqte, true);
    quote.header().set(frefno, "555");
    desk.save(quote);
    desk.prompts.answers = {Answer::Yes, Answer::No};
    {
      const FailingWrites failing({.file = table});
      EXPECT_EQ(comconvertquote(quote), "");
    }
    // No row may be left in any work order table, whichever of the four refused its write.
    EXPECT_EQ(storedRows(desk, OrderKind::WorkOrder), 0);
    EXPECT_EQ(quote.header()[frefno], "555");
    EXPECT_EQ(quote.header()[fedtstatus], "");
  }
}

class QuoteReplication : public testing::Test {
 protected:
  // Adds a header with nothing but a number, and relies on the save of quote to store it too.
  void addQuote(std::string_view number) {
    desk.tables().headers().append().set(fwkorderno, number);
    desk.save(quote);
  }

  // Returns the new number, or an empty text when no replica was made, whether it was declined,
  // refused or could not be stored.
  std::string replicate(Answer answer = Answer::Yes, ReplicaNumber numbering = ReplicaNumber::LetterSuffix) {
    desk.prompts.answers = {answer};
    const std::optional<Row> replica = comreplica(desk.tables(), quote.header(), numbering);
    return replica ? (*replica)[fwkorderno] : "";
  }

  // desk must be declared before quote, which is built in it.
  Workstation desk;
  const OpenOrder& quote = savedQuote(desk);
};

TEST_F(QuoteReplication, KeepsPricesDateAndLogButNotTheConversion) {
  // The quote is converted first, so that there are conversion marks which the replica could
  // wrongly inherit.
  ASSERT_NE(comconvertquote(quote), "");
  ASSERT_EQ(replicate(), "1000-A");

  Workstation other = desk.another();
  const OpenOrder& replica = other.openOrder(OrderKind::Quote, "1000-A");
  EXPECT_EQ(replica.header()[forddate], Date(2026, 1, 5));
  EXPECT_EQ(replica.header()[ftranlog], "Quoted.\r");
  EXPECT_FALSE(replica.header()[ftransqte]);
  EXPECT_EQ(replica.header()[fedtstatus] + replica.header()[frefno], "");
  EXPECT_EQ((*replica.lines().first())[fretail], 1);
  // Unlike a conversion, a replica keeps the labour as well.
  EXPECT_EQ(replica.accessories().count(), 2);
  expectRelinkedUnits(replica, quote);
}

TEST_F(QuoteReplication, NumbersRunThroughTheFamilyOrComeFromTheCounter) {
  // This number begins with 1000 but belongs to another family, so its Q must not affect the
  // letters given to 1000.
  addQuote("10005-Q");
  addQuote("1000-Y");
  EXPECT_EQ(replicate(), "1000-Z");
  // After Z the suffix grows by a letter: Y, Z, ZA, ZB.
  EXPECT_EQ(replicate(), "1000-ZA");
  EXPECT_EQ(replicate(), "1000-ZB");
  // The five are 1000, 1000-Y, 1000-Z, 1000-ZA and 1000-ZB, the quote asked about included. A
  // quote without relatives gives an empty list, not a list of itself.
  EXPECT_EQ(quoteFamily(desk.tables(), "1000-Z").size(), 5);
  EXPECT_TRUE(quoteFamily(desk.tables(), "10005-Q").empty());

  // The question already names the next number, so declining uses up 1001, and the next replica is
  // 1002.
  EXPECT_EQ(replicate(Answer::No, ReplicaNumber::NextQuoteNumber), "");
  EXPECT_EQ(replicate(Answer::Yes, ReplicaNumber::NextQuoteNumber), "1002");
}

TEST_F(QuoteReplication, AsksWithTheNumberItWillGiveAndWhatBecomesOfTheFamily) {
  struct Case {
    ReplicaNumber numbering;
    const char* text;
  };
  const Case cases[] = {
      {ReplicaNumber::LetterSuffix,
       "The replicated Quote will be assigned Quote # 1000-A\r\r"
       "The new replicated quote will be associated with the original Quote Number by using the same base "
       "Quote Number followed by a unique Alpha identifier.\r\r"
       "Do you want to continue with Quote Replication?\r"},
      {ReplicaNumber::NextQuoteNumber,
       "The replicated Quote will be assigned Quote # 1001\r\r"
       "The new replicated quote will lose its association with the original Quote number. It is being "
       "assigned the next available, new, Quote Number assigned by the system.\r\r"
       "Do you want to Replicate this Quote?\r"},
  };
  // The letter case runs first and leaves the counter alone, so the second case can expect 1001.
  for (const Case& entry : cases) {
    EXPECT_EQ(replicate(Answer::No, entry.numbering), "");
    ASSERT_FALSE(desk.prompts.messages.empty());
    const Message& asked = desk.prompts.messages.back();
    EXPECT_EQ(asked.title, "Replicate Quote");
    EXPECT_EQ(asked.text, entry.text);
    EXPECT_EQ(asked.icon, Icon::Question);
    EXPECT_EQ(asked.preset, Answer::No);
  }
}

TEST_F(QuoteReplication, RefusesANumberThatIsTakenOrTooLong) {
  // The counter stands at 1001 after the first quote, so occupying that number makes the next one
  // it gives collide.
  addQuote("1001");
  EXPECT_EQ(replicate(Answer::Yes, ReplicaNumber::NextQuoteNumber), "");
  EXPECT_TRUE(contains(desk.prompts.messages.back().text, "already in use"));

  // The suffix after ZZZZZ is ZZZZZA, which makes a number of 11 characters where the longest here
  // has 10; the replica is refused rather than cut short.
  addQuote("1000-ZZZZZ");
  EXPECT_EQ(replicate(), "");
  EXPECT_TRUE(contains(desk.prompts.messages.back().text, "1000-ZZZZZA would be longer"));
  // A refusal must leave no half-made rows behind that a later save would store.
  for (const Table* table : desk.tables().openTables()) EXPECT_FALSE(table->hasPendingChanges());
}

TEST_F(QuoteReplication, ThatCannotBeStoredLeavesNothingBehind) {
  const int before = storedRows(desk, OrderKind::Quote);
  {
    const FailingWrites failing({.file = "kxqac"});
    EXPECT_EQ(replicate(), "");
  }
  // The stored count shows that nothing reached the disk, and the loop below shows that nothing is
  // waiting in memory either.
  EXPECT_EQ(storedRows(desk, OrderKind::Quote), before);
  for (const Table* table : desk.tables().openTables()) EXPECT_FALSE(table->hasPendingChanges());
}

}  // namespace
}  // namespace rvde
