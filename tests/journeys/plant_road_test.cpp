// One work order from a dealer's desk to the plant: entered, priced, sent by FTP, posted, costed and
// acknowledged by mail, with a dealer installation and a plant installation side by side.

#include <gmock/gmock.h>

#include <span>

#include "app/program.h"
#include "documents/acknowledgement_settings.h"
#include "journeys/line_entry.h"
#include "journeys/program_start.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/data_directory.h"
#include "session/order_tables.h"
#include "session/settings_password.h"
#include "support/pdf_text.h"
#include "support/peer_process.h"
#include "support/project_folders.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

/// A line as the dealer's screen shows it: the list of one unit, the discount and the net of one unit.
struct HandPrice {
  std::string_view model;
  std::string_view list;
  std::string_view net;
};

// The quote is DEMO's, for its customer ASHMEDOW, whose 40 percent comes off every series. The own book
// prices what it has rows for and leaves its manual discount of 40 on the line; the standard books price the
// rest. Every window keeps its series' defaults: white, 270 low-E with neat, preserve film and argon.
constexpr HandPrice kQuoteLines[] = {
    // 3121 60 x 48: no row of its own in ASHMEDOW's book, so the standard books, as for DEMO's 40 percent:
    // 480 + preserve 10.60 / 0.6 = 17.67 + neat 5.00 / 0.6 = 8.33 + 3.0 mm glass 9 + 9 sq ft at 1.00
    // + flat grids 12 + 1.50 x 20 = 42.00 + May 2021 increase 2.00 / 0.6 = 3.33 = 569.33; net 341.598.
    {"3121", "569.33", "341.60"},
    // NMULL 72 x 48 of a 3010 and a 3221, 35.75 x 48 each, from the own book at F = 0.6. The 3010 prices as
    // its direct-set 3310, in the 36 x 48 cell: 280.00; neat round(11.92, 0) = 12 sq ft x .32 = 3.84 / 0.6
    // = 6.40; preserve 11.92 sq ft x .37 = 4.41 / 0.6 = 7.35: 293.75. The 3221 in its 36 x 60 cell: 330.00
    // + 6.40 + 7.35 = 343.75. Mull 6 ft x 7.00 = 42.00 / 0.6 = 70.00. 707.50; net 424.50.
    {"NMULL", "707.50", "424.50"},
    // 3BAY 96 x 48, 32 sq ft, standard: 1800 + 30 x 32 = 2760 + preserve 16.96 / 0.6 = 28.27
    // + neat 8.00 / 0.6 = 13.33 = 2801.60; net 1680.96.
    {"3BAY", "2801.60", "1680.96"},
    // 3821 72 x 80, standard: 1420 + preserve 21.18 / 0.6 = 35.30 + neat 10.00 / 0.6 = 16.67 + rolled steel
    // screen 9.84 / 0.6 = 16.40 + May 2021 7.00 / 0.6 = 11.67 + per panel 2 x 20 = 40 + Oct 2021 2 x 50
    // = 100 / 0.6 = 166.67 = 1706.71; net 1024.026.
    {"3821", "1706.71", "1024.03"},
    // 3310 36 x 48 from the own book: 280.00 + neat 12 x .32 = 3.84 / 0.6 = 6.40 + preserve 12.00 x .37
    // = 4.44 / 0.6 = 7.40 = 293.80; net 176.28.
    {"3310", "293.80", "176.28"},
};

/// What the calculator shows of one line: sell, purchase, gross profit and its percent.
struct HandFigures {
  std::string_view sell;
  std::string_view purchase;
  std::string_view profit;
  std::string_view percent;
};

// The purchase price is at the wholesale of the logged-in account, DEMO, whose 3000 series pays 50: the line
// is priced again with 50 as its series discount, and the sell price is the net, since ASHMEDOW has no
// markup formulas. The own book's manual discount of 40 stays on the line, so the adders of a unit turn into
// list at 0.6 and the dated increases of the line at 0.5.
constexpr HandFigures kCalculatorLines[] = {
    // 480 + 17.67 + 8.33 + 18 + 42 + 2.00 / 0.5 = 4.00 = 570.00 x 0.5 = 285.00; 56.60 over 285.00.
    {"341.60", "285.00", "56.60", "19.86"},
    // The mull has no series of its own, so the book takes F from the line's discount, 50: 280 + 3.84 / 0.5
    // + 4.41 / 0.5 = 296.50; 330 + 7.68 + 8.82 = 346.50; mull 42.00 / 0.5 = 84.00. 727.00 x 0.5 = 363.50.
    {"424.50", "363.50", "61.00", "16.78"},
    // 2801.60 x 0.5 = 1400.80.
    {"1680.96", "1400.80", "280.16", "20.00"},
    // 1420 + 35.30 + 16.67 + 16.40 + 7.00 / 0.5 + 40 + 100 / 0.5 = 1742.37 x 0.5 = 871.185.
    {"1024.03", "871.19", "152.84", "17.54"},
    // The book's own 40 for the 3000 series: 293.80 x 0.5 = 146.90.
    {"176.28", "146.90", "29.38", "20.00"},
};

// Sell 341.60 + 424.50 + 1680.96 + 1024.03 + 176.28 = 3647.37; purchase 285.00 + 363.50 + 1400.80 + 871.19
// + 146.90 = 3067.39; profit 579.98, which is 18.908 percent of the purchase.
constexpr std::string_view kOrderTotal = "3647.37";
constexpr std::string_view kPurchaseTotal = "3067.39";
constexpr std::string_view kGrossProfit = "579.98";
constexpr std::string_view kGrossPercent = "18.91";

/// The work order that the quote becomes is DEMO's own, priced at DEMO's 50 percent on work orders from the
/// standard books, as in the whole road of a quote. Each line keeps the options that it was quoted with.
constexpr HandPrice kWorkOrderLines[] = {
    // 480 + 10.60 / 0.5 + 5.00 / 0.5 + 18 + 42 + 2.00 / 0.5 = 480 + 21.20 + 10 + 18 + 42 + 4 = 575.20.
    {"3121", "575.20", "287.60"},
    // 3010: 120 + 12 x 12 = 264 + preserve 6.36 / 0.5 = 12.72 + neat 3.00 / 0.5 = 6 + 3.0 mm on 11 sq ft;
    // 3221: 200 + 15 x 12 = 380 + 12.72 + 6 + 3.0 mm on 5 + 5 sq ft; mull 20 / 0.5 = 40, mull increase
    // 10 / 0.5 = 20, May 2021 increase 25 / 0.5 = 50. 293.72 + 408.72 + 110 = 812.44.
    {"NMULL", "812.44", "406.22"},
    // 2760 + 16.96 / 0.5 + 8.00 / 0.5 = 2760 + 33.92 + 16 = 2809.92.
    {"3BAY", "2809.92", "1404.96"},
    // 1420 + 21.18 / 0.5 + 10 / 0.5 + 9.84 / 0.5 + 7 / 0.5 + 40 + 100 / 0.5
    // = 1420 + 42.36 + 20 + 19.68 + 14 + 40 + 200 = 1756.04.
    {"3821", "1756.04", "878.02"},
    // 3310 in the standard book: 140 + 12 x 12 sq ft = 284 + preserve 0.50 x 12 + 0.03 x 12 = 6.36 / 0.5
    // = 12.72 + neat 3.00 / 0.5 = 6 + 3.0 mm on its 11 sq ft lite = 11 + May 2021 2.00 / 0.5 = 4 = 317.72.
    {"3310", "317.72", "158.86"},
};

// The acknowledgement: 287.60 + 406.22 + 1404.96 + 878.02 + 158.86 = 3135.66; Velmora's state tax of 6.5%
// is 203.8179 and its city tax of 2.1% is 65.84886, so 3135.66 + 203.82 + 65.85 = 3405.33.
constexpr std::string_view kAcknowledgedTotal = "3405.33";

/// The material that the plant's save records for a line, from the sample's bills of material and parts:
/// frame extrusion FR100 at 12.00 a foot of (width + height) x 2 / 12; insulated glass by its whole square
/// feet at the glass grid's clear 270 Neat price, 1.00 + strength / 10 (2.00 more tempered), with the
/// vendor's 0.25 for neat and 0.30 for preserve; hardware at its part's cost.
struct HandCost {
  std::string_view model;
  std::string_view cost;
};

constexpr HandCost kCosts[] = {
    // 60 x 48: 18 ft = 216.00; the fixed lite of 27.25 x 45.5 = 1239.875 sq in is 9 sq ft, at 4.00 + 0.25
    // + 0.30 = 4.55 that is 40.95; the vent lite of 27.25 x 43 = 1171.75 sq in is 8 sq ft, 36.40; a cam lock
    // 3.85. 297.20.
    {"3121", "297.2"},
    // The mull: sealant 3.10 and 48 / 12 = 4 ft of flashing tape at 12.60 = 50.40. The 3010 of 35.75 x 48:
    // 13.9583 ft = 167.4996, 11 sq ft of glass = 50.05, four setting blocks at 0.04 = 0.16. The 3221:
    // 167.4996, its fixed lite of 5 sq ft = 22.75, two cranks at 6.40 = 12.80, 0.16. 474.4192.
    {"NMULL", "474.4192"},
    // The bay's units were given no sizes, so only their hardware: 12.80 + 0.16 + 0.16 + 12.80 + 0.16.
    {"3BAY", "26.08"},
    // 71.5 x 79.5: 25.1667 ft = 302.0004; two tempered 3.1 lites of 30 x 71.5 = 2145 sq in, 15 sq ft, at
    // 1.00 + 3.10 + 2.00 + 0.55 = 6.65: 99.75 each; a handle set 19.75; two rollers at 4.90 = 9.80; a
    // made-up screen 21.382. 552.4324.
    {"3821", "552.4324"},
    // The 3310 has no bill of material.
    {"3310", "0"},
};

// 297.20 + 474.4192 + 26.08 + 552.4324 + 0.
constexpr std::string_view kCostedTotal = "1350.1316";

constexpr std::string_view kFtpPassword = "Sill-Plate-4";
constexpr std::string_view kMailPassword = "Head-Jamb-9";
constexpr std::string_view kCalculator = "grdCalculator";

class DealerToPlant : public testing::Test {
 protected:
  DealerToPlant() {
    // DEMO's ZIP code puts it in the second sales region, whose FTP account the login hands to EDT.
    Settings& settings = dealer.session.settings();
    settings.store(guseftpservername.key, "127.0.0.1:" + std::to_string(ftp.port()));
    settings.store("gedtregion2password", passwordAsSetting(settings, kFtpPassword));
    Settings& mail = plant.session.settings();
    mail.store(kAckMailServer.key, "127.0.0.1");
    mail.store(kAckMailPort.key, std::to_string(smtp.port()));
    mail.store(kAckMailUser.key, "acknowledgements@quellmont.example");
    mail.store(kAckMailPassword.key, passwordAsSetting(mail, kMailPassword));
    mail.store(kMailCaFile.key, certificate.certificate.string());
    // The plant records each saved order's material.
    plant.session.open(configpro::table)
        .findBeginning(configpro::KEYWORD, "gDoCostingInOrderEntry")
        ->set(configpro::setting, "1");
  }

  void startAt(Workstation& desk, std::string_view account, std::string_view name) {
    startProgramAt(user, clock, programs, desk, account, name);
  }

  static std::string amount(std::string text) { return replaceAll(text, ",", ""); }

  void expectPrice(const HandPrice& hand) {
    if (!user.has("Extended Net")) user.press(Key::F4);
    EXPECT_EQ(user.text(entry::kModel), hand.model);
    EXPECT_EQ(amount(user.text("List Retail:")), hand.list) << hand.model;
    EXPECT_EQ(val(user.text("List Discount  (%):")), 40) << hand.model;
    EXPECT_EQ(amount(user.text("Net Price")), hand.net) << hand.model;
  }

  /// A gridded slider, a mull of two units, a bay, a patio door and a picture window from the own book.
  void enterLines() {
    enterWindow(user, "3121", "60", "48", "living room");
    user.pick("optFgridPage1", "5/8\" Flat White");
    expectPrice(kQuoteLines[0]);
    enterWindow(user, "NMULL", "72", "48", "study");
    user.press(Key::Tab);
    user.pick("optFmodelno1", "3010");
    user.pick("optFmodelno2", "3221");
    expectPrice(kQuoteLines[1]);
    enterWindow(user, "3BAY", "96", "48", "dining room");
    user.press(Key::Tab);
    expectPrice(kQuoteLines[2]);
    enterWindow(user, "3821", "72", "80", "deck");
    expectPrice(kQuoteLines[3]);
    enterWindow(user, "3310", "36", "48", "hall");
    expectPrice(kQuoteLines[4]);
    user.shot("plant_road_lines");
  }

  void expectCalculator() {
    for (int row = 0; row < 5; ++row) {
      const HandFigures& hand = kCalculatorLines[row];
      EXPECT_EQ(user.cell(kCalculator, row, "Model"), kQuoteLines[row].model);
      EXPECT_EQ(amount(user.cell(kCalculator, row, "Sell $")), hand.sell) << row;
      EXPECT_EQ(amount(user.cell(kCalculator, row, "Purch $")), hand.purchase) << row;
      EXPECT_EQ(amount(user.cell(kCalculator, row, "Gross $")), hand.profit) << row;
      EXPECT_EQ(user.cell(kCalculator, row, "Gross %"), hand.percent) << row;
    }
    EXPECT_EQ(user.text("Quantity Total"), "5");
    EXPECT_EQ(amount(user.text("Order Total")), kOrderTotal);
    EXPECT_EQ(amount(user.text("Purchase Total")), kPurchaseTotal);
    EXPECT_EQ(amount(user.text("Gross Profit $")), kGrossProfit);
    EXPECT_EQ(user.text("Gross Profit %"), kGrossPercent);
  }

  /// From the quote's line form, which the calculator leaves in view, to the dealer's work order sent.
  void convertAndSend() {
    user.press(Key::F5);
    user.press(Key::F12);
    user.press(Key::F7);
    user.answer("Convert Quote #", Answer::Yes);
    user.answer("has been successfully converted", Answer::Yes);
    // The work order is the dealer's own, and still names the customer's yard. The dealer switches the
    // option off and on again, and the order ships to the dealer.
    user.answer("Ship To Dealer");
    user.press(Key::F5);
    user.answer("Ship To Dealer");
    user.fill("Ship to Dealer", "N");
    user.fill("Ship to Dealer", "Y");
    EXPECT_EQ(user.text("Ship-to Company"), "HARBORVIEW WINDOW & DOOR");
    user.shot("plant_road_work_order");
    user.press(Key::F5);
    expectLines(kWorkOrderLines, "50");
    user.press(Key::F12);

    user.press(Key::F7);
    user.answer("has been selected for Electronic Data Transfer", Answer::Yes);
    EXPECT_THAT(user.answer("Your Dealer EDT Time Stamp for this EDT session is:", Answer::Yes),
                HasSubstr("DEMO-ADMIN-_"));
    EXPECT_THAT(user.answer("Electronic Data Transfer"),
                HasSubstr("Electronic Data Transfer was successful!"));
    user.shot("plant_road_sent");
    quit();
  }

  /// From the header form, the lines of the order in hand.
  void expectLines(std::span<const HandPrice> lines, std::string_view discount) {
    user.press(Key::F4);
    for (size_t row = 0; row < lines.size(); ++row) {
      user.pickRow("Lines", static_cast<int>(row));
      if (!user.has("Extended Net")) user.press(Key::F4);
      EXPECT_EQ(user.text(entry::kModel), lines[row].model);
      EXPECT_EQ(amount(user.text("List Retail:")), lines[row].list) << lines[row].model;
      EXPECT_EQ(val(user.text("List Discount  (%):")), val(discount)) << lines[row].model;
      EXPECT_EQ(amount(user.text("Net Price")), lines[row].net) << lines[row].model;
    }
  }

  void quit() {
    for (int form = 0; form < 4 && !user.hasEnded(); ++form) user.press(Key::F12);
    ASSERT_TRUE(user.hasEnded());
  }

  /// What the plant's FTP server holds goes into the plant's hold tables, as its receiving program does.
  std::string sentStamp() {
    const std::vector<std::filesystem::path> sent = filesIn(ftpRoot.path(), "*.txt");
    EXPECT_EQ(sent.size(), 1u);
    const std::vector<std::string> held = sample::receiveEdtOrders(plant.session, sent);
    EXPECT_EQ(held.size(), 1u);
    return sent.at(0).stem().string();
  }

  /// SUPER audits the received order, gives it its tax code and posts it.
  void postAtThePlant() {
    startAt(plant, "PLANT", "SUPER");
    user.press(Key::F3);
    EXPECT_EQ(user.rows("").size(), 1u) << "the review lists the order that came in";
    user.shot("plant_road_review");
    user.press(Key::F4);
    user.press(Key::Enter);
    EXPECT_THAT(user.frontForm(), HasSubstr("- EDT Review"));
    user.press(Key::F5);
    user.answer("Tax");
    user.pick("Tax Code", "Velmora");
    user.press(Key::F5);
    user.shot("plant_road_received");
    user.press(Key::F7);
    EXPECT_THAT(user.answer("Electronic Data Transfer"),
                HasSubstr("has successfully\rposted to KTR Database.\r\rThe new KTR Work Order Number is:   "
                          "200000"));
    user.press(Key::F12);
  }

  /// Its save records the material of each line.
  void costAtThePlant() {
    user.press(Key::F5);
    user.type("200000\n");
    user.press(Key::F5);
    expectLines(kWorkOrderLines, "50");
    user.press(Key::F5);
    for (size_t row = 0; row < std::size(kCosts); ++row) {
      user.pickRow("Lines", static_cast<int>(row));
      EXPECT_EQ(val(amount(user.text("Material Costs:"))), round(val(kCosts[row].cost), 2))
          << kCosts[row].model;
    }
    user.pickRow("Lines", 0);
    user.shot("plant_road_costed");
    user.press(Key::F12, 2);

    const OrderTables tables = OrderTables::open(plant.session, OrderKind::WorkOrder);
    Decimal total;
    size_t row = 0;
    for (const Row& line : tables.linesOf(tables.header("200000").value())) {
      ASSERT_LT(row, std::size(kCosts));
      EXPECT_EQ(line[fmodelno], kCosts[row].model);
      EXPECT_EQ(line[fmat_cost], val(kCosts[row].cost)) << kCosts[row].model;
      total += line[fmat_cost];
      ++row;
    }
    EXPECT_EQ(total, val(kCostedTotal));
    const Row header = tables.header("200000").value();
    EXPECT_EQ(header[fdlorderno], "200000") << "the dealer's own number";
    EXPECT_EQ(header[fedtstatus], "AUDITED/POSTED");
    EXPECT_EQ(header[fspecscrn], "D") << "its screens still ship after the windows";
  }

  /// The pending acknowledgement goes to the dealer by mail, once DEMO has an address for it.
  void acknowledge() {
    user.press(Key::F7);
    user.shot("plant_road_acknowledgements");
    ASSERT_EQ(user.rows("grdPendingConfirmations").size(), 1u);
    user.clickCell("grdPendingConfirmations", 0, "Email", forms::Click::Double);
    user.check("Email");
    user.fill("\"Send To\" Email Address ( One email address per line )", "orders@harborview.example");
    user.click("Save & Exit");
    user.clickCell("grdPendingConfirmations", 0, "Sel");
    user.press(Key::F6);
    user.answer("All selected pending Acknowledgements will now be processed", Answer::Yes);
    user.answer("Are you sure?", Answer::Yes);
    EXPECT_EQ(user.answer("Pending Acknowledgements"),
              "Selected Pending Acknowledgements have been delivered without errors.\r");
    EXPECT_TRUE(user.rows("grdPendingConfirmations").empty());
    quit();
  }

  /// The first message, as a mail program reads it.
  std::string receivedMail() const {
    const std::filesystem::path out = mailbox / "read.txt";
    const StartResult read =
        SystemPrograms().run({"/usr/bin/python3",
                              {(sourceFolder() / "tests/support/peers/read_mail.py").string(),
                               (mailbox / "1.eml").string(), out.string()}});
    return read ? readFile(out) : read.problem;
  }

  /// What went to the dealer: the document that was attached, as the plant wrote it.
  std::string acknowledgementText() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(plant.files().folder() / "TEMP")) {
      if (entry.path().filename() == "DEMO_WO_200000__WEIR-ROAD.pdf") {
        copyFile(entry.path(),
                 makeFolder(sourceFolder() / "build" / "shots") / "plant_road_acknowledgement.pdf");
        return replaceAll(pdfPictureText(entry.path()), ",", "");
      }
    }
    return {};
  }

  Workstation dealer{sample::Kind::Dealer};
  ScratchFolder ftpRoot;
  PeerProcess ftp{"ftp_server.py", {ftpRoot.path().string(), "region2", std::string(kFtpPassword), "60"}};
  Workstation plant{sample::Kind::Plant};
  ScratchFolder mailbox;
  TestCertificate certificate = makeTestCertificate(mailbox.path());
  PeerProcess smtp{
      "smtp_server.py",
      {mailbox.path().string(), "60", "--tls", certificate.certificate.string(), certificate.key.string(),
       "--login", "acknowledgements@quellmont.example", std::string(kMailPassword)}};
  ManualClock clock{dealer.clock.now()};
  RecordedPrograms programs;
  User user;
};

TEST_F(DealerToPlant, AnOrderGoesFromTheDealersDeskToThePlantAndItsAcknowledgementComesBack) {
  startAt(dealer, "DEMO", "ADMIN");
  user.press(Key::F4);
  user.press(Key::F5);
  user.fill("Dealer", "ASHMEDOW");
  user.pick("Screen Handling", "Deferred");
  user.shot("plant_road_header");
  user.press(Key::F9);
  user.fill("Job Name and Address", "Weir Road");
  user.press(Key::F4);
  enterLines();

  user.press(Key::F6);
  user.shot("plant_road_calculator");
  expectCalculator();
  user.press(Key::F12);
  user.answer("Ignore all changes and exit?", Answer::Yes);
  convertAndSend();

  const std::string stamp = sentStamp();
  postAtThePlant();
  costAtThePlant();
  acknowledge();
  const std::string mail = receivedMail();
  EXPECT_THAT(mail, HasSubstr("to: orders@harborview.example"));
  EXPECT_THAT(mail, HasSubstr("subject: Work Order Acknowledgements for DEMO"));
  EXPECT_THAT(mail, HasSubstr("attachment: DEMO_WO_200000__WEIR-ROAD.pdf"));
  const std::string acknowledged = acknowledgementText();
  EXPECT_THAT(acknowledged, HasSubstr("Total $ " + std::string(kAcknowledgedTotal)));
  EXPECT_THAT(acknowledged, HasSubstr("Order Acknowledgement"));

  // Back at the dealer, the order that went out shows how it went.
  startAt(dealer, "DEMO", "ADMIN");
  user.press(Key::F5);
  user.type("200000\n");
  user.press(Key::F9);
  EXPECT_EQ(user.text("Order Stamp"), stamp + ".txt");
  EXPECT_THAT(user.text("Status"), testing::StartsWith("TRANSMITTED 03/10/2026"));
  user.shot("plant_road_back_at_the_dealer");
  quit();
}

}  // namespace
}  // namespace rvde
