// One dealer's work order at the plant, from the EDT file that brought it to its invoice: posted, costed,
// routed, its screens deferred, assigned, batched, ordered for, invoiced and mirrored to the reporting
// database.

#include <fmt/core.h>

#include "edt/edt_text.h"
#include "header_form/header_form.h"
#include "invoicing/import_file.h"
#include "invoicing/invoice_run.h"
#include "invoicing/ui/print_invoices_form.h"
#include "journeys/line_entry.h"
#include "journeys/shell_journey.h"
#include "line_form/line_form.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/odbc/odbc_connection.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "purchasing/supplier_csv.h"
#include "sample/received_orders.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/installation.h"
#include "session/order_state.h"
#include "session/settings_password.h"
#include "session/work_in_hand.h"
#include "support/pdf_text.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/shop_floor.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

constexpr std::string_view kReportingPassword = "Sill;}Plate";
constexpr std::string_view kOdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

class InvoiceRoad : public testing::Test, public ShellJourney {
 protected:
  InvoiceRoad() : ShellJourney(sample::Kind::Plant) {
    dealer.prompts.screen = &user.prompts();
    desk.prompts.screen = &user.prompts();
    desk.session.installation().gprimarydbf = true;
  }
  ~InvoiceRoad() override { user.stop(); }

  // The dealer's half, as far as the file that it sends.

  void enterLines() {
    enterWindow(user, "3121", "60", "48", "living room");
    user.pick("optFgridPage1", "5/8\" Flat White");
    enterWindow(user, "NMULL", "72", "48", "study");
    user.press(Key::Tab);
    user.pick("optFmodelno1", "3010");
    user.pick("optFmodelno2", "3221");
    enterWindow(user, "3BAY", "96", "48", "dining room");
    user.press(Key::Tab);
    enterWindow(user, "3821", "72", "80", "deck");
    enterWindow(user, "3010", "36", "48", "hall");
  }

  /// The dealer's work order with its screens deferred, written as the EDT file that reaches the plant.
  std::filesystem::path sendFromDealer() {
    OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
    sent.header().set(fjobname, "Lake House");
    sent.header().set(fpono, "LH-7");
    sent.header().set(fspecscrn, "D");
    sent.header().set(ftaxcode, "2717");
    sent.state().geditmode = true;
    sent.state().ginputaction = InputAction::New;
    user.start([&] { runLineForm(sent); });
    enterLines();
    user.press(Key::F12);
    EXPECT_TRUE(user.hasEnded()) << user.frontForm();
    dealer.save(sent);
    const std::filesystem::path file = inbox.path() / "DEMO-ADMIN-_R4V8D2QW1.txt";
    writeFile(file, edtOrderText(edtOrderRows(sent.tables(), sent.header()),
                                 {.subUnits = SubUnits::OfEveryLine, .status = "DEMO-ADMIN-_R4V8D2QW1"}));
    return file;
  }

  // The plant's half.

  /// Receives the file into the hold tables, and posts its order after looking at every line.
  std::string receiveAndPost(const std::filesystem::path& file) {
    const std::filesystem::path files[] = {file};
    const std::string holdNumber = sample::receiveEdtOrders(desk.session, files).at(0);
    desk.session.work().gviewedt = true;
    const OrderTables held = OrderTables::held(desk.session);
    OpenOrder order(held, held.header(holdNumber).value());
    user.start([&] { rvdlrprof(order); });
    user.shot("invoice_road_review");
    user.press(Key::F5);
    user.press(Key::F5);
    user.press(Key::F7);
    EXPECT_THAT(user.answer("Electronic Data Transfer"), HasSubstr("posted to KTR Database."));
    EXPECT_TRUE(user.hasEnded()) << user.frontForm();
    desk.session.work().gviewedt = false;
    const Table workOrders = desk.session.open(kxwom::table);
    const Row posted =
        workOrders.rows().where([](const Row& header) { return header[fpono] == "LH-7"; }).first().value();
    return trim(posted[fwkorderno]);
  }

  /// As the plant's administrator sets it in the program's switches, which the next start reads.
  void setSwitch(std::string_view keyword, std::string_view value) const {
    Table switches = desk.session.open(configpro::table);
    switches.findBeginning(configpro::KEYWORD, keyword).value().set(configpro::setting, value);
  }

  /// From the home screen: opens the work order, gives it the day that it is to ship and saves it, which
  /// costs it and files it on its route. Back at the lookup.
  void costAndRoute(const std::string& number) {
    user.press(Key::F5);
    user.type(number + "\n");
    user.press(Key::F5);
    user.fill("Reqrd Date:", "03/16/2026");
    user.fill("Est Del. Dt:", "03/17/2026");
    user.shot("invoice_road_header");
    user.press(Key::F5);
    user.shot("invoice_road_saved");
    user.press(Key::F12);
  }

  /// From the lookup, and back to it.
  void deferScreens(const std::string& number) {
    user.type(number + "\n");
    user.press(Key::F5);
    user.clickLabel("Special Screen Handling", forms::Click::Double);
    user.clickLabel("Create Deferred Screen Order...");
    EXPECT_THAT(user.answer("Sreens Processing"), HasSubstr("assigned Work Order number:  200001"));
    user.shot("invoice_road_screen_order");
    user.press(Key::Escape);
    user.press(Key::F5);
    user.press(Key::F12);
    // A screen for each window that opens and has its size: the slider's vent, the mull's casement and the
    // door. The mull's 3010 and the hall window are fixed, and the bay's casements wait for their sizes.
    Workstation office = desk.another();
    const OpenOrder& screens = office.openOrder(OrderKind::WorkOrder, "200001");
    EXPECT_EQ(screens.header()[fdsorderno], number);
    std::vector<std::string> pieces;
    for (const Row& piece : screens.accessories()) {
      EXPECT_EQ(piece[fpartno], "SCRN");
      EXPECT_EQ(piece[fqty], 1);
      pieces.push_back(piece[fwinmod]);
    }
    EXPECT_THAT(pieces, testing::ElementsAre("3121", "3221(2)", "3821"));
  }

  /// From the lookup, and back to it.
  void assignPlants(const std::string& number) {
    user.click("Assign Mfg.");
    user.fill("Work Order #", number);
    EXPECT_EQ(user.rows("Lines").size(), 5u);
    EXPECT_EQ(user.cell("Lines", 2, "Mod/Part"), "3BAY");
    EXPECT_EQ(user.cell("Lines", 4, "Mfg"), "VLM");
    user.shot("invoice_road_assignment");
    user.press(Key::F12);
  }

  Row storedHeader(const std::string& number) const {
    return desk.another().tables(OrderKind::WorkOrder).header(number).value();
  }

  /// What the save recorded of each part, over the whole order.
  Decimal costOf(const std::string& number, std::string_view part) const {
    const Table materials = desk.session.open(kxwtxn::table);
    Decimal total = 0;
    for (const Row& row : materials.rows()) {
      if (trim(row[kxwtxn::fwkorderno]) == number && trim(row[kxwtxn::fpartno]) == part)
        total += row[kxwtxn::fcosttot];
    }
    return roundToCents(total);
  }

  void expectCostsAndRoute(const std::string& number) const {
    // SND delivers on Mondays and Thursdays: the first after Tuesday the 17th is Thursday the 19th.
    const Row header = storedHeader(number);
    EXPECT_EQ(header[fdistrib], "SND");
    EXPECT_EQ(header[feshpdate], Date(2026, 3, 19));
    EXPECT_EQ(header[fclaimno], "SND0319001");

    // The frame extrusion, 12.00 a foot, twice the net frame's width and height: the slider 60 x 48 takes
    // 18 ft, the hall window 36 x 48 14 ft, the door 71.5 x 79.5 25.1667 ft and each unit of the mull
    // 35.75 x 48 13.9583 ft: 85.0833 ft, 1021.00. The bay's units are still unsized, as the bay's design
    // comes from the plant.
    EXPECT_EQ(costOf(number, "FRAME-EXT"), Decimal(1021));
    EXPECT_EQ(costOf(number, "CAMLOCK-WH"), Decimal(3.85));  // one on the slider
    // Two cranks, 6.40 each, on each casement 3221: one in the mull and two in the bay.
    EXPECT_EQ(costOf(number, "CRANK-WH"), Decimal(38.40));
    // Four setting blocks at 0.04 in each 3010 and 3221: two in the mull, three in the bay, the hall window.
    EXPECT_EQ(costOf(number, "SETBLOCK"), Decimal(0.96));
    EXPECT_EQ(costOf(number, "DOORHANDLE-WH"), Decimal(19.75));
    EXPECT_EQ(costOf(number, "ROLLER-PD"), Decimal(9.80));  // two of 4.90
    // The mull's sealant, and its flashing tape at 12.60 a foot of its 48-inch height.
    EXPECT_EQ(costOf(number, "SEALANT-WH"), Decimal(3.10));
    EXPECT_EQ(costOf(number, "FLASHTAPE-4"), Decimal(50.40));
  }

  /// The shop floor puts the whole order into batch 3 of Wednesday the 11th.
  void batch(const std::string& number) {
    ShopFloor floor(desk.session);
    Bin next{.day = Date(2026, 3, 11), .batch = 3, .bin = 1};
    Workstation office = desk.another();
    for (const Row& line : office.openOrder(OrderKind::WorkOrder, number).lines()) {
      for (const Bin& bin : floor.batch(line[fserialno], next)) {
        bins.push_back(bin);
        next.bin = bin.bin + 1;
      }
    }
  }

  /// From the home screen, and back to it.
  void orderGlass(const std::string& number) {
    user.press(Key::F6);
    user.press(Key::F2);
    user.type("Batch Date", "03/11/2026");
    user.type("Batch #", "3");
    user.press(Key::Tab);
    user.shot("invoice_road_glass_order");
    user.click("process");
    const std::string told = user.answer("PO Search Result");
    // Of the 13 lites, the bay's five wait for its units' sizes: the slider's fixed lite and sash, the
    // mull's 3010 and the two of its 3221, the door's two panels and the hall window.
    EXPECT_THAT(told, HasSubstr("8 IGU PO Line Items Processed"));
    EXPECT_THAT(told, HasSubstr("Not ordered, without a glass size yet: " + number + " - 3"));
    user.press(Key::Escape);
    user.press(Key::F12);

    const CsvRows rows = readSupplierCsv(desk.session.installation().gigudir / "VLM20260310.csv");
    ASSERT_EQ(rows.size(), 9u) << rows.at(0).at(0);
    const std::vector<std::string> models{"3121",         "3121", "3010 (NMULL)", "3221 (NMULL)",
                                          "3221 (NMULL)", "3821", "3821",         "3010"};
    for (size_t row = 1; row < rows.size(); ++row) {
      EXPECT_EQ(rows[row].at(7), "1") << row;  // Qty: one of each, as every line is one window
      EXPECT_EQ(rows[row].at(41), models.at(row - 1)) << row;
      EXPECT_EQ(rows[row].at(1), "VLM20260310-1") << row;
    }
    // The slider's fixed lite, 27.25 x 45.5, with its flat white grid.
    EXPECT_EQ(rows[1].at(16), "27.25");
    EXPECT_EQ(rows[1].at(24), "F58-WHT");
  }

  /// The shop floor makes, ships and bills every unit on invoice 7001, on Wednesday the 18th.
  void shipAndBill() {
    ShopFloor floor(desk.session);
    const DateTime when(Date(2026, 3, 18), 14, 0);
    for (const Bin& bin : bins) {
      floor.complete(bin, when);
      floor.ship(bin, when);
      floor.invoice(bin, "7001");
    }
  }

  /// From the home screen, and back to it.
  void orderScreensAndPaint(const std::string& number) {
    user.press(Key::F6);
    user.press(Key::F3);
    user.pick("mode", "By Work Order");
    user.fill("Enter Work Order #", number);
    user.shot("invoice_road_screen_po");
    user.click("process");
    // One screen for each unit whose model's fourth digit says one: the slider 3121, the mull's 3221, the
    // bay's two 3221 and the door 3821; the 3010s are fixed. As the order defers its screens, they are
    // counted and marked but written to no file: the deferred-screen order makes them.
    EXPECT_THAT(user.answer("IGU Search Result"), HasSubstr("5 Screens PO Line Items Processed"));
    user.press(Key::Escape);
    for (const char* file : {"IQV031026.csv", "QV031026-BOXED.csv", "QV031026-PD.csv"}) {
      const CsvRows rows = readSupplierCsv(desk.session.installation().gscndir / file);
      ASSERT_EQ(rows.size(), 1u) << file;
      EXPECT_EQ(rows[0].at(0), "PO#") << file;
    }

    // Nothing of the order is painted, so there is no paint to order: no file, and nothing to say.
    user.press(Key::F5);
    user.fill("Enter Work Order #", number);
    user.shot("invoice_road_paint_po");
    user.click("Create Paint PO");
    EXPECT_FALSE(user.message());
    EXPECT_EQ(user.text("Enter Work Order #"), "");
    user.click("Exit");
    user.press(Key::F12);
  }

  Decimal dealerBalance() const {
    return desk.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fcurorder];
  }

  /// As the plant's report program opens it, for interactive use, once this program has ended. Answers the
  /// PDF of invoice 7001.
  std::filesystem::path printInvoices() {
    user.press(Key::F12);
    EXPECT_TRUE(user.hasEnded());
    user.start([&] { comprintinvoice(desk.session); });
    EXPECT_EQ(user.frontForm(), desk.session.caption("Print Invoices"));
    user.shot("invoice_road_print_invoices");
    EXPECT_FALSE(user.control("entry label").isEnabled()) << "a batch takes no entry, and its label says so";
    user.pickRow("choice", 1);
    EXPECT_TRUE(user.control("entry label").isEnabled());
    user.pickRow("choice", 0);
    user.click("Ok");  // a batch of every unprinted invoice
    EXPECT_EQ(user.answer("Invoice Printing"),
              "Invoice Batch Printing has completed and invoice print flags have been cleared.");
    user.press(Key::Escape);
    EXPECT_TRUE(user.hasEnded());
    const Row invoice = desk.session.open(kxinv::table).find(kxinv::FINVNO, "7001").value();
    EXPECT_TRUE(invoice[kxinv::fprinted]);
    const std::filesystem::path pdf = invoicePdfOf(desk.session, invoice);
    std::filesystem::copy_file(pdf, makeFolder(sourceFolder() / "build" / "shots") / "invoice_road.pdf",
                               std::filesystem::copy_options::overwrite_existing);
    return pdf;
  }

  void expectInvoice(const std::filesystem::path& pdf) const {
    const std::string invoice = replaceAll(pdfPictureText(pdf), ",", "");
    // Each window one at the dealer's 50 off, as the plant's work order of the dealer's road prices them:
    // the slider 575.20 lists, 287.60 net; the mull 812.44, 406.22; the bay 2809.92, 1404.96; the door
    // 1756.04, 878.02. The hall window 3010 36 x 48, 12 sq ft, lists 120 + 12 x 12 = 264, preserve
    // 0.50 x 12 + 0.03 x 12 = 6.36 / 0.5 = 12.72, neat 3.00 / 0.5 = 6.00, 3.0 mm glass on 33.5 x 45.5 =
    // 11 sq ft = 11.00 and the May 2021 increase 2.00 / 0.5 = 4.00: 297.72, 148.86 net.
    for (const char* net : {"287.60", "406.22", "1404.96", "878.02", "148.86"})
      EXPECT_THAT(invoice, HasSubstr(net));
    // 3125.66 in all; Velmora's 6.5% is 203.1679 and its 2.1% 65.63886: 3125.66 + 203.17 + 65.64.
    EXPECT_THAT(invoice, HasSubstr("Subtotal: 3125.66"));
    EXPECT_THAT(invoice, HasSubstr("Tax 1: 203.17"));
    EXPECT_THAT(invoice, HasSubstr("Tax 2: 65.64"));
    EXPECT_THAT(invoice, HasSubstr("Total: 3394.47"));
    EXPECT_THAT(invoice, HasSubstr("P.O.: LH-7"));
    EXPECT_THAT(invoice, HasSubstr("1420 CANNERY ROAD 1420 CANNERY ROAD"));  // billed and shipped there
  }

  /// The accounting package's import file of the day's invoices, as another program reads it: the
  /// amount before tax, and each tax with its rate.
  void expectImported(const std::string& number) const {
    const std::vector<std::string> imported = importedInvoices();
    ASSERT_EQ(imported.size(), 2u) << imported.at(0);
    EXPECT_EQ(
        split(imported[1], '|'),
        (std::vector<std::string>{"HARBOR01", "7001", "2026-03-11", "3125.66", "3125.66", number + " - LH-7",
                                  "",         "",     "0.0",        "",        "",        "4010",
                                  "0.0",      "00WA", "6.5",        "203.17",  "2717",    "2.1",
                                  "65.64",    "",     "0.0",        "0.0",     "",        "",
                                  ""}));
  }

  std::vector<std::string> importedInvoices() const {
    const ScratchFolder folder;
    const std::filesystem::path out = folder / "rows.txt";
    const std::filesystem::path reader = sourceFolder() / "tests/support/readers/read_table.py";
    const std::filesystem::path file = invoicesFolder(desk.session) / "20260310_KTRINV.dbf";
    const StartResult read =
        SystemPrograms().run({"/usr/bin/python3", {reader.string(), file.string(), out.string()}});
    if (!read) return {read.problem};
    return words(readFile(out), "\n");
  }

  /// The plant's reporting database, and the program told where it is and to mirror into it.
  void useReportingDatabase() {
    reporting.execute(readFile(sourceFolder() / "docs" / "report_primary.sql"));
    Settings& settings = desk.session.settings();
    settings.store("gsqlserverstring",
                   fmt::format("DRIVER={{{}}};SERVER=127.0.0.1;PORT={};DATABASE=postgres;UID=mirror",
                               kOdbcDriver, reportingServer.port()));
    settings.store("gsqlserverpassword", passwordAsSetting(settings, kReportingPassword));
    setSwitch("gUseSqlKTR", "1");
  }

  /// From the home screen: a save of the order mirrors it as it stands now.
  void mirror(const std::string& number) {
    user.press(Key::F5);
    user.type(number + "\n");
    EXPECT_THAT(user.answer("Work Order " + number), HasSubstr("have been batched."));
    user.press(Key::F5);
    user.press(Key::F5);
    user.press(Key::F12, 2);
  }

  /// Each line's material cost, as the costing run recorded it and the mirror carries it.
  void expectMirrored(const std::string& number) {
    const auto found =
        reporting
            .query(fmt::format("SELECT fmodelno, fnet, fextended, fmat_cost, fbatchno, fbinno, "
                               "finvno FROM ReportPrimary WHERE fwkorderno = '{}' "
                               "ORDER BY fitemno, fserialno",
                               number))
            .rows;
    struct Mirrored {
      std::string_view model;
      Decimal net;
      Decimal cost;
      int bin = 0;  // 0: no production row of its own
    };
    // Glass costs 4.55 a sq ft of whole square feet: 270 Neat on clear 1.00 and 3.0 mm 3.00, preserve 0.30
    // and the neat film 0.25; tempered 3.1 mm 6.65. A made-up screen costs 21.382.
    const std::vector<Mirrored> expected{
        // 216.00 of frame, fixed lite 27.25 x 45.5 = 8.61 sq ft, 9 x 4.55 = 40.95, vent 27.25 x 43 = 8.14,
        // 8 x 4.55 = 36.40, the cam lock 3.85.
        {"3121", Decimal(287.60), Decimal(297.20), 1},
        // Sealant 3.10, tape 50.40; the 3010 167.4996 of frame, 33.25 x 45.5 = 10.51 sq ft, 11 x 4.55 =
        // 50.05, blocks 0.16; the 3221 167.4996, its top lite 33.25 x 21.25 = 4.91, 5 x 4.55 = 22.75, cranks
        // 12.80, blocks 0.16.
        {"NMULL", Decimal(406.22), Decimal(474.4192)},
        {"3010", 0, 0, 2},
        {"3221", 0, 0, 3},
        // Unsized units: cranks and blocks of the two 3221, 2 x 12.96, and the 3010's blocks.
        {"3BAY", Decimal(1404.96), Decimal(26.08)},
        {"3221", 0, 0, 4},
        {"3010", 0, 0, 5},
        {"3221", 0, 0, 6},
        // 302.0004 of frame, each panel 30 x 71.5 = 14.90 sq ft, 15 x 6.65 = 99.75, the handle 19.75, two
        // rollers 9.80 and the screen 21.382.
        {"3821", Decimal(878.02), Decimal(552.4324), 7},
        // 168.00 of frame, 33.5 x 45.5 = 10.59 sq ft, 11 x 4.55 = 50.05, blocks 0.16.
        {"3010", Decimal(148.86), Decimal(218.21), 8},
    };
    ASSERT_EQ(found.size(), expected.size());
    Decimal costed = 0;
    for (size_t row = 0; row < expected.size(); ++row) {
      const Mirrored& hand = expected[row];
      EXPECT_EQ(found[row][0], Value(std::string(hand.model))) << row;
      EXPECT_EQ(found[row][1], Value(hand.net)) << row;
      EXPECT_EQ(found[row][2], Value(hand.net)) << row;  // one of each
      EXPECT_EQ(found[row][3], Value(hand.cost)) << row;
      costed += found[row][3].number();
      if (hand.bin == 0) {
        EXPECT_TRUE(found[row][6].isNull()) << row;
        continue;
      }
      EXPECT_EQ(found[row][4], Value(Decimal(3))) << row;
      EXPECT_EQ(found[row][5], Value(Decimal(hand.bin))) << row;
      EXPECT_EQ(found[row][6], Value("7001")) << row;
    }
    // 297.20 + 474.4192 + 26.08 + 552.4324 + 218.21.
    EXPECT_EQ(roundToCents(costed), Decimal(1568.34));
  }

  Workstation dealer;
  ScratchFolder inbox;
  ScratchFolder reportingFolder;
  PeerProcess reportingServer{
      "postgres_server.py",
      {reportingFolder.path().string(), "mirror", std::string(kReportingPassword), "120"}};
  OdbcConnection reporting{OdbcServer{.driver = std::string(kOdbcDriver),
                                      .host = "127.0.0.1",
                                      .port = reportingServer.port(),
                                      .database = "postgres",
                                      .user = "mirror",
                                      .password = std::string(kReportingPassword),
                                      .loginSeconds = 5}};
  std::vector<Bin> bins;
};

TEST_F(InvoiceRoad, AReceivedOrderIsPostedCostedRoutedOrderedForInvoicedAndMirrored) {
  const std::string number = receiveAndPost(sendFromDealer());
  setSwitch("gDoCostingInOrderEntry", "1");
  useReportingDatabase();
  startAs("SUPER");

  costAndRoute(number);
  expectCostsAndRoute(number);
  deferScreens(number);
  assignPlants(number);
  user.press(Key::F12);

  batch(number);
  orderGlass(number);
  orderScreensAndPaint(number);

  shipAndBill();
  const Decimal balanceBefore = dealerBalance();
  expectInvoice(printInvoices());
  EXPECT_EQ(balanceBefore - dealerBalance(), Decimal(3394.47));
  expectImported(number);

  startAs("SUPER");
  mirror(number);
  expectMirrored(number);
}

}  // namespace
}  // namespace rvde
