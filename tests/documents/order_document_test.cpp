/*
 * Builds orders line by line on a test workstation and follows them through the printing of a
 * document: a DocumentRun takes the print answers, writes the rows and gathers the totals,
 * rvlongorder lays them out as pages, and the text is read back from the saved PDF. Most tests
 * check figures, either on the run or in that text. The tests near the end start from finished
 * page images and check how these are saved, turned into a PDF, mailed or handed to a mail
 * program.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "documents/document_delivery.h"
#include "documents/document_run.h"
#include "documents/document_texts.h"
#include "documents/pages/order_pages.h"
#include "documents/row_writers.h"
#include "drawing/window_images.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/reports/page_images.h"
#include "pricing/markup_formulas.h"
#include "schema/kxdlr.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/prtorder.h"
#include "schema/size_tables.h"
#include "session/login.h"
#include "session/order_output.h"
#include "session/preferences.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"
#include "support/rating_rows.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Holds one order and its header for each test. header is a handle on the order's own row, so a
// change made through it shows in the next run; it is declared after order because it is made from
// it. The tax rates of 6.5 and 2.1 percent set here lie behind the totals expected in the tests.
class Document : public testing::Test {
 protected:
  explicit Document(sample::Kind kind = sample::Kind::Dealer, OrderKind orderKind = OrderKind::Quote)
      : desk(kind), order(desk.newOrder(orderKind)) {
    header.set(ftaxrate1, 6.5);
    header.set(ftaxrate2, 2.1);
    header.set(fsubtotal, true);
  }

  /// At 40 percent off.
  Row addLine(const SampleWindow& window, Decimal list) {
    Row line = desk.addLine(order, window);
    line.set(fretail, list);
    line.set(fdiscount, 40);
    return line;
  }

  // With ftaxable at 0 the charge leaves the printed rows, stands in the labour block and joins
  // the total after the taxes.
  Row addLabour(Decimal price, int quantity) {
    Row labour = desk.addAccessory(order, "INSTALL", price, quantity);
    labour.set(fdescript, "Second floor");
    labour.set(ftaxable, 0);
    return labour;
  }

  // The charge has a tax rate of its own, but that rate does not decide alone how delivery is
  // taxed: the dealer counts too.
  void chargeDelivery(Decimal amount, Decimal rate) {
    header.set(fdelchg, true);
    header.set(fdelchgamt, amount);
    header.set(fdelchgtax, true);
    header.set(fdeltaxamt, rate);
  }

  // The answers have to be taken before the rows are written. Each call makes a new run, so a test
  // can change the header and call again to see the effect.
  DocumentRun written(const PrintAnswers& answers = {}) {
    DocumentRun run(order, PrintAction::Interactive);
    run.takeAnswers(answers);
    run.writeRows();
    return run;
  }

  /// The PDF stays in build/shots, to be looked at.
  std::string printed(const PrintAnswers& answers = {}) {
    // Nothing below names images again; the object is held so that it lasts until the PDF is
    // saved.
    const WindowImages images(order);
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path pdf =
        makeFolder(programFolder().parent_path() / "shots") / (name + std::to_string(++copies_) + ".pdf");
    reports::savePdf(rvlongorder(written(answers)), pdf);
    return pdfText(pdf);
  }

  // Each text is looked for on its own, anywhere in the document, so the order of the list checks
  // nothing. Two amounts in one text, such as 200.00 400.00, do have to stand side by side.
  static void expectLines(const std::string& text, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_THAT(text, HasSubstr(line));
  }

  static void expectNone(const std::string& text, std::initializer_list<const char*> lines) {
    for (const char* line : lines) EXPECT_THAT(text, Not(HasSubstr(line)));
  }

  Workstation desk;
  OpenOrder& order;
  Row header = order.header();

 private:
  // Numbers the PDFs within a test, so a second print does not overwrite the first.
  int copies_ = 0;
};

class PlantDocument : public Document {
 protected:
  PlantDocument() : Document(sample::Kind::Plant, OrderKind::WorkOrder) {}

  // The discount needs both the code and a date: with the date blank, it counts as missed.
  void sendByEdt(std::string_view code) {
    header.set(fedtdisc, code);
    header.set(fedtdate, Date(2026, 3, 9));
  }
};

TEST_F(PlantDocument, AWorkOrderAddsUpAndItsPackingSlipHasNoAmount) {
  // 333.33 less 40 percent is 199.998, printed as 200.00, and two of them make 400.00.
  for (int count = 0; count < 6; ++count) addLine({"3121", 48, 36, 2}, 333.33);
  Row mull = addLine({"N7MULL", 72, 60}, 20000);
  mull.set(forient, "S");
  mull.set(fline, "QARN3");
  mull.set(fpackname, "XV4");
  desk.addUnit(order, mull, {"3221", 36, 60});
  desk.addUnit(order, mull, {"3010", 36, 60});
  Row door = addLine({"3821", 71.5, 79.5}, 1500);
  door.set(fscreen, "R");
  addLabour(75, 2).set(fdiscadj, 50);
  chargeDelivery(45, 8.25);
  sendByEdt("NPER2");

  // 6 x 400.00 + 12,000.00 + 900.00 + 45.00, of which the mull's package earns no EDT discount.
  const std::string text = printed();
  // EDT takes 2 percent of 2,400.00 + 900.00, which is 66.00. The taxes are figured on 15,345.00 -
  // 66.00 = 15,279.00 and come to 993.14 and 320.86; the untaxed labour of 150.00 is added last
  // and gives 16,743.00.
  expectLines(text, {"Order Acknowledgement", "Page 2 of ", "200.00 400.00", "12,000.00 12,000.00",
                     "Standard Regular Screen", "Local Delivery Charge 45.00", "Subtotal 15,345.00",
                     "EDT Discount -66.00", "State Tax (6.5%) 993.14", "City Tax (2.1%) 320.86",
                     "Install Charge - Second floor", "150.00", "Total $ 16,743.00", "RUSH ORDERS"});
  expectNone(text, {"333.33", "Delivery Tax", "Other Tax"});

  const std::string slip = printed({.lprintpackingslip = true});
  expectLines(slip, {"Packing Slip", "Local Delivery Charge", "Install Charge", "inspect all freight",
                     "Received by"});
  // A packing slip travels with the goods, so no price may show: neither amounts nor the words and
  // the sign that go with them.
  expectNone(slip,
             {"200.00", "12,000", "45.00", "75.00", "150.00", "Tax (", "$", "Amount", "Subtotal", "EDT"});
  EXPECT_EQ(order.output().gsublinetxt, "DEMO " + order.number() + " Packing Slip");
}

/// The pages, counted from 0, of the texts that begin so.
std::vector<size_t> pagesWith(const reports::Report& report, std::string_view start) {
  std::vector<size_t> found;
  for (size_t page = 0; page < report.pages.size(); ++page) {
    for (const reports::Mark& mark : report.pages[page].marks()) {
      const auto* words = std::get_if<reports::Mark::Words>(&mark.content);
      // A page is entered once for each matching text, so a page number can stand in the result
      // twice. That is why the caller first makes sure that there is exactly one entry.
      if (words && beginsWith(words->text, start)) found.push_back(page);
    }
  }
  return found;
}

TEST_F(PlantDocument, AMulledLineGoesToAPageWithItsUnits) {
  // One window more each time moves the page break across the mull.
  for (int windows = 1; windows <= 8; ++windows) {
    OpenOrder& mulled = desk.newOrder(OrderKind::WorkOrder);
    for (int window = 0; window < windows; ++window) desk.addLine(mulled, {"3121", 48, 36});
    Row mull = desk.addLine(mulled, {"N7MULL", 108, 60});
    for (const char* model : {"3221", "3010", "3221"}) desk.addUnit(mulled, mull, {model, 36, 60});
    const WindowImages images(mulled);
    DocumentRun run(mulled, PrintAction::Interactive);
    run.takeAnswers({});
    run.writeRows();
    const reports::Report report = rvlongorder(run);

    const std::vector<size_t> line = pagesWith(report, "N7MULL");
    ASSERT_EQ(line.size(), 1u);
    // The first and the last unit stand for the whole mull, as the second is printed between them.
    // Comparing the whole lists also rules out a unit that is printed a second time elsewhere.
    for (const char* unit : {"Unit 1:", "Unit 3:"}) {
      EXPECT_EQ(pagesWith(report, unit), line) << unit << " after " << windows << " windows";
    }
  }
}

TEST_F(PlantDocument, EachKindOfEdtDiscountIsGivenOrMissed) {
  addLine({"3121", 48, 36, 3}, 200).set(fupchgamt, 50);
  struct Case {
    const char* code;
    // For an L code base is the amount for one window, for an N code the amount for all three.
    Decimal unitPrice;
    Decimal base;
    const char* missed;
  };
  for (const Case& test : {Case{"LPER2", 147, 5, "You could have saved $ 5.00 "},
                           {"LFIX10", 144, 10, "You could have saved $ 10.00 "},
                           {"NPER2.5", 150, 11.25, "would have saved you $ 11.25"},
                           {"NFIX4", 150, 12, "would have saved you $ 12.00"},
                           {"NFIX1.125", 150, 3.375, "would have saved you $ 3.38"},
                           {"----0.00", 150, 0, ""}}) {
    SCOPED_TRACE(test.code);
    sendByEdt(test.code);
    const DocumentRun given = written();
    EXPECT_EQ(given.rows.all().front().price().net(), test.unitPrice);
    EXPECT_EQ(given.gedtdiscountbase, test.base);
    EXPECT_EQ(contains(given.gedtdiscountstring, "were reduced by"), test.code[0] == 'L');

    // The same order without a sending date: the full 450.00 is due whatever the code, and the
    // sentence tells what was missed.
    header.set(fedtdate, Date());
    const DocumentRun missed = written();
    EXPECT_EQ(missed.totalsBasis().subtotal - missed.totalsBasis().edtDiscount, 450);
    EXPECT_THAT(missed.gedtdiscountstring, HasSubstr(test.missed));
  }
  EXPECT_EQ(edtSentence({}, 0, 5), "") << "a code of no kind says nothing, whatever was gathered";
}

TEST_F(PlantDocument, TheSlideAndLockChargeIsFiguredOnTheRowsAsTheyArePrinted) {
  Row line = addLine({}, 15);
  line.set(fdiscount, 50);
  header.set(fslidelock, 10);
  sendByEdt("LFIX0.995");
  const DocumentRun run = written();
  // 15.00 less 0.995 prints as 14.01, and half of that is 7.005, which is 7.01 to the cent.
  ASSERT_EQ(run.rows.all().front().fields[fretail], 14.01);
  // Carrying the unrounded 14.005 on would give 7.0025 and so 7.00. The extra cent shows that the
  // amount starts from the row as printed.
  EXPECT_EQ(run.gtotalorderamount, 7.01);
}

TEST_F(PlantDocument, DeliveryIsTaxedOnceOrNotAtAll) {
  addLine({}, 100);
  chargeDelivery(100, 8.25);
  // Goods of 60.00 and delivery of 100.00 are taxed together at the order's 8.6 percent: 160.00 +
  // 13.76. The delivery's own 8.25 percent is not added on top.
  EXPECT_EQ(totalsOf(written().totalsBasis()).total, 173.76);

  header.set(fdeltaxamt, 0);
  // At a delivery rate of 0 the goods alone are taxed: 160.00 + 5.16.
  EXPECT_EQ(totalsOf(written().totalsBasis()).total, 165.16);

  header.set(fdeltaxamt, 8.25);
  header.set(fdealerno, "EXEMPT");
  // For this dealer the goods bear no tax, and delivery falls back on its own rate: 160.00 + 8.25.
  EXPECT_EQ(totalsOf(written().totalsBasis()).total, 168.25);

  header.set(fdelchgtax, false);
  header.set(fdelchgmup, 5);
  // Untaxed delivery is raised by its markup of 5 percent to 105.00, and with the 60.00 of goods
  // that makes 165.00.
  expectLines(printed(), {"DELCHG - Local Delivery Charge", "Taxaable:", "105.00", "Total $ 165.00"});
}

TEST_F(PlantDocument, ChargesFollowTheItemsAndADoorBringsItsScreenAndParts) {
  Row door = addLine({"3821", 71.5, 79.5, 2}, 823.04);
  door.set(fscreen, "H");
  door.set(foperate, 2);
  door.set(fglass, 4);
  desk.addAccessory(order, "LABOR", 10).set(ftaxable, 1);
  desk.addAccessory(order, "SCRN", 30);
  header.set(fslidelock, 7.5);
  header.set(fspecscrn, "D");
  header.set(fdefscramt, 25);
  chargeDelivery(45, 5);
  Row stock = desk.emptyTable(ztstkpds::table).append(door);
  stock.set(ztstkpds::fvendor, "ALUMINITE");

  const DocumentRun run = written();
  std::vector<std::string> rows;
  for (const PrintRow& row : run.rows.all()) {
    rows.push_back(row.fields[fmodelno] + " " + std::to_string(row.fields[fqty]) + " " +
                   row.amount().text(2));
  }
  // A door nets 493.82, two make 987.64, and the slide-and-lock charge is 7.5 percent of that,
  // 74.07; the SCRN accessory bears none. The screen and parts rows follow their door at no price,
  // and the taxable LABOR has no row at all.
  EXPECT_THAT(rows, ElementsAre("3821 2 987.64", "SCREEN 4 0.00", "PARTS 2 0.00", "SCRN 1 30.00",
                                "Defer Screen 1 25.00", "SlideLock 1 74.07", "DELCHG 1 45.00"));
  EXPECT_EQ(run.rows.all()[1].fields[fdescript], "Heavy Duty - Rudud Ivov Screen");
}

TEST_F(Document, AQuoteIsMarkedUpLineByLineAndAsAWhole) {
  Row line = addLine({}, 100);
  line.set(fupchgamt, 20);
  line.set(fnetaddon, 5);
  Markups& markups = order.group<Markups>();
  markups = {
      .glinemu = parseMarkupFormulas(",list,*1.1\r,net,*1.5"), .gwomu = "* 1.25", .gwomudesc = "Set-up"};

  // 12.00 on the list price, and half of 77.00 or 72.00 on the net.
  EXPECT_EQ(written().rows.all().front().price().net(), 122.70);
  desk.session.preferences().gincludenetaddoninmarkup = false;
  // List and upcharge make 120.00, and the list markup makes 132.00, which nets 79.20; the add-on
  // brings it to 84.20. Half of 77.00 then gives 122.70, and half of 72.00, with the add-on left
  // out of the markup, gives 120.20.
  expectLines(printed(), {"120.20 120.20", "Set-up 25.00", "Subtotal 145.20"});

  // This formula cannot be worked out. The run goes on with the order line as its one row, without
  // a markup row, and the user is told once.
  markups.gwomu = "+ fee()";
  EXPECT_EQ(written().rows.all().size(), 1u);
  EXPECT_THAT(desk.prompts.titles(), ElementsAre(" Sorry!"));
}

TEST_F(Document, TheBoxesLeaveOutWhatTheyName) {
  Row mull = addLine({"N7MULL", 72, 60}, 1000);
  mull.set(forient, "S");
  desk.addUnit(order, mull, {"3221", 36, 60});
  desk.addUnit(order, mull, {"3010", 36, 60});
  header.set(fwomnotes, "Ring twice.");
  header.set(fjobstate, "CA");

  const std::string whole = printed();
  expectLines(whole, {"Ring twice.", "Unit 2: 3010", "600.00 600.00", "reproductiove"});
  expectNone(whole, {"UNIT #", "RUSH ORDERS"});

  // Every box used here takes something away, but the totals stay: 600.00 bears 39.00 and 12.60 of
  // tax and ends at 651.60, although the line's own 600.00 is no longer printed. The units move
  // from rows of their own, Unit 2:, to a text on the line, UNIT #2:.
  const std::string brief = printed({.ldonotprintworkordernotes = true,
                                     .ldonotprintimages = true,
                                     .ldonotprintamounts = true,
                                     .lprinttotalonly = true,
                                     .ldonotprintsubunits = true});
  expectLines(brief, {"UNIT #2:", "State Tax (6.5%) 39.00", "Total $ 651.60"});
  expectNone(brief, {"Ring twice.", "Unit 2:", "600.00"});
}

TEST_F(Document, RowsCarryTheDealersCallOutsModelsAndPaint) {
  header.set(fdealerno, "ASHMEDOW");
  order.output().gdocallout = true;
  Row callOut = desk.emptyTable(rvcallout::table).append();
  callOut.set(rvcallout::fro_value, "35/47");
  callOut.set(rvcallout::fcallout, "3648");
  Row opening = addLine({}, 100);
  opening.set(fmodelno, "2010");
  opening.set(fmeasurety, "1");
  // Sizes are typed with the sixteenths as two decimals: 35.08 means 35 8/16 and prints as 35 1/2.
  opening.set(fhorsize, 35.08);
  opening.set(fversize, 47.15);
  Row measured = addLine({}, 100);
  measured.set(fmeasurety, "2");
  measured.set(fhorsize, 35.08);
  Row sill = desk.addAccessory(order, "SILLPAN-EXT-BRONZE72", 12);
  sill.set(faccy, "BRNE");
  sill.set(fcomment, "Left side");
  sill.set(ffromkxitm, true);

  const DocumentRun run = written();
  const std::vector<PrintRow>& rows = run.rows.all();
  ASSERT_EQ(rows.size(), 3u);
  // The call-out goes by whole inches, so 35 8/16 by 47 15/16 is found as 35/47.
  EXPECT_EQ(rows[0].fields[fmodelno], "2310");
  // A line sold by call-out shows the call-out in the height field and leaves the width empty,
  // while the line with fmeasurety 2 keeps its measured size.
  EXPECT_EQ(rows[0].fields[prtorder::fhorsize], "");
  EXPECT_EQ(rows[0].fields[prtorder::fversize], "3648");
  EXPECT_EQ(rows[1].fields[fmodelno], "3121");
  EXPECT_EQ(rows[1].fields[prtorder::fhorsize], "35 1/2");
  // The model column takes 15 characters; the full part number is kept in fpartno.
  EXPECT_EQ(rows[2].fields[fmodelno], "SILLPAN-EXT-BRO");
  EXPECT_EQ(rows[2].fields[fpartno], "SILLPAN-EXT-BRONZE72");
  EXPECT_EQ(rows[2].fields[prtorder::foptions], "Left side | EXTERIOR PAINT = BR");
  EXPECT_TRUE(rows[2].fields[prtorder::ffromtlitm]) << "the part came from the item master";
}

// The account is matched without regard to leading blanks or case. The sign of it is the model:
// 2010 comes out as 2310, as it does for ASHMEDOW typed in full.
TEST_F(PlantDocument, AnAccountTypedWithLeadingBlanksIsStillKnownByItsRows) {
  header.set(fdealerno, "  ashmedow");
  header.set(fslidelock, 10);
  Row packaged = addLine({}, 100);
  packaged.set(fmodelno, "2010");
  packaged.set(fline, "QARN3");
  packaged.set(fpackname, "R4");
  addLine({"3010", 36, 48}, 200).set(fline, "QARN3");

  // Only the 120.00 net of the line outside the R4 package bears the slide-and-lock charge.
  const DocumentRun run = written();
  std::vector<std::string> rows;
  for (const PrintRow& row : run.rows.all())
    rows.push_back(row.fields[fmodelno] + " " + row.amount().text(2));
  EXPECT_THAT(rows, ElementsAre("2310 60.00", "3010 120.00", "SlideLock 12.00"));
}

TEST_F(Document, ATBarLineIsRatedAsAWholeAndAMulledLineUnitByUnit) {
  Table& ratings = desk.emptyTable(kxnfrc::table);
  // This one rating also serves the later 3010 units of the same size and glass, which get no rate
  // call of their own yet can come out at 0.30.
  rate(desk, ratings, glazed(addLine({"3010", 36, 48}, 100)), 0.30);
  Row tbar = addLine({"3121", 72, 48}, 100);
  tbar.set(ftbar, true);
  rate(desk, ratings, glazed(desk.addUnit(order, tbar, {"3221", 36, 48})), 0.32);
  glazed(desk.addUnit(order, tbar, {"3010", 36, 48}));
  Row mull = addLine({"N7MULL", 72, 48}, 100);
  glazed(desk.addUnit(order, mull, {"3010", 36, 48}));
  Row ownTBar = glazed(desk.addUnit(order, mull, {"3121", 36, 48}));
  rate(desk, ratings, ownTBar, 0.26);
  // Marked as a T-bar after its 0.26 is in the table, so the 0.00 expected for this unit comes
  // from the mark and not from a missing rating.
  ownTBar.set(ftbar, true);
  Row single = addLine({"N7MULL", 36, 48}, 100);
  glazed(desk.addUnit(order, single, {"3010", 36, 48}));

  const DocumentRun run = written();
  std::vector<std::string> rated;
  for (const PrintRow& row : run.rows.all()) {
    // Each entry reads model, unit number and rating; unit 0 is the line itself.
    rated.push_back(fmt::format("{} {} {}", row.fields[fmodelno], row.fields[funitno],
                                row.fields[prtorder::fuvalres].text(2)));
  }
  // The T-bar line takes its worst unit; a unit that is a T-bar itself, and a line of one unit, have none.
  EXPECT_THAT(rated, ElementsAre("3010 0 0.30", "3121 0 0.32", "3221 1 0.00", "3010 2 0.00", "N7MULL 0 0.00",
                                 "3010 1 0.30", "3121 2 0.00", "N7MULL 0 0.00", "3010 1 0.00"));
}

// The outcome depends on the part and on ftaxable together: LABOR at 1 gives neither a row nor a
// charge here, and at -1 it becomes a row. An empty text in row or charge means that nothing of
// that sort may appear.
TEST_F(Document, AnAccessoryIsARowALabourChargeOrNothing) {
  struct Case {
    const char* part;
    int taxable;
    const char* row;
    const char* charge;
  };
  for (const Case& test : {Case{"LABOR", 1, "", ""},
                           {"LABOR", -1, "LABOR", ""},
                           {"install", 0, "", "Labor Charge - Second floor - Non-Taxable:"},
                           {"MATERIAL", 0, "MATERIAL", ""},
                           {"DEFSCN", 0, "", "Defer Screen Delivery - Second floor - Non-Taxable:"},
                           // Within the charge parts, but across SURCHARGE's end, where MATERIAL stands in
                           // the longer list: neither a row nor a charge.
                           {"GE DEF", -1, "", ""},
                           {"SCRN-2436", 0, "SCRN-2436", ""}}) {
    SCOPED_TRACE(test.part);
    // A new order for each case, as the charges of one order are gathered into one text.
    OpenOrder& accessories = desk.newOrder(OrderKind::Quote);
    Row accessory = desk.addAccessory(accessories, test.part, 40);
    accessory.set(fdescript, "Second floor");
    accessory.set(ftaxable, test.taxable);
    DocumentRun run(accessories, PrintAction::Interactive);
    run.takeAnswers({});
    run.writeRows();

    std::string row;
    for (const PrintRow& printed : run.rows.all()) {
      // Rows of other kinds are passed over, so row stays empty when the accessory was not printed
      // as one.
      if (printed.kind == PrintRowKind::Accessory) row = printed.fields[fmodelno];
    }
    EXPECT_EQ(row, test.row);
    EXPECT_EQ(run.labour.glaborcostsnontaxablestring, test.charge);
  }
}

TEST_F(Document, AnEmptyOrderHasNoneButLabourAloneHasOne) {
  EXPECT_TRUE(written().isEmpty());
  addLabour(80, 1);
  EXPECT_FALSE(written().isEmpty());
  const std::string text = printed();
  expectLines(text, {"Total $ 80.00"});
  // Labour stands in its own block, so without any item row the column headings are left out too.
  expectNone(text, {"Unit Price"});
}

TEST_F(Document, ALabourChargeCountsInThreeDigitsAtMost) {
  addLabour(1, 999);
  addLabour(0.5, 1000);
  // The amounts stay whole: 999.00 and 500.00, 1,499.00 in all.
  expectLines(printed(), {"Second floor - 999.00\nNon-Taxable: (Qty 999 at 1.00)",
                          "Second floor - 500.00\nNon-Taxable: (Qty *** at 0.50)", "Total $ 1,499.00"});
}

// The labour texts are parallel lists: entry n of each belongs to the same charge, with a carriage
// return between entries. A number too wide for its three digits still takes up an entry, as ***,
// so that the lists stay in step.
TEST_F(Document, TheLabourBlockGivesEachChargeOneEntryInEachOfItsTexts) {
  addLabour(1, 999).set(fitemno, 3);
  addLabour(0.5, 1000).set(fitemno, 1000);
  DocumentRun run(order, PrintAction::Interactive);
  run.takeAnswers({});
  run.writeRows();
  const NonTaxableLabour& labour = run.labour;
  using Texts = std::array<std::string, 3>;
  EXPECT_THAT(labour.glaborcostsnontaxable,
              ElementsAre(Texts{"Install Charge", "Second floor", "Non-Taxable:"},
                          Texts{"Install Charge", "Second floor", "Non-Taxable:"}));
  EXPECT_EQ(labour.glaborcostsnontaxablestring,
            "Install Charge - Second floor - Non-Taxable:\rInstall Charge - Second floor - Non-Taxable:");
  EXPECT_EQ(labour.glaborcostsnontaxableqty, "999\r***");
  EXPECT_EQ(labour.glaborcostsnontaxableitem, "3\r***");
  EXPECT_EQ(labour.glaborcostsnontaxableamount, "1.00\r0.50");
  EXPECT_EQ(labour.glaborcostsnontaxableextended, "999.00\r500.00");
  EXPECT_EQ(labour.glaborcostsnontaxabletotal, 1499);
}

// The mull, its 2 units and the 20 plain lines make 23 steps of 5 percent, from 0 up to 115. The
// figure is not held at 100.
TEST_F(Document, EachLineAndUnitMovesTheProgressOnByFivePastOneHundred) {
  Row mull = addLine({"N7MULL", 72, 60}, 1000);
  desk.addUnit(order, mull, {"3221", 36, 60});
  desk.addUnit(order, mull, {"3010", 36, 60});
  for (int count = 0; count < 20; ++count) addLine({}, 100);
  written();

  std::vector<std::string> expected;
  for (int percent = 0; percent <= 115; percent += 5) {
    expected.push_back("Creating Window Images ...  " + std::to_string(percent) + "%");
  }
  std::vector<std::string> shown;
  for (const std::string& notice : desk.prompts.notices) {
    if (beginsWith(notice, "Creating Window Images")) shown.push_back(notice);
  }
  EXPECT_EQ(shown, expected);
  // A percentage of four digits does not fit and is shown as asterisks.
  EXPECT_EQ(progressNotice(1000), "Creating Window Images ...  ***%");
}

TEST_F(Document, APrinterThatCannotBeOpenedIsToldWithoutAnIcon) {
  addLine({}, 100);
  desk.prompts.chosenPrinter = "Unplugged";
  printOnPaper(desk.prompts, rvlongorder(written()));
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_EQ(desk.prompts.messages[0].title, "Print Error");
  EXPECT_EQ(desk.prompts.messages[0].text, "Could not open the Printer Driver.");
  EXPECT_EQ(desk.prompts.messages[0].icon, Icon::None);
}

/// The page images of a one-page document, as a print leaves them for its PDF.
DocumentResult pageImagesIn(const std::filesystem::path& folder, DocumentResult::Marker marker) {
  // One empty page is enough, since the delivery tests look at the files and messages and not at
  // what is printed. The marker tells deliverDocument whether to mail the document or hand it to a
  // mail program.
  reports::savePageImages(reports::Report{.pages = {reports::Block()}}, folder / "quote.tif");
  return {folder / "quote.tif", marker};
}

TEST_F(Document, AMailThatDidNotGoNamesTheCopiesApartFromTheAdvice) {
  const ScratchFolder folder;
  const std::filesystem::path pdf = folder / "quote.pdf";
  order.output().gsessionemailaddress = "buyer@lake.example";
  order.output().gsessioncc = "office@harbor.example";
  order.output().gsessionbc = "files@harbor.example";
  // No mail server is started for this test, so the attempt fails.
  deliverDocument(order, pageImagesIn(folder.path(), DocumentResult::Marker::EmailPdf));

  const Message& results = desk.prompts.messages.back();
  EXPECT_EQ(results.title, "Email Results");
  EXPECT_EQ(results.icon, Icon::Information);
  EXPECT_EQ(results.text,
            "Attempt to Email Quote 1000 was unsuccessful.\r\rbuyer@lake.example\r\r"
            "Cc: office@harbor.example\rBc: files@harbor.example\r"
            "Please try again later. If the problem continues please contact your Email Administrator.");
  // A failed mail leaves no PDF behind.
  EXPECT_FALSE(fileExists(pdf));
}

TEST_F(Document, AMailWithoutAToAddressSendsAndSaysNothingAndLeavesTheDocument) {
  const ScratchFolder folder;
  const std::filesystem::path pdf = folder / "quote.pdf";
  // Blanks alone count as no address, and the Cc does not stand in for it.
  order.output().gsessionemailaddress = "  ";
  order.output().gsessioncc = "office@harbor.example";
  // Counted beforehand, so that messages already shown by the set-up do not matter.
  const size_t told = desk.prompts.messages.size();
  deliverDocument(order, pageImagesIn(folder.path(), DocumentResult::Marker::EmailPdf));
  EXPECT_EQ(desk.prompts.messages.size(), told);
  EXPECT_FALSE(fileExists(pdf));
  EXPECT_TRUE(fileExists(folder / "quote.tif")) << "nothing is made of the page images";
}

// The line form and the order form hand a document to the client whose kind the login holds, "OUTLOOK" or
// "THUNDER"; any other kind gets nothing, however it begins.
TEST_F(Document, OnlyTheKindsOutlookAndThunderGetTheDocument) {
  const ScratchFolder folder;
  const std::filesystem::path pdf = folder / "quote.pdf";
  for (const char* kind : {"OUTLOOK 2016", "OUTLOOKX", "THUNDERBIRD", "outlook", "NONE", ""}) {
    SCOPED_TRACE(kind);
    desk.session.login().mail.gemclient = kind;
    // The page images are made anew for each kind, because a delivery uses them up.
    deliverDocument(order, pageImagesIn(folder.path(), DocumentResult::Marker::ClientPdf));
    EXPECT_TRUE(desk.programs.calls.empty());
    EXPECT_TRUE(fileExists(pdf)) << "the PDF is made all the same";
    desk.programs.calls.clear();
  }
  desk.session.login().mail.gemclient = "OUTLOOK";
  deliverDocument(order, pageImagesIn(folder.path(), DocumentResult::Marker::ClientPdf));
  ASSERT_EQ(desk.programs.calls.size(), 1u);
  EXPECT_EQ(desk.programs.calls[0].program, "xdg-email");
  EXPECT_TRUE(fileExists(pdf));
  EXPECT_FALSE(fileExists(folder / "quote.tif"));
}

// Saving goes in two steps: saveDocument writes the page images under the order's file name, and
// makeDocumentPdf turns them into a PDF and removes them. A name already taken by a PDF gets a
// number: Lake House.pdf, then Lake House(1).pdf.
TEST_F(Document, AFileIsNeverReplacedAndAFailureIsTold) {
  addLine({}, 100);
  const reports::Report report = rvlongorder(written());
  EXPECT_FALSE(saveDocument(order, report)) << "the folder choice was cancelled";
  EXPECT_EQ(desk.prompts.folderRequest.title, "File Location");
  EXPECT_EQ(desk.prompts.folderRequest.instruction, "Select Directory");

  const ScratchFolder folder;
  desk.prompts.chosenPath = folder.path();
  order.output().gorderfilename = "Lake House";
  for (const char* name : {"Lake House.pdf", "Lake House(1).pdf", "Lake House(2).pdf"}) {
    const DocumentResult made = saveDocument(order, report).value();
    EXPECT_EQ(made.image, folder / "Lake House.tif");
    EXPECT_EQ(makeDocumentPdf(order.session(), made), folder / name);
    EXPECT_FALSE(fileExists(made.image)) << "the page images go once their PDF is there";
  }
  order.output().gorderfilename = "../outside";
  // The folder part of the name does not lead out of the chosen folder: the images land inside it,
  // as outside.tif.
  EXPECT_EQ(saveDocument(order, report).value().image.parent_path(), folder.path());
  EXPECT_TRUE(desk.prompts.messages.empty());

  // Page images that no PDF could be made of stay, and are not opened by name.
  writeFile(folder / "broken.tif", "II*");
  EXPECT_FALSE(makeDocumentPdf(order.session(), {folder / "broken.tif", DocumentResult::Marker::PrintPdf}));
  EXPECT_TRUE(fileExists(folder / "broken.tif"));
  EXPECT_FALSE(fileExists(folder / "broken.pdf"));
  ASSERT_EQ(desk.prompts.messages.size(), 1u);
  EXPECT_THAT(desk.prompts.messages[0].text, HasSubstr("The PDF file was not saved."));
  desk.prompts.messages.clear();

  // The chosen path is now a file and not a folder, so nothing can be written under it, and the
  // message has to name the file that failed.
  desk.prompts.chosenPath = folder / "Lake House.pdf";
  EXPECT_FALSE(saveDocument(order, report));
  EXPECT_THAT(desk.prompts.messages.at(0).text, HasSubstr("outside.tif"));
}

// The last folder is named after the order's dealer, DEMO, so that each dealer's documents stay
// apart.
TEST_F(PlantDocument, ASuperUserSavesIntoTheDealersFolder) {
  EXPECT_EQ(getdirectorystring(order), desk.files().root() / "Acknowledgements" / "DEMO");
}

}  // namespace
}  // namespace rvde
