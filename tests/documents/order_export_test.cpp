/*
 * Checks what an order export produces: the cells of the sheet built from the print rows, and the
 * name, place and content of the saved files. The tests share one prepared order with one print
 * row, and some alter that row or the header before exporting. Spreadsheet formats go through a
 * separate Python reader whose text output is compared, while the CSV is read directly.
 */
#include "documents/order_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/document_run.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "session/installation.h"
#include "support/project_folders.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::HasSubstr;

/// An order with one window row, as the document run leaves it.
struct ExportDesk : ::testing::Test {
  Workstation desk;
  ScratchFolder folder;
  // Declaration order matters here: order refers into desk, and run is built on order, so neither
  // may move above what it uses.
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  DocumentRun run{order, PrintAction::Interactive};
  Row* window = nullptr;

  void SetUp() override {
    order.header().set(fwkorderno, "w123456");
    order.header().set(fpono, "PO 77/A");
    order.header().set(fjobname, "Lakeside");
    desk.prompts.chosenPath = folder.path();
    Row& print = run.rows.add(PrintRowKind::Window, desk.addLine(order)).fields;
    // Points into run.rows, so a test can change a print value after SetUp and the next export
    // sees it.
    window = &print;
    namespace p = prtorder;
    // The print row's fields share names with the header's, hence the prefix. The two job names
    // differ, which shows which one a cell or a file name came from.
    print.set(p::fdealerno, "DEMO");
    print.set(p::fwkorderno, "W123456");
    print.set(p::fpono, "PO 77/A");
    print.set(p::fjobname, "A job name that is longer than twenty-eight");
    print.set(p::fitemno, 1);
    print.set(p::fqty, 3);
    print.set(p::fmodelno, "3121");
    print.set(p::fcolor, "WH");
    print.set(p::fhormfsize, "47 1/2");
    print.set(p::fvermfsize, "35 1/2");
    print.set(p::fretail, Decimal(250));
    print.set(p::fupchgamt, Decimal(30));
    print.set(p::fdiscount, Decimal(40));
    print.set(p::fnetaddon, Decimal(12.50));
    // 1251 characters, one more than five option columns of 250 can hold.
    print.set(p::foptions, std::string(1249, 'o') + "XY");
    print.set(p::fuvalres, Decimal(0.3));
    print.set(p::fvlres, Decimal(1.25));
    print.set(p::fshgres, Decimal(0.27));
  }

  // Runs the reader script on the file and returns the text it wrote. If the run fails, the
  // problem text comes back instead, so the caller's comparison fails and shows the cause.
  std::string readBack(const std::filesystem::path& file, std::string_view reader) const {
    const std::filesystem::path out = folder / "rows.txt";
    const StartResult read =
        SystemPrograms().run({"/usr/bin/python3",
                              {(sourceFolder() / "tests/support/readers/read_sheet.py").string(),
                               std::string(reader), file.string(), out.string()}});
    return read ? readFile(out) : read.problem;
  }
};

TEST_F(ExportDesk, TheRowsCarryTheirSellPriceOptionsAndRatings) {
  const Sheet sheet = exportSheet(run);
  // Stops the test on a wrong size, because the cells below are indexed without a bounds check.
  ASSERT_EQ(sheet.columns.size(), 21u);
  EXPECT_EQ(sheet.columns[10].name, "fsellprice");
  EXPECT_EQ(sheet.columns[17].name, "foptions5");
  ASSERT_EQ(sheet.rows.size(), 1u);
  const std::vector<Value>& row = sheet.rows[0];
  EXPECT_EQ(row[2].text(), "A job name that is longer th");
  // The discount is a percentage and leaves the add-on alone: (250 + 30) less 40% is 168, plus
  // 12.50 gives 180.50. Three pieces then extend to 541.50.
  EXPECT_EQ(row[10].number(), Decimal(180.50));
  EXPECT_EQ(row[11].number(), Decimal(541.50));
  EXPECT_EQ(row[12].text(), "");
  EXPECT_EQ(row[13].text(), std::string(250, 'o'));
  // Characters 1001 to 1250 land here, so the X is the last one kept and the Y is dropped.
  EXPECT_EQ(row[17].text(), std::string(249, 'o') + "X");
  // Ratings turn into labelled text. Below one the leading zero goes, and 1.25 is rounded up to a
  // single decimal.
  EXPECT_EQ(row[18].text(), "U-Val: .30");
  EXPECT_EQ(row[19].text(), "VL: 1.3");
  EXPECT_EQ(row[20].text(), "SHG: .27");
}

TEST_F(ExportDesk, ARatingThatRoundsUpToOneKeepsItsLeadingDigit) {
  // At two decimals 0.996 becomes 1.00, so whether to drop the first digit must be decided after
  // rounding. 0.994 rounds down and stays below one.
  window->set(prtorder::fuvalres, Decimal(0.996));
  window->set(prtorder::fshgres, Decimal(0.994));
  const Sheet sheet = exportSheet(run);
  const std::vector<Value>& row = sheet.rows.at(0);
  EXPECT_EQ(row[18].text(), "U-Val: 1.0");
  EXPECT_EQ(row[20].text(), "SHG: .99");
}

TEST_F(ExportDesk, AWorkbookDifAndSylkReadTheSameInTheOffice) {
  const std::filesystem::path workbook = exportOrder(run, ExportKind::Excel);
  // The space and the slash of the PO each become a hyphen; a slash left in would split the path.
  EXPECT_EQ(workbook, folder / "W123456_PO-77-A.xls");
  const std::string cells = readBack(workbook, "office");
  const std::string o250(250, 'o');
  EXPECT_EQ(
      cells,
      "fdealerno|fpono|fjobname|fwkorderno|fitemno|fqty|fmodelno|fcolor|fhormfsize|fvermfsize|fsellprice|"
      "fextended|fdescript|foptions|foptions2|foptions3|foptions4|foptions5|fuvalres|fvlres|fshgres\n"
      "DEMO|PO 77/A|A job name that is longer th|W123456|1|3|3121|WH|47 1/2|35 1/2|180.5|541.5||" +
          o250 + "|" + o250 + "|" + o250 + "|" + o250 + "|" + std::string(249, 'o') +
          "X|U-Val: .30|VL: 1.3|SHG: .27\n");
  for (const ExportKind kind : {ExportKind::Dif, ExportKind::Sylk}) {
    EXPECT_EQ(readBack(exportOrder(run, kind), "office"), cells);
  }
  const std::filesystem::path csv = exportOrder(run, ExportKind::Csv);
  EXPECT_EQ(csv.filename(), "W123456_PO-77-A.csv");
  EXPECT_THAT(readFile(csv), HasSubstr("\"DEMO\",\"PO 77/A\""));
  // Unlike the formats above, the CSV has no row of column names.
  EXPECT_THAT(readFile(csv), ::testing::Not(HasSubstr("fdealerno")));
}

TEST_F(ExportDesk, WithoutAChosenFolderTheFileGoesToTheInstallation) {
  desk.prompts.chosenPath.reset();
  // With an empty PO the header's job name takes its place in the file name.
  order.header().set(fpono, "");
  const std::filesystem::path file = exportOrder(run, ExportKind::Html);
  EXPECT_EQ(file, desk.session.installation().gkesdir / "W123456_Lakeside.htm");
  EXPECT_TRUE(fileExists(file));
  EXPECT_TRUE(desk.programs.documents.empty());
}

}  // namespace
}  // namespace rvde
