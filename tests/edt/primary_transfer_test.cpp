/*
 * Checks the copying of orders from a local database into a second, primary one, which here is a
 * folder copied from the local data. comimporttomain submits one open order and returns its new
 * number, or an empty string when nothing was submitted, while comdirecttransfer copies a list of
 * order numbers. The primary gives a copy its own numbers, so the tests find copies through
 * fdlorderno, which holds the local number. Both databases start out alike, so a test first
 * changes something in the primary when it must tell which side a value came from.
 */
#include "edt/primary_transfer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "edt/order_sending.h"
#include "platform/base/text.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/installation.h"
#include "session/order_tables.h"
#include "session/workstation_identity.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

/// A portable computer that works on its own database, with the main one on the server.
struct PrimaryTransferTest : ::testing::Test {
  Workstation desk;
  fs::path primaryFolder = desk.files().root() / "SERVER" / "DATA";
  // A placeholder with some layout, because the real line exists only once makeOrder has run.
  Row mulled{Layout{fserialno}};
  // Has to stay the last member: its initializer calls makeOrder, which uses desk, primaryFolder
  // and mulled.
  OpenOrder& order = makeOrder();

  OpenOrder& makeOrder() {
    fs::create_directories(primaryFolder.parent_path());
    // Copied before the order is made, so the primary starts without it.
    fs::copy(desk.files().dataDirectory(), primaryFolder, fs::copy_options::recursive);
    Installation& installation = desk.session.installation();
    // The folder is set both in the running installation and, below, in the stored configuration,
    // so the two agree.
    installation.gsysdatadir = primaryFolder;
    Table configuration = Table::open(installation.guserkes);
    Row row = *configuration.rows().first();
    // EXPECT and not ASSERT, since a fatal GoogleTest assertion can stand only in a function that
    // returns void.
    EXPECT_TRUE(storePath(installation, row, userkes::fdatadir, primaryFolder));

    OpenOrder& made = desk.newOrder(OrderKind::WorkOrder);
    mulled = desk.addLine(made, {"3421T", 72, 48});
    desk.addUnit(made, mulled, {"3121", 36, 48});
    desk.addUnit(made, mulled, {"3121", 36, 48});
    desk.addLine(made);
    desk.addAccessory(made, "LABOR", 100);
    desk.save(made);
    return made;
  }

  OrderTables primary(OrderKind kind = OrderKind::WorkOrder) {
    return OrderTables::openIn(desk.session, kind, primaryFolder);
  }

  std::vector<Row> copiesOf(const OrderTables& tables, std::string_view number) const {
    std::vector<Row> copies;
    // The index is searched with a key padded to the full width of the field. Several copies may
    // share the number, and the tests count on the earlier one standing first.
    for (const Row& header : tables.headers().rowsWith(kxwom::FDLORDERNO, fdlorderno.padded(number))) {
      copies.push_back(header);
    }
    return copies;
  }

  // Changes the dealer in the primary only, so terms found in a copy can have come from nowhere
  // else. The primary must still have the dealer's row.
  void setPrimaryDealer(std::string_view route) {
    Table dealers = Table::open(primaryFolder / "kxdlr");
    Row dealer = *dealers.find(kxdlr::FDEALERNO, order.header()[fdealerno]);
    dealer.set(kxdlr::fdistrib, route);
    dealer.set(kxdlr::fdistseq, "12");
    dealer.set(kxdlr::fterms, "NET 30");
  }
};

TEST_F(PrimaryTransferTest, ASubmittedOrderIsCopiedWithThePrimarysNumbersAndTerms) {
  setPrimaryDealer("RT1");
  // Kept to compare with afterwards, as the submission changes the header itself.
  const Row before = order.header().copy();
  // The server's counters have moved on since the local database was copied.
  static_cast<void>(primary().comwono());
  static_cast<void>(primary().comnewserialno());
  const std::string number = comimporttomain(order);
  ASSERT_FALSE(number.empty());
  // The two draws above give this check its force: with equal counters, both databases could hand
  // out the same number.
  EXPECT_NE(trim(number), order.number());

  const OrderTables tables = primary();
  const Row copy = *tables.header(number);
  EXPECT_EQ(trim(copy[fdlorderno]), order.number());
  EXPECT_EQ(copy[fdistrib], "RT1");
  EXPECT_EQ(copy[fdistseq], "12");
  EXPECT_EQ(copy[fterms], "NET 30");
  // The local order ends up marked and its copy does not, so the copy does not look like one
  // waiting to be sent.
  EXPECT_FALSE(copy[fedt]);
  EXPECT_EQ(copy[fedtstatus], "IMPORTED FROM LOCAL DB");
  EXPECT_EQ(copy[fedtstamp], "260310-0930-00");
  // The copy is dated on the day of submission, while the local order keeps its own date, as
  // checked further down.
  EXPECT_EQ(copy[forddate], Date(2026, 3, 10));

  const Rows lines = tables.linesOf(copy);
  ASSERT_EQ(lines.count(), 2);
  // The line has a new serial, so its sub-units can be found below only if they were moved to that
  // serial as well.
  EXPECT_NE((*lines.first())[fserialno], mulled[fserialno]);
  EXPECT_EQ(tables.unitsOf(*lines.first()).count(), 2);
  EXPECT_EQ(tables.accessoriesOf(copy).count(), 1);

  // The local order keeps all but its EDT state, which is stored.
  const Row local =
      *desk.tables(OrderKind::WorkOrder).headers().find(kxwom::FWKORDERNO, order.header()[fwkorderno]);
  EXPECT_FALSE(local.isPending());
  EXPECT_TRUE(local[fedt]);
  EXPECT_EQ(local[fedtstatus], "EXPORTED TO PRIMARY DB");
  EXPECT_EQ(local[fedtstamp], "260310-0930-00");
  EXPECT_EQ(local[forddate], before[forddate]);
  EXPECT_EQ(desk.tables(OrderKind::WorkOrder).linesOf(local).count(), 2);
}

TEST_F(PrimaryTransferTest, ASecondSubmissionIsAskedAboutAndLogged) {
  ASSERT_FALSE(comimporttomain(order).empty());

  // One answer for one question: the first submission above ran without asking anything.
  desk.prompts.answers.push_back(Answer::No);
  EXPECT_EQ(comimporttomain(order), "");
  ASSERT_THAT(desk.prompts.titles(), ElementsAre(" Suspected Duplicate!"));
  const Message& question = desk.prompts.messages[0];
  // The preset is No, so confirming the dialog without a choice makes no second copy.
  EXPECT_EQ(question.preset, Answer::No);
  // The number named is the one that the primary gave to the earlier copy, not the local number
  // that the user knows.
  EXPECT_EQ(question.text,
            "Order Number " + trim(copiesOf(primary(), order.number())[0][fwkorderno]) +
                " has already been\rsubmitted to the Primary Data Entry Database.\r\rDo you still "
                "want to submit this Work Order?\r");
  EXPECT_THAT(
      order.header()[ftranlog],
      HasSubstr("Attempt, but did not, submit to Primary Date Entry Database. It was Previously submitted."));
  EXPECT_EQ(copiesOf(primary(), order.number()).size(), 1u);

  desk.prompts.answers.push_back(Answer::Yes);
  ASSERT_FALSE(comimporttomain(order).empty());
  const std::vector<Row> copies = copiesOf(primary(), order.number());
  // Yes makes a second copy beside the first and does not replace it. The note about the earlier
  // submission goes into the log of the new copy.
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_THAT(
      copies[1][ftranlog],
      EndsWith("Attempting to submit to the Primary Date Entry Database. It was Previously submitted.\r"));
}

TEST_F(PrimaryTransferTest, AnotherDealersOrderOfTheSameNumberAsksNothing) {
  ASSERT_FALSE(comimporttomain(order).empty());
  {
    const OrderTables tables = primary();
    Row earlier = copiesOf(tables, order.number())[0];
    // The number stays and the dealer changes, so a search by number alone would still take this
    // order for a duplicate.
    earlier.set(fdealerno, "OTHER");
    ASSERT_TRUE(tables.headers().commit());
    Table dealers = Table::open(primaryFolder / "kxdlr");
    // Also takes the dealer out of the primary, so that the next copy finds no terms there.
    dealers.find(kxdlr::FDEALERNO, order.header()[fdealerno])->remove();
  }
  desk.prompts.messages.clear();
  const std::string number = comimporttomain(order);
  ASSERT_FALSE(number.empty());
  EXPECT_TRUE(desk.prompts.messages.empty());
  const Row copy = *primary().header(number);
  EXPECT_EQ(copy[fdistrib], "") << "a dealer that the primary lacks gives no terms";
  EXPECT_EQ(copy[fterms], "");
}

// Dealers' own numbers repeat: another dealer's order of the number, standing first, does not hide this
// dealer's earlier submission.
TEST_F(PrimaryTransferTest, AnEarlierSubmissionBehindAnotherDealersOrderIsAskedAbout) {
  ASSERT_FALSE(comimporttomain(order).empty());
  {
    const OrderTables tables = primary();
    // The first copy becomes another dealer's and still stands first under the number. A search
    // that stopped at the first match would overlook the copy made next.
    copiesOf(tables, order.number())[0].set(fdealerno, "OTHER");
    ASSERT_TRUE(tables.headers().commit());
  }
  const std::string own = comimporttomain(order);
  ASSERT_FALSE(own.empty());
  desk.prompts.messages.clear();

  desk.prompts.answers.push_back(Answer::No);
  EXPECT_EQ(comimporttomain(order), "");
  ASSERT_THAT(desk.prompts.titles(), ElementsAre(" Suspected Duplicate!"));
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("Order Number " + trim(own) + " has already been"));
  // Still the other dealer's order and this dealer's one, since the answer was No.
  EXPECT_EQ(copiesOf(primary(), order.number()).size(), 2u);
}

TEST_F(PrimaryTransferTest, ACopyThatIsNotStoredIsTakenAwayAndTheOrderStaysUnmarked) {
  {
    // The path limits the failure to the lines of the primary. Its headers can be written, so a
    // header without lines would remain unless it is taken away again.
    const FailingWrites failing({.file = "SERVER/DATA/kxwot"});
    // More answers than are likely to be needed, so the test does not depend on how many dialogs a
    // failed store brings.
    desk.prompts.answers.assign(8, Answer::Cancel);
    EXPECT_EQ(comimporttomain(order), "");
  }
  EXPECT_EQ(desk.prompts.titles().back(), "Primary Database");
  EXPECT_TRUE(copiesOf(primary(), order.number()).empty());
  EXPECT_FALSE(order.header()[fedt]);
  EXPECT_EQ(order.header()[fedtstatus], "");
}

TEST_F(PrimaryTransferTest, AnUnreachablePrimaryIsNamedAndNothingChanges) {
  // Renaming the folder stands for a server that cannot be reached.
  fs::rename(primaryFolder, primaryFolder.parent_path() / "AWAY");
  EXPECT_EQ(comimporttomain(order), "");
  ASSERT_THAT(desk.prompts.titles(), ElementsAre("Primary Database"));
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr(primaryFolder.string()));
  EXPECT_FALSE(order.header()[fedt]);
}

TEST_F(PrimaryTransferTest, ADirectTransferCopiesEachMarkedOrderAnew) {
  // The two sub-unit rows stay stored and only the count says none, which shows that the transfer
  // goes by the count.
  mulled.set(fnumunits, 0);
  desk.save(order);
  // A number that no order has is passed over without making the transfer fail, and a number given
  // twice is copied twice. No question about duplicates is asked here, unlike in comimporttomain.
  const std::vector<std::string> numbers{order.number(), "999999", order.number()};
  ASSERT_TRUE(comdirecttransfer(desk.tables(OrderKind::WorkOrder), numbers));
  const OrderTables tables = primary();
  const std::vector<Row> copies = copiesOf(tables, order.number());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_NE(copies[0][fwkorderno], copies[1][fwkorderno]);
  EXPECT_EQ(copies[0][fedtstatus], workstationIdentity());
  // The log names both numbers, first the one drawn in the primary and then the local one.
  EXPECT_THAT(
      copies[0][ftranlog],
      EndsWith(fmt::format("{}  Posted from Work Order {} to the WORK ORDER Primary Database via Direct "
                           "Transfer by {}\r",
                           trim(copies[0][fwkorderno]), order.number(), workstationIdentity())));
  const Row line = *tables.linesOf(copies[0]).first();
  EXPECT_EQ(tables.unitsOf(line).count(), 0) << "a line that counts no units takes none along";
  EXPECT_EQ(tables.linesOf(copies[0]).count(), 2);
}

TEST_F(PrimaryTransferTest, ADirectTransferOfQuotesGoesToThePrimarysQuotes) {
  OpenOrder& quote = desk.newOrder(OrderKind::Quote);
  desk.addLine(quote);
  desk.save(quote);
  // Counted beforehand, because the copied database may bring quotes of its own.
  const int before = primary(OrderKind::Quote).headers().rows().count();
  // An empty list counts as success and copies nothing.
  ASSERT_TRUE(comdirecttransfer(desk.tables(OrderKind::Quote), {}));
  EXPECT_EQ(primary(OrderKind::Quote).headers().rows().count(), before);
  ASSERT_TRUE(comdirecttransfer(desk.tables(OrderKind::Quote), {quote.number()}));
  const std::vector<Row> copies = copiesOf(primary(OrderKind::Quote), quote.number());
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_THAT(copies[0][ftranlog],
              HasSubstr("Posted from Quote " + quote.number() + " to the QUOTE Primary"));
}

}  // namespace
}  // namespace rvde
