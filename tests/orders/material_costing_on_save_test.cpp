/*
 * Costs orders at a plant, saves them and reads the tables from disk to see which parts were
 * recorded and how many pieces were committed. comcalccost works out the usage first, and
 * postupdates then stores it along with the order, so a test that skips either step sees no stock
 * move. The tests share one part whose committed count starts at 0 and follow that count through
 * changes, deletions, failed saves and a quote's conversion. Reading through a separate Python
 * program keeps the session's own buffered rows out of the result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "costing/order_costing.h"
#include "orders/order_commit.h"
#include "orders/order_deletion.h"
#include "orders/quote_conversion.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "session/current_line.h"
#include "session/plant_switches.h"
#include "support/failing_writes.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// The rows of a table of the data directory as another program reads them: the named fields of each row,
/// parted by "|".
std::vector<std::string> readBack(const std::filesystem::path& folder, std::string_view table,
                                  std::string_view fields) {
  // The placeholders take the table, the fields and the folder in turn, and the folder reaches
  // Python as argv[1]. The file name is lowered before it is compared, so the table must be given
  // in lower case. If no file matches, the [0] raises, Python ends with an error and the pclose
  // check below fails.
  const std::string command = fmt::format(
      "/usr/bin/python3 -c \"import sys, glob, dbfread\n"
      "path = [p for p in glob.glob(sys.argv[1] + '/*') if p.lower().endswith('/{}.dbf')][0]\n"
      "for r in dbfread.DBF(path, ignore_missing_memofile=True):\n"
      "    print('|'.join(str(r[f.upper()]).strip() for f in '{}'.split()))\" '{}'",
      table, fields, folder.string());
  std::string output;
  FILE* const program = popen(command.c_str(), "r");
  // An int holds each character so that EOF stays distinct from every byte value.
  for (int c = 0; (c = std::fgetc(program)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(program), 0);
  // The last newline is trimmed before splitting; a table without rows gives an empty list, which
  // the deletion test relies on.
  return words(trimRight(output), "\n");
}

/// A plant that costs in order entry, with one part that a 3121 in white uses by its frame's width.
class MaterialCostingOnSave : public testing::Test {
 protected:
  MaterialCostingOnSave() {
    desk.session.plantSwitches().gdocostinginorderentry = true;
    Table parts = desk.files().open(kxitm::table);
    Row part = parts.find(kxitm::FPARTNO, "FRAME-EXT").value();
    part.set(kxitm::fcommitted, 0);
    part.set(kxitm::fusetoord, 4);
    part.set(kxitm::fpicktouse, 2);
    EXPECT_TRUE(parts.commit());
    // The key is the model padded to 15 characters followed by the colour, so the line below must
    // be a 3121 in WH for this bill to apply.
    Row bill = desk.changeReference(kxbom::table).find(kxbom::FMODELNO, "3121           WH").value();
    // The bill is a fixed-width text: columns of 15, 10 and 3 characters, then the formula. With a
    // frame width of 36 the formula gives 36 / 12 = 3 for each unit.
    bill.set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}{}", "FR100", "FT", "CUT", "lhormfsize / 12"));
    line.set(fcolor, "WH");
    line.set(fhormfsize, 36);
    line.set(favailcomp, 2);  // none of its units is complete
  }

  // A failed ASSERT_TRUE returns only from this helper, so the calling test still runs on to its
  // own checks.
  void costAndSave() {
    comcalccost(order, CostAction::Validate);
    ASSERT_TRUE(postupdates(order));
  }

  std::vector<std::string> committed() const {
    return readBack(desk.files().dataDirectory(), "kxitm", "fpartno fcommitted");
  }

  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
};

TEST_F(MaterialCostingOnSave, TheSaveRecordsTheUnitsPartsAndCommitsTheirPieces) {
  costAndSave();
  // For two units: 3.0 used by each makes 6.0, and a cost of 9.0 for each makes 18.0, the sum that
  // the line's fmat_cost must also show.
  EXPECT_THAT(
      readBack(desk.files().dataDirectory(), "kxwtxn", "faltcode fpartno fuseper fusetot fcostper fcosttot"),
      testing::ElementsAre("FR100|FRAME-EXT|3.0|6.0|9.0|18.0"));
  // Stock is counted in pieces, not feet: 6.0 feet at 2 feet a piece are 3.0 pieces.
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|3.0"));
  EXPECT_EQ(line[fmat_cost], 18);

  // Meanwhile another workstation commits 10 pieces of the part elsewhere.
  Workstation other = desk.another();
  Table parts = other.session.open(kxitm::table);
  Row part = parts.find(kxitm::FPARTNO, "FRAME-EXT").value();
  part.set(kxitm::fcommitted, part[kxitm::fcommitted] + 10);
  ASSERT_TRUE(parts.commit());

  // Three units use 9 feet, or 4.5 pieces. The stored count is 3.0 + 10 = 13.0, so the save has to
  // add the difference of 1.5 to what is stored now and reach 14.5; writing a total remembered
  // from before would lose the other workstation's 10.
  line.set(fqty, 3);
  line.set(favailcomp, 3);
  costAndSave();
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|14.5"));

  // Deleting the line gives back its 4.5 pieces, and 14.5 falls to the 10.0 that belong to the
  // other workstation.
  comcalccost(order, CostAction::DeleteLine, line[fserialno]);
  ASSERT_TRUE(postupdates(order));
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|10.0"));
  EXPECT_THAT(readBack(desk.files().dataDirectory(), "kxwtxn", "faltcode"), testing::IsEmpty());
}

TEST_F(MaterialCostingOnSave, AFailedSaveStoresNoStockAndKeepsItForTheNext) {
  comcalccost(order, CostAction::Validate);
  {
    const FailingWrites failing({.file = "kxwtxn"});
    desk.prompts.answers = {Answer::No, Answer::No, Answer::No};
    EXPECT_FALSE(postupdates(order));
  }
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|0.0"));
  // There is no new costing before this save, so the 3.0 pieces must have been kept from the
  // failed one. The save after it has nothing left to commit and must not count them twice.
  ASSERT_TRUE(postupdates(order));
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|3.0"));
  ASSERT_TRUE(postupdates(order));
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|3.0"));
}

TEST_F(MaterialCostingOnSave, ADeletionHeldUpByAPartsLockLeavesTheOrdersMaterialAsStored) {
  costAndSave();
  line.set(favailbat, 2);
  Workstation other = desk.another();
  Table parts = other.session.open(kxitm::table);
  Row part = parts.find(kxitm::FPARTNO, "FRAME-EXT").value();
  ASSERT_TRUE(parts.lock(part));

  desk.prompts.answers = {Answer::Yes, Answer::No};
  EXPECT_FALSE(comdeleteworkorder(order));
  // The lock is released before the order is saved again, so that this save can reach the part.
  parts.unlock(part);

  // The order is still there, and saving it again keeps what it uses.
  ASSERT_TRUE(postupdates(order));
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|3.0"));
  EXPECT_THAT(readBack(desk.files().dataDirectory(), "kxwtxn", "faltcode"), testing::ElementsAre("FR100"));
}

// The quote stays on file with its transactions once converted, and nothing gives back what they would
// commit: the parts are committed once, by the work order.
TEST_F(MaterialCostingOnSave, AConvertedQuoteAndItsWorkOrderCommitThePartsOnce) {
  OpenOrder& quote = desk.newOrder(OrderKind::Quote);
  Row quoted = desk.addLine(quote, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
  quoted.set(fcolor, "WH");
  quoted.set(fhormfsize, 36);
  quoted.set(favailcomp, 2);
  comcalccost(quote, CostAction::Validate);
  ASSERT_TRUE(postupdates(quote));
  EXPECT_THAT(readBack(desk.files().dataDirectory(), "kxqtxn", "faltcode fusetot"),
              testing::ElementsAre("FR100|6.0"));
  // The quote records 6.0 feet of usage but commits no pieces.
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|0.0"));

  const std::string number = comconvertquote(quote);
  ASSERT_FALSE(number.empty());
  OpenOrder& converted = desk.openOrder(OrderKind::WorkOrder, number);
  comcalccost(converted, CostAction::Validate);
  ASSERT_TRUE(postupdates(converted));
  // Two units of 36 inches at 12 to the foot, 2 feet a piece.
  EXPECT_THAT(committed(), testing::Contains("FRAME-EXT|3.0"));
  EXPECT_THAT(readBack(desk.files().dataDirectory(), "kxqtxn", "faltcode"), testing::ElementsAre("FR100"));
}

}  // namespace
}  // namespace rvde
