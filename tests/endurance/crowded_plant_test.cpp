// Eight dealer stations send their orders by EDT to a real FTP server while two plant stations on one data
// directory take them in, post them, invoice them and print the invoice batches.

#include <gmock/gmock.h>
#include <sys/file.h>

#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "edt/edt_text.h"
#include "edt/order_sending.h"
#include "edt/received_order_posting.h"
#include "endurance/soundness.h"
#include "invoicing/import_file.h"
#include "invoicing/invoice_run.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/invoice_records.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/credentials.h"
#include "session/database.h"
#include "session/settings.h"
#include "support/child_process.h"
#include "support/peer_process.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

// Eight stations with two orders each make the 16 orders that the test expects to find on both
// sides.
constexpr int kDealerStations = 8;
constexpr int kOrdersEach = 2;
constexpr int kPlantStations = 2;
constexpr std::string_view kPassword = "Crowded-Yard-5";

/// The dealer's installation and the plant's, and the FTP server between them.
struct DealersAndPlant {
  // The order of these members matters: serverRoot has to exist before server, which is started on
  // its path, and is destroyed after it.
  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  ScratchFolder serverRoot;
  ScratchFolder plantSide;
  PeerProcess server{"ftp_server.py", {serverRoot.path().string(), "demo", std::string(kPassword), "180"}};

  // Puts the server's address and login into the first row of the dealer's rvedt table, which must
  // already have one. This happens before the dealer stations are made, so they find it there. The
  // server is started with the user demo while the setting reads "de mo", so the sends also cover
  // a name with a blank in it.
  DealersAndPlant() {
    Table settings = dealer.session.open(rvedt::table);
    Row row = *settings.rows().first();
    row.set(rvedt::fftpserver, address());
    row.set(rvedt::fftpuser, "de mo");
    row.set(rvedt::fftppass, std::string(kPassword));
    row.set(rvedt::fftpserdir, "/");
  }

  std::string address() const { return "127.0.0.1:" + std::to_string(server.port()); }
  // A marker file. The test writes it once every dealer process has ended, and the plant stations
  // take it as the sign that no further file will come.
  fs::path allSent() const { return plantSide / "all sent"; }
};

/// Yes to the send's confirmation, and to every offer to try again a record that another station holds: the
/// pauses of a test's clock take no time, so the program asks far sooner than it would at a real station.
void keepTrying(Workstation& station) {
  // Replaces whatever answers were queued before, so call it before the work whose prompts it
  // should answer.
  station.prompts.answers.assign(100'000, Answer::Yes);
}

/// A dealer's clerk enters, saves and sends orders of a slider and labour, one after another.
bool sendOrders(const DealersAndPlant& both, int clerk, Workstation& station) {
  // The pauses of a test's clock take no time, so the usual wait would be over at once.
  station.session.database().gwaitforlock = 100'000;
  station.session.settings().set(guseftpservername.key, both.address());
  keepTrying(station);
  for (int order = 0; order < kOrdersEach; ++order) {
    OpenOrder& sent = station.newOrder(OrderKind::WorkOrder);
    // Gives clerk 3's second order "PO 3-1". The number is different for each order, and the plant
    // side relies on that to find an order again after posting; the "PO " prefix sets these orders
    // apart from others in the tables.
    sent.header().set(fpono, fmt::format("PO {}-{}", clerk, order));
    station.addLine(sent, {"3121", 48, 36});
    station.addAccessory(sent, "LABOR", 80);
    station.save(sent);
    // The order has to be saved and marked before it can be transmitted.
    if (!comedtmark(sent)) return false;
    calledttransmit(sent);
    // The outcome is read from the order's own status, and the titles of the prompts shown so far
    // tell why a send stopped.
    if (!beginsWith(sent.header()[fedtstatus], "TRANSMITTED")) {
      throw std::runtime_error("not sent: " + join(station.prompts.titles(), ", "));
    }
  }
  return true;
}

/// The plant's receiving lies outside the program and runs once at a time; a station takes a file that the
/// server is done with for itself by moving it off the server.
std::optional<std::string> receiveOne(Workstation& station, const DealersAndPlant& both, int plantStation) {
  for (const fs::path& file : filesIn(both.serverRoot.path(), "*.txt")) {
    // The server may still be writing it.
    std::error_code gone;
    // The other station may move the file away between the listing and this call, so a failure
    // here means going on to the next file. A file written 200 ms ago is passed over as well and
    // is taken by a later call.
    const auto written = fs::last_write_time(file, gone);
    if (gone || fs::file_time_type::clock::now() - written < std::chrono::milliseconds(500)) continue;
    const fs::path taken = makeFolder(both.plantSide / std::to_string(plantStation)) / file.filename();
    std::error_code lost;
    // The move is the claim. When both stations try the same file, one rename succeeds and the
    // other fails, and the loser tries the next file. This needs both scratch folders on one file
    // system, as rename does not move files across them.
    fs::rename(file, taken, lost);
    if (lost) continue;
    // Both plant processes open the same lock file, so the exclusive lock lets one receive while
    // the other waits. Closing the descriptor releases it.
    const int receiving = ::open((both.plantSide / "receiving").c_str(), O_CREAT | O_RDWR, 0600);
    ::flock(receiving, LOCK_EX);
    const fs::path files[] = {taken};
    // One file is handed over, so its hold number is the first; at() throws if nothing was
    // received.
    std::string holdNumber = sample::receiveEdtOrders(station.session, files).at(0);
    ::close(receiving);
    return holdNumber;
  }
  // Means that no file is ready at the moment, not that the work is over; the caller decides that.
  return std::nullopt;
}

/// The shop floor bills the posted order's line and labour on an invoice of its own number.
void invoicePosted(Workstation& station, const std::string& number, const std::string& invoiceNumber) {
  const OrderTables& orders = station.tables(OrderKind::WorkOrder);
  // The order must already be posted under this number, as value() throws when there is no such
  // header.
  const Row header = orders.header(number).value();
  Table invoices = station.session.open(kxinv::table);
  Row invoice = invoices.append();
  invoice.set(kxinv::finvno, invoiceNumber);
  invoice.set(kxinv::fwkorderno, number);
  invoice.set(kxinv::finvdate, Date(2026, 3, 10));
  invoice.set(kxinv::fcompany, header[fcompany]);
  Table shipped = station.session.open(kxtrs::table);
  // Each line of the order gets a shipped record of quantity 1, tied to the line by its serial
  // number and to the invoice by the invoice number.
  for (const Row& line : orders.linesOf(header)) {
    Row record = shipped.append();
    record.set(kxtrs::fwkorderno, number);
    record.set(kxtrs::fserialno, line[fserialno]);
    record.set(kxtrs::finvno, invoiceNumber);
    record.set(kxtrs::finvqty, 1);
  }
}

void printInvoices(Workstation& station) {
  // The import file comes first, then the batch, then the closing of the run. A failure to create
  // the file ends the station's work with an exception.
  InvoiceRun run(station.session);
  if (!run.createImportFile()) throw std::runtime_error("no import file");
  run.batch();
  run.close();
}

/// A plant station posts what comes in, has it invoiced, and prints a batch after every second order.
bool postAndInvoice(const DealersAndPlant& both, int plantStation, Workstation& station) {
  station.session.database().gwaitforlock = 100'000;
  keepTrying(station);
  int posted = 0;
  // The time limit keeps a station from waiting forever when orders fail to arrive. Running out of
  // time is not reported here: the function still returns true, and the missing orders show in the
  // test's counts.
  for (const auto start = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - start < std::chrono::seconds(150);) {
    const std::optional<std::string> holdNumber = receiveOne(station, both, plantStation);
    if (!holdNumber) {
      // An empty folder alone proves nothing, since a dealer may send again a moment later. With
      // the marker there, no new file can appear, so the station may stop. A file still too fresh
      // to take keeps the folder from being empty, and the station comes back for it.
      if (fs::exists(both.allSent()) && filesIn(both.serverRoot.path(), "*.txt").empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    const OrderTables held = OrderTables::held(station.session);
    const OpenOrder order(held, held.header(*holdNumber).value());
    // Whatever its name suggests, this call with false is what posts the held order: the next
    // statement looks for the result with the status AUDITED/POSTED.
    if (!comtransedtreject(order, false)) throw std::runtime_error(join(station.prompts.titles(), ", "));
    // The plant's number differs from the hold number, so the order is found by its purchase order
    // and status. The purchase order must be unique for this, and value() throws if the posting
    // left no such order.
    const std::string number = trim(station.tables(OrderKind::WorkOrder)
                                        .headers()
                                        .rows()
                                        .where([&](const Row& row) {
                                          return trim(row[fpono]) == trim(order.header()[fpono]) &&
                                                 row[fedtstatus] == "AUDITED/POSTED";
                                        })
                                        .first()
                                        .value()[fwkorderno]);
    // The first order of station 0 is billed as 7000 and the third of station 1 as 8002, so the
    // two stations never choose the same invoice number while each posts fewer than a thousand.
    invoicePosted(station, number, fmt::format("{}{:03}", 7 + plantStation, posted));
    if (++posted % 2 == 0) printInvoices(station);
  }
  // Prints what an odd count leaves over, such as the third invoice of three; after an even count
  // it runs all the same.
  printInvoices(station);
  return true;
}

// Counts, over all .dbf files in the invoices folder, how many records carry each invoice number.
// A number printed in two batches comes out as 2, and one never recorded has no entry.
std::map<std::string, int> recordedInvoices(const Session& session) {
  constexpr TextField kInvNo{"InvNo", 10};
  std::map<std::string, int> recorded;
  for (const auto& file : fs::directory_iterator(invoicesFolder(session))) {
    if (file.path().extension() != ".dbf") continue;
    const Table records = Table::open(file.path());
    for (const Row& record : records.rows()) ++recorded[trim(record[kInvNo])];
  }
  return recorded;
}

// Dealers and plants run as separate processes at the same time, and the results are judged
// afterwards from stations opened anew on both data directories.
TEST(Crowded, EightDealersSendWhileTwoPlantStationsPostAndInvoiceAndNothingIsLostOrDoubled) {
  DealersAndPlant both;
  // Each station starts before any works, as the stations of a day do.
  std::vector<std::unique_ptr<Workstation>> stations;
  for (int clerk = 0; clerk < kDealerStations; ++clerk)
    stations.emplace_back(new Workstation(both.dealer.another()));
  for (int station = 0; station < kPlantStations; ++station)
    stations.emplace_back(new Workstation(both.plant.another()));
  std::vector<pid_t> dealers;
  for (int clerk = 0; clerk < kDealerStations; ++clerk)
    dealers.push_back(startProcess([&, clerk] { return sendOrders(both, clerk, *stations[clerk]); }));
  std::vector<pid_t> plants;
  // The dealers' stations come first in the list, so plant station 1 is stations[9].
  for (int station = 0; station < kPlantStations; ++station)
    plants.push_back(startProcess(
        [&, station] { return postAndInvoice(both, station, *stations[kDealerStations + station]); }));
  for (const pid_t clerk : dealers) EXPECT_EQ(statusOf(clerk), 0);
  // This has to come after the wait for the dealers, or a plant station could stop with orders
  // still to come, and before the wait for the plants, which would otherwise run until their time
  // limit. It is written even if a dealer failed.
  writeFile(both.allSent(), "");
  for (const pid_t station : plants) EXPECT_EQ(statusOf(station), 0);

  constexpr size_t kOrders = kDealerStations * kOrdersEach;
  Workstation dealer = both.dealer.another();
  std::set<std::string> sent;
  for (const Row& header : dealer.tables(OrderKind::WorkOrder).headers().rows()) {
    if (!beginsWith(header[fpono], "PO ")) continue;
    sent.insert(trim(header[fwkorderno]));
    EXPECT_THAT(header[fedtstatus], testing::StartsWith("TRANSMITTED"));
    EXPECT_THAT(header[ftranlog], testing::HasSubstr("EDT Transmission Successful"));
  }
  EXPECT_EQ(sent.size(), kOrders);

  Workstation plant = both.plant.another();
  const OrderTables& orders = plant.tables(OrderKind::WorkOrder);
  std::set<std::string> numbers;
  std::set<std::string> purchaseOrders;
  std::set<std::string> serials;
  for (const Row& header : orders.headers().rows()) {
    if (header[fedtstatus] != "AUDITED/POSTED" || !beginsWith(header[fpono], "PO ")) continue;
    numbers.insert(trim(header[fwkorderno]));
    purchaseOrders.insert(trim(header[fpono]));
    EXPECT_THAT(header[ftranlog], testing::HasSubstr("Imported from EDT review file."));
    for (const Row& line : orders.linesOf(header)) serials.insert(trim(line[fserialno]));
  }
  // The two counts work together. An order posted twice under two numbers would give 17 numbers
  // for 16 purchase orders, and two orders sharing a number would give 15.
  EXPECT_EQ(numbers.size(), kOrders) << "each posted once, under a number of its own";
  EXPECT_EQ(purchaseOrders.size(), kOrders);
  // Each order has a single line, so a serial number given out twice would leave fewer than 16.
  EXPECT_EQ(serials.size(), kOrders);
  // Posting takes an order out of the held tables, so none may remain.
  EXPECT_EQ(OrderTables::held(plant.session).headers().rows().count(), 0);

  const std::map<std::string, int> recorded = recordedInvoices(plant.session);
  int invoices = 0;
  const Table invoiceTable = plant.session.open(kxinv::table);
  for (const Row& invoice : invoiceTable.rows()) {
    // Skips invoices that belong to other orders than the ones posted here.
    if (!numbers.contains(trim(invoice[kxinv::fwkorderno]))) continue;
    ++invoices;
    EXPECT_TRUE(invoice[kxinv::fprinted]) << invoice[kxinv::finvno];
    // at() throws for a number that is not there, hence the check first. A result of 0 means the
    // invoice was never batched, 2 that it was batched twice.
    EXPECT_EQ(recorded.contains(trim(invoice[kxinv::finvno])) ? recorded.at(trim(invoice[kxinv::finvno])) : 0,
              1)
        << invoice[kxinv::finvno];
  }
  EXPECT_EQ(invoices, static_cast<int>(kOrders));
  expectSoundData(dealer);
  expectSoundData(plant);
}

/// Two plant users post the same orders of the review file at the same moment: each order is posted once.
TEST(Crowded, TwoPlantStationsPostingTheSameHeldOrdersPostEachOnce) {
  constexpr int kHeld = 4;
  Workstation dealer;
  Workstation plant{sample::Kind::Plant};
  std::vector<fs::path> files;
  for (int order = 0; order < kHeld; ++order) {
    OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
    sent.header().set(fpono, fmt::format("PO T-{}", order));
    dealer.addLine(sent, {"3121", 48, 36});
    dealer.save(sent);
    // The third order's name ends in 0002. It serves both as the status written into the text and
    // as the name of the file, so no server is needed here.
    const std::string name = fmt::format("DEMO-ADMIN-_TWICE{:04}", order);
    const EdtWriting writing{.subUnits = SubUnits::OfEveryLine, .stamp = "PENDING", .status = name};
    files.push_back(dealer.files().root() / (name + ".txt"));
    writeFile(files.back(), edtOrderText(edtOrderRows(sent.tables(), sent.header()), writing));
  }
  // All orders are received once, before the stations exist, so both stations work through the
  // same list of hold numbers.
  const std::vector<std::string> holdNumbers = sample::receiveEdtOrders(plant.session, files);
  std::vector<std::unique_ptr<Workstation>> stations;
  for (int station = 0; station < kPlantStations; ++station)
    stations.emplace_back(new Workstation(plant.another()));
  // Both processes wait for the file "go" in this folder. Without it the first could be finished
  // before the second had started, and they would not compete.
  const ScratchFolder gate;
  std::vector<pid_t> posting;
  for (const auto& station : stations) {
    posting.push_back(startProcess([&, &own = *station] {
      own.session.database().gwaitforlock = 100'000;
      keepTrying(own);
      while (!fs::exists(gate / "go")) std::this_thread::yield();
      for (const std::string& holdNumber : holdNumbers) {
        const OrderTables held = OrderTables::held(own.session);
        const std::optional<Row> header = held.header(holdNumber);
        // The other station has already posted this order and it has left the held tables.
        if (!header) continue;
        const OpenOrder order(held, *header);
        // Both stations can get this far with the same order, which is the case under test. One of
        // them may then be refused, so the result is ignored and the counts below decide.
        static_cast<void>(comtransedtreject(order, false));
      }
      return true;
    }));
  }
  writeFile(gate / "go", "");
  for (const pid_t station : posting) EXPECT_EQ(statusOf(station), 0);

  Workstation reader = plant.another();
  std::map<std::string, int> posted;
  for (const Row& header : reader.tables(OrderKind::WorkOrder).headers().rows()) {
    if (header[fedtstatus] == "AUDITED/POSTED" && beginsWith(header[fpono], "PO T-"))
      ++posted[trim(header[fpono])];
  }
  // Four entries show that no order was lost; the loop after it shows that none was posted twice.
  EXPECT_EQ(posted.size(), static_cast<size_t>(kHeld));
  for (const auto& [purchaseOrder, times] : posted) EXPECT_EQ(times, 1) << purchaseOrder;
  EXPECT_EQ(OrderTables::held(reader.session).headers().rows().count(), 0);
  expectSoundData(reader);
}

}  // namespace
}  // namespace rvde
