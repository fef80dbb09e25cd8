/*
 * Exercises small helpers around orders, each on a workstation of its own where it needs data: the
 * owner of an order, waiting orders, contact text, invoice tax, the model filter, stock glass, the
 * customer kind and the import of a dealer's items. The tests share no state. Several change one
 * row step by step and ask again after each change, so the order of steps within a test matters.
 * Where a store may fail or an import runs, rows are read again before they are compared.
 */
#include <gtest/gtest.h>

#include "dealers/item_import.h"
#include "dealers/sub_account.h"
#include "orders/acknowledgement_fields.h"
#include "orders/invoice_refresh.h"
#include "orders/model_filter.h"
#include "orders/order_access.h"
#include "orders/order_owner.h"
#include "orders/waiting_orders.h"
#include "platform/os/files.h"
#include "ratings/stock_substitute.h"
#include "schema/dealer_lists.h"
#include "schema/glass_tables.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/kxitm.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/order_state.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The answer is the owner the order ought to have, in capitals, or empty when the order already
// has it. An override is found by the ship-to city and state, and "Fort-Elm." matches FORTELM
// because case and punctuation do not count.
TEST(OrderOwner, AnOverrideInForceComesBeforeTheDealersOwner) {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  order.dealer()->set(kxdlr::fowner, "Ines");
  order.header().set(fowner, "OTTO");
  order.header().set(fscity, "Fort-Elm.");
  order.header().set(fsstate, "ID");
  Table overrides = desk.session.open(ownover::table);
  Row store = overrides.append();
  store.set(ownover::fcity, "FORTELM");
  store.set(ownover::fstate, "ID");
  store.set(ownover::fowner, "Rae");

  const Date today = desk.clock.today();
  // Both end days belong to the period and an empty last day leaves it open. An empty first day
  // means the override is not in force, even if the last day is today.
  for (const auto& [first, last, owner] : {std::tuple{today, Date(), "RAE"},
                                           {today - 9, today, "RAE"},
                                           {today - 9, today - 1, "INES"},
                                           {today + 1, Date(), "INES"},
                                           {Date(), today, "INES"}}) {
    store.set(ownover::feffective, first);
    store.set(ownover::fterminate, last);
    EXPECT_EQ(checkforownerexception(order), owner) << first << " to " << last;
  }
  // The row still holds the last pair of dates, which is not in force, so the dealer's INES
  // applies and equals the order's own owner.
  order.header().set(fowner, "INES");
  EXPECT_EQ(checkforownerexception(order), "");
}

TEST(WaitingOrders, AreListedOldestFirstWithTheHoursSinceTheirAcknowledgement) {
  Workstation desk(sample::Kind::Plant);
  // 5580 seconds are 1.55 hours, listed as 1.6.
  desk.newOrder(OrderKind::WorkOrder).header().set(facktime, desk.clock.now() - 5580);
  // Without an acknowledgement time the hours show as 0, yet the order dated yesterday still comes
  // first.
  desk.newOrder(OrderKind::WorkOrder).header().set(forddate, desk.clock.today() - 1);
  Row screens = desk.newOrder(OrderKind::WorkOrder).header();
  screens.set(fpriority, 2);
  screens.set(fdspri, 9);
  const auto listed = [&](WaitingFor what) {
    const WaitingOrders list = listWaitingOrders(desk.tables(OrderKind::WorkOrder), what);
    std::string text;
    for (const Row& row : list.rows.rows(WaitingOrders::kOldestFirst)) {
      text += row[fwkorderno] + ":" + row[WaitingOrders::felapsed].text() + " ";
    }
    return text;
  };
  EXPECT_EQ(listed(WaitingFor::Production), "200001:0 200000:1.6 ");
  EXPECT_EQ(listed(WaitingFor::DeferredScreens), "200002:0 ");
}

TEST(Contacts, LoseTheirBlankLines) {
  // A line feed right after a carriage return belongs to that break. Blanks around a line go, and
  // no break is left at the end.
  EXPECT_EQ(removeblanklines(" a@x.example \r\r\n   \rb@x.example\r\n"), "a@x.example\rb@x.example");
  EXPECT_EQ(removeblanklines(" \r "), "");
  // Only a carriage return breaks a line; a line feed of its own stays inside it.
  EXPECT_EQ(removeblanklines("a@x.example\nb@x.example\r\n\r\nc"), "a@x.example\nb@x.example\rc");
  // A long line counts as lines of 1,024 characters, each trimmed.
  const std::string longLine = std::string(1023, 'a') + "  b";
  // The first 1,024 characters are the a's and one blank, which is trimmed; the second blank and
  // the b form the next line. The split thus adds a break that the text did not have.
  EXPECT_EQ(removeblanklines(longLine), std::string(1023, 'a') + "\rb");
}

TEST(Contacts, KeepALineThatHoldsMoreThanBlanks) {
  // Only blanks are trimmed, so a line of a tab is not an empty one.
  EXPECT_EQ(removeblanklines("a@x.example\r \t \r\rb@x.example"), "a@x.example\r\t\rb@x.example");
}

/// A refresh that cannot be stored is tried again and asked about, for the invoice as stored still bills the
/// old tax; one that goes through on a later attempt asks nothing.
TEST(InvoiceRefresh, IsTriedAgainAndAskedAboutWhenTheInvoicesCannotBeStored) {
  struct Case {
    FailingWrites::Fault fault;
    std::vector<std::string> asked;
    Decimal rate, tax;
  };
  for (const Case& given : {Case{FailingWrites::Fault::Hiccup, {}, Decimal(8.123), 81},
                            Case{FailingWrites::Fault::DiskFull, {"Post Live Data"}, 0, 0}}) {
    Workstation desk(sample::Kind::Plant);
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    desk.save(order);
    Row invoice = desk.session.table(kxinv::table).append();
    invoice.set(fwkorderno, order.number());
    invoice.set(kxinv::finvamttx, 1000);
    order.header().set(ftaxrate1, 8.123);
    // Only the full disk uses this answer, which declines a further try. After the hiccup it stays
    // in the queue.
    desk.prompts.answers = {Answer::No};
    {
      const FailingWrites failing({.file = "kxinv", .fault = given.fault});
      comcheckinvoicetaxamounts(order);
    }
    EXPECT_EQ(desk.prompts.titles(), given.asked);
    // Reads the row back once writes work again, so the checks see what was stored and not what
    // the refresh had set in memory.
    desk.session.table(kxinv::table).refresh(invoice);
    EXPECT_EQ(invoice[ftaxrate1], given.rate);
    EXPECT_EQ(invoice[kxinv::ftaxamt1], given.tax);
  }
}

TEST(ModelFilter, HidesThePlantsOwnModelsAndTheRestrictedLines) {
  Workstation desk;
  OpenOrder& quote = desk.newOrder();
  Table& models = desk.emptyTable(kxwin::table);
  for (const char* number : {"1121", "3121", "3121*MS", "3433", "4410", "am10"}) {
    Row model = models.append();
    model.set(kxwin::fmodelno, number);
    // "am10" falls into QARN3 with the others, so it is its number and not its line that hides it
    // in all three cases.
    model.set(kxwin::fline, number[0] == '1' ? "QARN1" : "QARN3");
  }
  // The filter is set anew after each change of the dealer's restrictions, since the list of
  // models follows the filter last set.
  const auto availableUnder = [&](std::string_view restrictions) {
    quote.dealer()->set(kxdlr::fprodrestr, restrictions);
    setproductfilter(quote);
    std::string numbers;
    for (const Row& model : availableModels(quote)) numbers += model[kxwin::fmodelno] + " ";
    return numbers;
  };
  EXPECT_EQ(availableUnder(""), "1121 3121 ");
  // A restriction names a whole line, so QARN hides neither QARN1 nor QARN3. It does bring back
  // 3433, which is hidden as long as the dealer has no restriction at all.
  EXPECT_EQ(availableUnder("QARN"), "1121 3121 3433 ");
  EXPECT_EQ(availableUnder("qarn1,qarn5"), "3121 3433 ");
  EXPECT_EQ(quote.state().gprodrestr, "QARN1,QARN5");
  EXPECT_FALSE(availableModel(quote, "1121"));
}

TEST(StockSubstitute, GivesTheGlassOfThePartItselfAndOnlyForAStockLite) {
  Workstation desk;
  Row line = desk.addLine(desk.newOrder());
  // Only the fixed lite is marked as stock. Both lites name the same part, so the empty answer for
  // the vent comes from the missing mark.
  line.set(fstkgl1, true);
  line.set(figusub1, "IG77");
  line.set(figusub2, "IG77");
  Table& stock = desk.emptyTable(ztstkglass::table);
  for (const auto& [glass, isSubstitute] : {std::pair{"OB", true}, {"CL", false}}) {
    Row row = stock.append();
    row.set(ztstkglass::fpartno, "IG77");
    row.set(ztstkglass::fglassty, glass);
    row.set(ztstkglass::fglstr, "31");
    row.set(ztstkglass::figusub, isSubstitute);
  }
  EXPECT_EQ(comcheckigusub(desk.session, line, Lite::Fixed).glassType, "") << "not in the parts master";

  desk.session.table(kxitm::table).append().set(kxitm::faltcode, "IG77");
  const StockGlazing glazing = comcheckigusub(desk.session, line, Lite::Fixed);
  // The row marked as a substitute is passed over although it comes first, and the strength of 31
  // is given as 30.
  EXPECT_EQ(glazing.glassType + glazing.strength, "CL30");
  EXPECT_EQ(comcheckigusub(desk.session, line, Lite::Vent).glassType, "");
}

TEST(CustomerKind, IsThatOfTheFirstDealerBeginningWithTheNumberActiveOrNot) {
  Workstation desk;
  Row own = activeDealer(desk.session, "DEMO").value();
  own.set(kxdlr::fwpsubacct, "Y1");
  own.set(kxdlr::factive, false);
  EXPECT_EQ(comsetcustomerccode(desk.session, "DEMO"), "Y1");
  EXPECT_EQ(comsetcustomerccode(desk.session, "DEM"), "Y1");
  EXPECT_EQ(comsetcustomerccode(desk.session, "NOSUCH"), "");
  // Every number begins with an empty text, so a blank number has to be answered before the search
  // or it would find some dealer.
  EXPECT_EQ(comsetcustomerccode(desk.session, "  "), "");
}

TEST(ItemImport, ReplacesOnlyTheAccountsItemsAndUndoublesQuotesOnce) {
  Workstation desk;
  Table items = desk.session.open(dealeritems::table);
  Row foreign = items.append();
  foreign.set(dealeritems::facctname, "OTHER");
  foreign.set(dealeritems::fdesc, R"(2"" trim)");
  const auto ownItems = [&] {
    return items.rows()
        .where([](const Row& item) { return item[dealeritems::facctname] == "DEMO"; })
        .toVector();
  };
  const size_t before = ownItems().size();
  const std::filesystem::path file = desk.files().root() / "items.csv";
  // The file does not exist yet. The import must fail before it removes anything, or the account
  // would be left without items.
  EXPECT_THROW(importDealerItemFile(desk.session, file, ExistingItems::Remove), FileError);
  EXPECT_EQ(ownItems().size(), before);

  const std::string lines =
      "Labor,l1,\"Sill, 4\"\" or \"\"\"\"\",12.5\r\nLABOR,\"L\"\"2\",6\" stop,3\r\n\r\n";
  writeFile(file, lines);
  importDealerItemFile(desk.session, file, ExistingItems::Remove);
  // The import writes a heading line into the file itself and leaves the lines below it as they
  // were.
  EXPECT_EQ(readFile(file), "FCATEGORY,FCODE,FDESC,FPRICE\r" + lines);
  ASSERT_EQ(ownItems().size(), 2);
  EXPECT_EQ(ownItems()[0][dealeritems::fcode], "l1");
  EXPECT_EQ(ownItems()[0][dealeritems::fdesc], R"(Sill, 4" or "")");
  EXPECT_EQ(ownItems()[0][dealeritems::fprice], 12.5);
  EXPECT_EQ(ownItems()[1][dealeritems::fcode], R"(L""2)") << "only the description loses its doubled quotes";
  EXPECT_EQ(ownItems()[1][dealeritems::fprice], 3);

  importDealerItemFile(desk.session, file, ExistingItems::Keep);
  // Two kept items and two new ones: the heading now in the file is not taken for an item.
  EXPECT_EQ(ownItems().size(), 4);
  items.refresh(foreign);
  // Another account's doubled quotes must survive, so the clean-up may touch only the items of the
  // importing account.
  EXPECT_EQ(foreign[dealeritems::fdesc], R"(2"" trim)");
}

}  // namespace
}  // namespace rvde
