// EDT and transfer text files that did not arrive as they were written: cut off on their way, with a
// field that lost its type or value so that the rest slipped out of step, or with path characters where a
// number belongs. None of them may put values into the wrong fields, leave lines out unseen, or lead a
// file the plant writes out of its folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/acknowledgement_run.h"
#include "documents/document_texts.h"
#include "edt/edt_text.h"
#include "edt/order_text_import.h"
#include "edt/received_order_posting.h"
#include "edt/transfer_run.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A dealer's work order of two windows and a labour charge, as its EDT file holds it.
struct DamagedFileTest : ::testing::Test {
  // The order is a reference obtained from the dealer's workstation, so the workstation must be
  // declared before it.
  Workstation dealer;
  ScratchFolder inbox;
  OpenOrder& order = dealer.newOrder(OrderKind::WorkOrder);
  std::string text;

  // The text holds one record a line: the header is record 1, the two windows are 2 and 3, and the
  // labour charge is 4. The record numbers in the tests rest on this order.
  DamagedFileTest() {
    order.header().set(fpono, "PO 12");
    dealer.addLine(order, {"4010", 36, 48});
    dealer.addLine(order, {"3121", 48, 36});
    dealer.addAccessory(order, "LABOR", 100);
    dealer.save(order);
    const EdtWriting writing{
        .subUnits = SubUnits::OfEveryLine, .stamp = "PENDING", .status = "DEMO-ADMIN-_K3"};
    text = edtOrderText(edtOrderRows(order.tables(), order.header()), writing);
  }

  /// Where the nth record begins.
  size_t recordAt(int record) const {
    size_t at = 0;
    for (int n = 1; n < record; ++n) at = text.find('\n', at) + 1;
    return at;
  }

  fs::path fileOf(std::string_view name, const std::string& contents) const {
    const fs::path file = inbox / name;
    writeFile(file, contents);
    return file;
  }
};

// The damage is a function of the fixture because the text it spoils exists only once a fixture
// has been built. The record is counted from 1, as in the message.
struct Damage {
  std::string what;
  std::function<std::string(const DamagedFileTest&)> make;
  int record;
};

/// Each damage, and the record that the message must name.
std::vector<Damage> damages() {
  // Both cuts fall inside a record, not at its end, so the record itself is left incomplete. The
  // last two damages keep every line but shift the fields of the header, which is why they name
  // record 1.
  return {
      {"cut in the middle of the second window's record",
       [](const DamagedFileTest& t) { return t.text.substr(0, t.recordAt(3) + 150); }, 3},
      {"cut in the middle of a value of the last record",
       [](const DamagedFileTest& t) { return t.text.substr(0, t.text.size() - 9); }, 4},
      {"a field that lost its type letter, so that the rest slipped",
       [](const DamagedFileTest& t) { return replaceAll(t.text, "|FPONO|C|PO 12|", "|FPONO|PO 12|"); }, 1},
      {"a value holding a stray bar, one field too many",
       [](const DamagedFileTest& t) { return replaceAll(t.text, "|FPONO|C|PO 12|", "|FPONO|C|PO|12|"); }, 1},
  };
}

TEST_F(DamagedFileTest, ADamagedFileAddsNothingAndTheMessageNamesTheFileAndTheRecord) {
  for (const Damage& damage : damages()) {
    SCOPED_TRACE(damage.what);
    // The prompts outlive one round of the loop; without clearing them, the count of one message
    // below would fail from the second damage on.
    dealer.prompts.messages.clear();
    const fs::path file = fileOf("DEMO-ADMIN-_K3.txt", damage.make(*this));
    const OrderTables into = OrderTables::scratch(dealer.session);
    ImportedRows rows;
    // The import is all or nothing: when record 3 or 4 is the damaged one, the whole records
    // before it must not reach the tables or the returned rows either.
    EXPECT_FALSE(comimporttextorderfile(into, file, "DEMO-ADMIN-_K3.txt", &rows));
    EXPECT_TRUE(rows.headers.empty() && rows.lines.empty() && rows.accessories.empty());
    EXPECT_TRUE(into.headers().rows().empty());
    EXPECT_TRUE(into.lines().rows().empty());
    ASSERT_EQ(dealer.prompts.messages.size(), 1u);
    EXPECT_EQ(dealer.prompts.messages[0].title, "Damaged Order File");
    EXPECT_THAT(dealer.prompts.messages[0].text, HasSubstr("Record " + std::to_string(damage.record) +
                                                           " of DEMO-ADMIN-_K3.txt does not hold"));
  }
}

TEST_F(DamagedFileTest, AWholeFileBesideADamagedOneIsStillImported) {
  const fs::path whole = fileOf("whole.txt", text);
  const fs::path cut = fileOf("cut.txt", text.substr(0, text.size() / 2));
  TransferRun run(dealer.tables(OrderKind::WorkOrder));
  // The damaged file is read first, so the whole one is listed only if reading goes on after the
  // failure.
  run.readFiles({cut, whole});
  EXPECT_EQ(dealer.prompts.titles(), std::vector<std::string>{"Damaged Order File"});
  EXPECT_THAT(dealer.prompts.messages[0].text, HasSubstr("None of the orders in cut.txt has been read."));
  std::vector<Row> listed = run.importRows(false);
  ASSERT_EQ(listed.size(), 1u);
  // The printed field serves as the mark by which importMarked picks the listed rows.
  listed[0].set(fprinted, true);
  const TransferOutcome outcome = run.importMarked(listed);
  ASSERT_EQ(outcome.workOrders, 1);
  const OrderTables& workOrders = dealer.tables(OrderKind::WorkOrder);
  // The order that was sent stands in these same tables, so the imported copy is found by the
  // dealer's order number it carries, not by a number of its own.
  const Row imported =
      workOrders.headers()
          .rows()
          .where([&](const Row& header) { return trim(header[fdlorderno]) == order.number(); })
          .first()
          .value();
  EXPECT_EQ(workOrders.linesOf(imported).count(), 2);
  EXPECT_EQ(workOrders.accessoriesOf(imported).count(), 1);
}

TEST_F(DamagedFileTest, APlantReceivesNothingOfACutFileAndSoHasNothingToPost) {
  Workstation plant{sample::Kind::Plant};
  const fs::path files[] = {fileOf("DEMO-ADMIN-_K3.txt", text.substr(0, recordAt(3) + 150))};
  // The exception is caught by hand because its message is checked too. An ordinary return reaches
  // ADD_FAILURE, so a file that is accepted cannot pass unnoticed.
  try {
    static_cast<void>(sample::receiveEdtOrders(plant.session, files));
    ADD_FAILURE() << "a cut file was received";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Record 3 of DEMO-ADMIN-_K3.txt"));
  }
  // Records 1 and 2 were whole, but neither the header nor the first window may stay behind among
  // the held orders.
  EXPECT_TRUE(OrderTables::held(plant.session).headers().rows().empty());
  EXPECT_TRUE(OrderTables::held(plant.session).lines().rows().empty());
}

TEST_F(DamagedFileTest, PathCharactersInTheNumbersStayTextAndNameNoFileOutsideItsFolder) {
  Workstation plant{sample::Kind::Plant};
  // The purchase order number gets backslashes and the order number forward slashes, so both kinds
  // of separator are tried. The second replacement changes the number wherever the text holds it
  // in that field, so records that share it still agree.
  std::string sent = replaceAll(text, "|FPONO|C|PO 12|", "|FPONO|C|..\\..\\KTR\\PO|");
  sent = replaceAll(sent, "|FWKORDERNO|C|" + order.number(), "|FWKORDERNO|C|../../" + order.number());
  const fs::path files[] = {fileOf("DEMO-ADMIN-_K3.txt", sent)};
  const std::string holdNumber = sample::receiveEdtOrders(plant.session, files).at(0);
  const OrderTables held = OrderTables::held(plant.session);
  {
    OpenOrder order(held, held.header(holdNumber).value());
    // Called with false, this posts the held order as a work order, despite its name; the search
    // below relies on finding it there.
    ASSERT_TRUE(comtransedtreject(order, false));
  }
  OrderTables workOrders = OrderTables::open(plant.session, OrderKind::WorkOrder);
  const Row posted = workOrders.headers()
                         .rows()
                         .where([](const Row& header) { return beginsWith(header[fdlorderno], "../../"); })
                         .first()
                         .value();
  // The stored value keeps its path characters as received. They are dealt with where a file name
  // is made from it, as the stems below show.
  EXPECT_EQ(posted[fpono], "..\\..\\KTR\\PO");
  const OpenOrder postedOrder(workOrders, posted);
  for (const std::string& stem : {acknowledgementFileStem(postedOrder), orderFileStem(postedOrder)}) {
    EXPECT_EQ(stem.find_first_of("/\\"), std::string::npos) << stem;
    // If the stem held a folder part, filename() would return only what follows it and the two
    // would differ.
    EXPECT_EQ(fs::path(stem).filename().string(), stem);
  }
}

}  // namespace
}  // namespace rvde
