/*
 * Runs whole invoice batches against a plant's tables and checks what they leave behind: stored
 * amounts and print flags, the dealer's balance, the import file for the accounts, the PDFs and
 * the messages. The tests store orders and invoices through the fixture, then create the import
 * file, batch and close, in that order. Further down, a batch is killed, cut off or starved of
 * disk space at successive writes, and a second station finishes the work. What these guard is
 * that no invoice is posted to the accounts twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "invoicing/invoice_run.h"
#include "plant/availability.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "platform/os/programs.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/settings_tables.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "support/child_process.h"
#include "support/failing_writes.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"
#include "support/shop_floor.h"
#include "support/struck_runs.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Lines of what a reader in tests/support/readers made of the table.
std::vector<std::string> readBack(const std::filesystem::path& file, const std::string& program,
                                  const std::string& reader) {
  // The reader script gets the table and a target file and writes its rows there as text, after a
  // first line for the table itself. A run that fails gives back a single line with the problem,
  // so a caller that checks the number of lines prints the reason.
  const ScratchFolder folder;
  const std::filesystem::path out = folder / "rows.txt";
  const StartResult read = SystemPrograms().run(
      {program, {(sourceFolder() / "tests/support/readers" / reader).string(), file.string(), out.string()}});
  if (!read) return {read.problem};
  return words(readFile(out), "\n");
}

// Asks the interpreter itself to import the module, which succeeds only where both Python and
// dbfread are installed. Without them the test skips its Python part rather than failing.
bool pythonReadsTables() {
  return static_cast<bool>(SystemPrograms().run({"/usr/bin/python3", {"-c", "import dbfread"}}));
}

/// A plant's work orders with invoices that the shop floor has made, and one batch over them.
class InvoiceBatch : public testing::Test {
 protected:
  /// Stores an order with one line of list 500.00, upcharge 20.00, add-on 5.00 at 40 percent off, in the
  /// product line TEVR2, and answers its number.
  std::string storeOrder(const std::function<void(Row&)>& headerValues) {
    // The prices are written into the stored line after the save, straight through the tables, so
    // they are exactly these whatever the save worked out. Unit price: 500 + 20 = 520, less 40
    // percent (208) is 312, and the add-on of 5, which is not discounted, makes 317.00. The 317
    // and 634 (two units) in many tests below come from here.
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    Row line = desk.addLine(order, {"3121", 48, 36, 2});
    desk.save(order);
    Table lines = desk.session.open(kxwot::table);
    Row stored = lines.find(kxwot::FSERIALNO, line[fserialno]).value();
    lines.update(stored, [](Row& row) {
      row.set(fretail, 500);
      row.set(fupchgamt, 20);
      row.set(fnetaddon, 5);
      row.set(fdiscount, 40);
      row.set(fdiscadj, 0);
      row.set(fline, "TEVR2");
      row.set(fpackname, "");
    });
    Table headers = desk.session.open(kxwom::table);
    Row header = headers.find(kxwom::FWKORDERNO, order.header()[fwkorderno]).value();
    headers.update(header, [&](Row& row) {
      // The order starts untaxed. The rates are cleared before the caller's values go in, so a
      // test that wants a tax sets its rate in headerValues and keeps it.
      for (const NumberField rate : {ftaxrate1, ftaxrate2, ftaxrate3}) row.set(rate, 0);
      headerValues(row);
    });
    // invoice() needs the line's serial number to book shipped units to it.
    serials[order.number()] = line[fserialno];
    return order.number();
  }

  // Adds an unprinted invoice dated a day before the batch's own date. With units shipped it also
  // books them to the order's line, which gives the invoice something to bill; 0 leaves it without
  // any, as the credit memos and the invoices of missing orders need. The values are applied
  // before the booking, to the invoice row alone. When units are shipped the order must have come
  // from storeOrder, or no serial number is known for it.
  void invoice(std::string_view number, const std::string& order, int shipped,
               const std::function<void(Row&)>& values = {}) {
    Table invoices = desk.session.open(kxinv::table);
    Row row = invoices.append();
    row.set(kxinv::finvno, number);
    row.set(kxinv::fwkorderno, order);
    row.set(kxinv::finvdate, Date(2026, 3, 9));
    row.set(kxinv::fcompany, "ABC CO.");
    if (values) values(row);
    if (shipped > 0) {
      Table records = desk.session.open(kxtrs::table);
      Row record = records.append();
      record.set(kxtrs::fwkorderno, order);
      record.set(kxtrs::fserialno, serials[order]);
      record.set(kxtrs::finvno, number);
      record.set(kxtrs::finvqty, shipped);
    }
  }

  // Opens the table afresh at each call, so a test sees what the batch stored and not a row it
  // held before. The invoice must exist.
  Row storedInvoice(std::string_view number) {
    return desk.session.open(kxinv::table).find(kxinv::FINVNO, number).value();
  }

  // The balance of DEMO, which a batch lowers by what it bills; the tests take it before and after
  // and check the difference.
  Decimal balance() {
    return desk.session.open(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value()[kxdlr::fcurorder];
  }

  Workstation desk{sample::Kind::Plant};
  std::map<std::string, std::string> serials;
};

TEST_F(InvoiceBatch, TaxesTheDeliveryOnceAndStoresEachInvoiceWhole) {
  const std::string order = storeOrder([](Row& header) {
    header.set(fedtdisc, "NPER5.00");
    header.set(fedtdate, Date(2026, 3, 1));
    header.set(ftaxrate1, Decimal(7.5));
    header.set(fdelchg, true);
    header.set(fdelchgamt, 100);
    header.set(fdelchgtax, true);
    header.set(fdeltaxamt, Decimal(8.25));
    // Both sides say that 104 carries the delivery: the order by this number, the invoice row by
    // its own fdelchgamt.
    header.set(fdelchginv, "104");
    header.set(fpono, "PO-77");
  });
  invoice("104", order, 2, [](Row& row) {
    row.set(kxinv::fdelchgamt, 100);
    row.set(kxinv::ftaxrate1, Decimal(7.5));
  });
  Table dealers = desk.session.open(kxdlr::table);
  Row dealer = dealers.find(kxdlr::FDEALERNO, "DEMO").value();
  dealers.update(dealer, [](Row& row) { row.set(kxdlr::fterms, "NET 30 DAYS"); });
  const Decimal before = balance();

  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  const std::filesystem::path importFile = run.importFile()->file();
  run.batch();
  run.close();

  const Row stored = storedInvoice("104");
  EXPECT_TRUE(stored[kxinv::fprinted]);
  // Two units at 317.00 are 634.00; 5 percent off is 31.70, leaving 602.30, and the delivery of
  // 100 brings the total to 702.30. The tax is 7.5 percent of that whole, 52.67, and the balance
  // falls by both together, 754.97.
  EXPECT_EQ(stored[kxinv::finvamt], Decimal(702.30));
  EXPECT_EQ(stored[kxinv::finvamttx], Decimal(702.30));
  EXPECT_EQ(stored[kxinv::ftaxamt1], Decimal(52.67));  // not 60.92: the delivery is in the taxed total
  EXPECT_EQ(before - balance(), Decimal(754.97));
  EXPECT_EQ(desk.prompts.messages.back().text,
            "Invoice Batch Printing has completed and invoice print flags have been cleared.");
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::Information);

  const std::filesystem::path pdf = invoicePdfOf(desk.session, stored);
  // A copy for people to look at, kept in a shots folder beside the program's own; a later run
  // replaces it.
  std::filesystem::copy_file(pdf, makeFolder(programFolder().parent_path() / "shots") / "invoice.pdf",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string text = pdfPictureText(pdf);
  EXPECT_THAT(text, HasSubstr("634.00"));
  EXPECT_THAT(text, HasSubstr("-31.70"));
  EXPECT_THAT(text, HasSubstr("52.67"));
  EXPECT_THAT(text, HasSubstr("754.97"));
  EXPECT_THAT(text, HasSubstr("PO-77"));  // the order's, which the invoice's own row lacks
  EXPECT_THAT(text, HasSubstr("NET 30 DAYS"));
  EXPECT_TRUE(std::filesystem::exists(importFile));
}

TEST_F(InvoiceBatch, TheImportFileIsATableThatOtherProgramsRead) {
  const std::string order = storeOrder([](Row& header) {
    // A rate of three decimals tells the recorded rate from the one used: the import field has two
    // decimals and holds 6.13, but the tax is worked out at 6.125 percent, 19.42. At 6.13 percent
    // it would be 19.43.
    header.set(ftaxrate1, Decimal(6.125));
    header.set(fsstate, "OH");
    header.set(fglacct, 4010);
    header.set(fpono, "PURCHASE-ORDER-123456");
  });
  const std::string credited = storeOrder([](Row& header) {
    header.set(fspecscrn, "D");
    header.set(fdefscramt, 25);
    header.set(fdsdcnotax, true);
    header.set(fjobname, "Smith kitchen");
    // A slash cannot stand in a file name, so this dealer shows how the PDF is named: a hyphen
    // takes its place there, while the import file keeps the slash.
    header.set(fdealerno, "SMITH/JONES");
  });
  invoice("105", order, 1, [](Row& row) { row.set(kxinv::ftaxrate1, Decimal(6.125)); });
  // The invoice's own company name does not name the file; the order's dealer does.
  invoice("C101", credited, 0, [](Row& row) {
    row.set(kxinv::finvamt, -150);
    row.set(kxinv::fcompany, "SMITH AND JONES");
  });

  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  const std::filesystem::path file = run.importFile()->file();
  // Named by the day of the batch, the 10th, not by the invoices' date, the 9th.
  EXPECT_EQ(file.filename(), "20260310_KTRINV.dbf");
  run.batch();
  run.close();

  // 317.00 at 6.125 percent is 19.42.
  const std::vector<std::string> perl = readBack(file, "/usr/bin/perl", "read_table.pl");
  ASSERT_EQ(perl.size(), 3u) << perl[0];
  EXPECT_EQ(
      perl[0],
      "CUSTID:C:12:0|INVNO:C:10:0|INVDATE:D:8:0|INVAMT:N:10:2|INVAMTTX:N:10:2|INVDESC:C:20:0|TERMS:C:20:0|"
      "INVDUE:D:8:0|DISAMT:N:10:2|DISDATE:D:8:0|SALESREP:C:20:0|SALESACCT:C:21:0|FRGHTAMT:N:10:2|"
      "TAXID1:C:20:0|TAXRATE1:N:10:2|TAXAMT1:N:10:2|TAXID2:C:20:0|TAXRATE2:N:10:2|TAXAMT2:N:10:2|"
      "TAXID3:C:20:0|TAXRATE3:N:10:2|TAXAMT3:N:10:2|DIDIMPORT:L:1:0|IMPORTFILE:C:25:0|DIDINVOICE:C:1:0");
  // The description is the order number and the purchase order, cut at 20 characters to fit
  // INVDESC. The credit memo's order is given a job name but no purchase order, and its
  // description is the job name.
  const std::string number = trim(storedInvoice("105")[kxinv::fwkorderno]);
  // The dealer's accounting id comes from dealertran; XBase gives numbers without trailing zeros.
  EXPECT_EQ(split(perl[1], '|'),
            (std::vector<std::string>{
                "HARBOR01", "105",  "20260309", "317",   "317", left(number + " - PURCHASE-ORDER", 20),
                "",         "",     "0",        "",      "",    "4010",
                "0",        "00OH", "6.13",     "19.42", "",    "0",
                "0",        "",     "0",        "0",     "",    "",
                ""}));
  // A dealer without an accounting id goes by its own number.
  EXPECT_EQ(split(perl[2], '|'), (std::vector<std::string>{"SMITH/JONES",
                                                           "C101",
                                                           "20260309",
                                                           "-150",
                                                           "0",
                                                           "Smith kitchen",
                                                           "",
                                                           "",
                                                           "0",
                                                           "",
                                                           "",
                                                           "0",
                                                           "0",
                                                           "",
                                                           "0",
                                                           "0",
                                                           "",
                                                           "0",
                                                           "0",
                                                           "",
                                                           "0",
                                                           "0",
                                                           "",
                                                           "",
                                                           ""}));
  EXPECT_TRUE(std::filesystem::exists(invoicePdfOf(desk.session, storedInvoice("C101"))));
  EXPECT_EQ(invoicePdfOf(desk.session, storedInvoice("C101")).filename(), "C101_SMITH-JONES.pdf");
  EXPECT_THAT(pdfPictureText(invoicePdfOf(desk.session, storedInvoice("C101"))), HasSubstr("-150.00"));
  std::filesystem::copy_file(invoicePdfOf(desk.session, storedInvoice("C101")),
                             makeFolder(programFolder().parent_path() / "shots") / "credit_memo.pdf",
                             std::filesystem::copy_options::overwrite_existing);

  // Skipping leaves the test here, so the Python check has to stay last; the Perl check above has
  // run by then.
  if (!pythonReadsTables()) GTEST_SKIP() << "python3-dbfread is not installed";
  const std::vector<std::string> python = readBack(file, "/usr/bin/python3", "read_table.py");
  ASSERT_EQ(python.size(), 3u) << python[0];
  EXPECT_THAT(python[2], HasSubstr("C101|2026-03-09|-150.0|"));
}

TEST_F(InvoiceBatch, OnlyTheInvoiceThatCarriesTheDeliveryIsTaxedForIt) {
  // The order itself has no tax rate, but its delivery is taxed at a rate of its own: 8.25 percent
  // of 100.00 is 8.25. Invoice 301 carries it and is therefore taxable for 100 alone; 302 bills
  // the same goods with no tax, no taxable amount and no delivery row.
  const auto untaxedOrderWithDelivery = [](Row& header) {
    header.set(fdelchg, true);
    header.set(fdelchgamt, 100);
    header.set(fdelchgtax, true);
    header.set(fdeltaxamt, 8.25);
    header.set(fdelchginv, "301");
  };
  const std::string order = storeOrder(untaxedOrderWithDelivery);
  invoice("301", order, 1, [](Row& row) { row.set(kxinv::fdelchgamt, 100); });
  invoice("302", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();

  const Row first = storedInvoice("301");
  EXPECT_EQ(first[kxinv::ftaxamt1], 8.25);
  EXPECT_EQ(first[kxinv::finvamttx], 100);
  const Row second = storedInvoice("302");
  EXPECT_EQ(second[kxinv::ftaxamt1], 0);
  EXPECT_EQ(second[kxinv::finvamttx], 0);
  EXPECT_EQ(second[kxinv::finvamt], 317);
  EXPECT_THAT(pdfPictureText(invoicePdfOf(desk.session, second)), Not(HasSubstr("Local Delivery")));

  // A taxed order with a delivery rate and no delivery: the invoice is taxable whole, 317.00 at 7.5 percent.
  const std::string undelivered = storeOrder([](Row& header) {
    header.set(ftaxrate1, 7.5);
    header.set(fdeltaxamt, 8.25);
  });
  invoice("304", undelivered, 1);
  run.batch();
  // 317.00 x 7.5 percent is 23.775, rounded up to 23.78. The delivery's 8.25 percent plays no
  // part, since nothing is delivered.
  EXPECT_EQ(storedInvoice("304")[kxinv::ftaxamt1], Decimal(23.78));
  EXPECT_EQ(storedInvoice("304")[kxinv::finvamttx], 317);

  // A tax-exempt dealer pays only the delivery's tax, and that is all that was taxed.
  Table dealers = desk.session.open(kxdlr::table);
  Row dealer = dealers.find(kxdlr::FDEALERNO, "DEMO").value();
  dealers.update(dealer, [](Row& row) { row.set(kxdlr::ftaxexempt, true); });
  const std::string exemptOrder = storeOrder([&](Row& header) {
    untaxedOrderWithDelivery(header);
    header.set(fdelchginv, "303");
    header.set(ftaxrate1, 7.5);
  });
  invoice("303", exemptOrder, 1, [](Row& row) { row.set(kxinv::fdelchgamt, 100); });
  run.batch();
  run.close();
  const Row exempt = storedInvoice("303");
  EXPECT_EQ(exempt[kxinv::ftaxamt1], 8.25);
  EXPECT_EQ(exempt[kxinv::finvamttx], 100);
  EXPECT_EQ(exempt[kxinv::finvamt], 417);
}

TEST_F(InvoiceBatch, AReprintTakesOnlyPrintedInvoicesAndStoresNothing) {
  const std::string order = storeOrder([](Row&) {});
  invoice("401", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  // Added after the batch, so it is the one unprinted invoice of the order when the reprints
  // start.
  invoice("402", order, 1);
  const Decimal before = balance();
  desk.prompts.chosenPrinter = std::nullopt;

  desk.prompts.answers = {Answer::Ok};
  // The first four characters of the order number are enough to find its invoices. The answer
  // counts invoices, not copies: two copies of 401 count as 1, and 402 is left out.
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::WorkOrder, order.substr(0, 4), 2), 1);
  EXPECT_EQ(balance(), before);
  EXPECT_FALSE(storedInvoice("402")[kxinv::fprinted]);
  EXPECT_EQ(storedInvoice("402")[kxinv::finvamt], 0);

  desk.prompts.answers = {Answer::Ok};
  const size_t shown = desk.prompts.messages.size();
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::Invoice, "402", 1), 0);
  EXPECT_EQ(desk.prompts.messages.size(), shown + 1);  // the question, and nothing about the unprinted one

  desk.prompts.answers = {Answer::Cancel};
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::Invoice, "401", 1), 0);
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::Date, "", 1), 0);
  EXPECT_EQ(run.importFile()->records(), 1);
  run.close();
}

TEST_F(InvoiceBatch, AReprintThatAPrinterRefusedIsLoggedAndCounted) {
  const std::string order = storeOrder([](Row&) {});
  invoice("411", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  desk.prompts.chosenPrinter = "Unplugged";
  // Both copies fail, which makes two errors and two log rows, yet the invoice still counts as
  // reprinted.
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::Invoice, "411", 2, false), 1);
  run.close();
  EXPECT_EQ(desk.prompts.messages.back().title, "Invoice Print Validation");
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::Information);
  EXPECT_EQ(
      desk.prompts.messages.back().text,
      "2 errors occured during this print invoice session.\n\nPlease report this issue immediatly to the "
      "IT Department for resolution.");
  EXPECT_EQ(desk.session.open(invlog::table).rowCount(), 2);
  EXPECT_THAT(desk.prompts.notices, testing::Contains("Creating Report File..."));

  // No count of copies still prints one.
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::Invoice, "411", 0, false), 1);
  // One error, not three: the count starts again with each reprint. The reprint also works after
  // close().
  EXPECT_THAT(desk.prompts.messages.back().text, testing::StartsWith("1 errors occured"));
}

TEST_F(InvoiceBatch, AFailedCommitIsToldAndLeavesTheInvoicesForTheNext) {
  const std::string order = storeOrder([](Row&) {});
  invoice("701", order, 1);
  invoice("702", order, 1);
  const Decimal before = balance();
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  {
    // The fault lasts as long as this object, so the end of the block lifts it before the second
    // batch.
    const FailingWrites failing({.file = "kxinv"});
    run.batch();
  }
  EXPECT_EQ(desk.prompts.messages.back().title, "Print Flag Error!");
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::Information);
  EXPECT_EQ(desk.prompts.messages.back().text,
            "An error occured setting the Print Flags.\rPlease verify all printed invoices before mailing.");
  // A failed write takes back the whole posting: amount, flag, balance and import record stay as
  // they were, which is what lets the same run bill both invoices afterwards for 2 x 317 = 634.
  EXPECT_FALSE(storedInvoice("701")[kxinv::fprinted]);
  EXPECT_EQ(storedInvoice("701")[kxinv::finvamt], 0);
  EXPECT_FALSE(storedInvoice("702")[kxinv::fprinted]);
  EXPECT_EQ(balance(), before);
  EXPECT_EQ(run.importFile()->records(), 0);

  run.batch();
  EXPECT_TRUE(storedInvoice("701")[kxinv::fprinted]);
  EXPECT_TRUE(storedInvoice("702")[kxinv::fprinted]);
  EXPECT_EQ(before - balance(), 634);
  EXPECT_EQ(run.importFile()->records(), 2);
  run.close();
}

TEST_F(InvoiceBatch, AnImportRecordThatCouldNotBeWrittenIsNotWrittenLater) {
  const std::string order = storeOrder([](Row&) {});
  invoice("721", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  const std::filesystem::path importFile = run.importFile()->file();
  {
    const FailingWrites failing({.file = importFile.filename().string()});
    run.batch();
  }
  EXPECT_EQ(desk.prompts.messages.back().title, "Print Flag Error!");
  EXPECT_FALSE(storedInvoice("721")[kxinv::fprinted]);

  run.batch();
  EXPECT_TRUE(storedInvoice("721")[kxinv::fprinted]);
  run.close();
  // Counted in the file itself after close(). Two rows would mean that the record refused in the
  // first batch had been kept and written along with the second one's.
  EXPECT_EQ(Table::open(importFile).rowCount(), 1);
}

TEST_F(InvoiceBatch, ADealerLockedElsewhereLeavesTheInvoiceForTheNextBatch) {
  const std::string order = storeOrder([](Row&) {});
  invoice("711", order, 1);
  // The batch goes on past it: an invoice of a dealer unknown here moves no balance and needs no lock.
  invoice("712", storeOrder([](Row& header) { header.set(fdealerno, "UNKNOWN"); }), 1);
  const Decimal before = balance();
  // Opens the dealers a second time, apart from the session's own table, so that this lock stands
  // in the batch's way as another station's would.
  Table elsewhere = desk.files().open(kxdlr::table);
  Row held = elsewhere.find(kxdlr::FDEALERNO, "DEMO").value();
  ASSERT_TRUE(elsewhere.lock(held));
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  // One No is ready for the batch's prompt, and the batch then goes past 711 to 712.
  desk.prompts.answers = {Answer::No};
  run.batch();
  EXPECT_EQ(desk.prompts.messages.back().title, "Print Flag Error!");
  EXPECT_THAT(join(desk.prompts.logLines, "\n"), HasSubstr("711")) << "the log names the invoice";
  EXPECT_FALSE(storedInvoice("711")[kxinv::fprinted]);
  EXPECT_TRUE(storedInvoice("712")[kxinv::fprinted]);
  EXPECT_EQ(balance(), before);
  EXPECT_EQ(run.importFile()->records(), 1);

  elsewhere.unlockAll();
  run.batch();
  EXPECT_TRUE(storedInvoice("711")[kxinv::fprinted]);
  EXPECT_EQ(before - balance(), 317);
  EXPECT_EQ(run.importFile()->records(), 2);
  run.close();
}

TEST_F(InvoiceBatch, ABatchWithAFlagErrorStillReportsTheDocumentsThatFailed) {
  // The first credit memo moves no balance; the second owes its delivery's tax, and waits for the dealer.
  invoice("C721", storeOrder([](Row&) {}), 0, [](Row& row) { row.set(kxinv::finvamt, -150); });
  const std::string delivered = storeOrder([](Row& header) {
    header.set(fdelchg, true);
    header.set(fdelchgamt, 100);
    header.set(fdelchgtax, true);
    header.set(fdeltaxamt, 8.25);
    header.set(fdelchginv, "C722");
  });
  invoice("C722", delivered, 0, [](Row& row) {
    row.set(kxinv::finvamt, -150);
    row.set(kxinv::fdelchgamt, 100);
  });
  // A folder where the first PDF should go makes that document fail. Its invoice is flagged all
  // the same, so the batch ends with two troubles of different kinds: a flag not set for C722 and
  // a document not made for C721.
  std::filesystem::create_directories(invoicePdfOf(desk.session, storedInvoice("C721")));
  Table elsewhere = desk.files().open(kxdlr::table);
  Row held = elsewhere.find(kxdlr::FDEALERNO, "DEMO").value();
  ASSERT_TRUE(elsewhere.lock(held));
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  desk.prompts.answers = {Answer::No};
  run.batch();
  run.close();
  ASSERT_GE(desk.prompts.messages.size(), 2u);
  // The flag error comes first and the count of failed documents last; the count is 1, because the
  // locked dealer of C722 is not a document error.
  EXPECT_EQ(desk.prompts.messages.end()[-2].title, "Print Flag Error!");
  EXPECT_THAT(join(desk.prompts.logLines, "\n"), HasSubstr("C722")) << "the log names the invoice";
  EXPECT_EQ(desk.prompts.messages.back().title, "Invoice Print Validation");
  EXPECT_THAT(desk.prompts.messages.back().text, HasSubstr("1 errors occured"));
  EXPECT_TRUE(storedInvoice("C721")[kxinv::fprinted]);
}

TEST_F(InvoiceBatch, TheViewerShowsEachPdfWhenTheSettingSaysSo) {
  Table settings = desk.session.open(configpro::table);
  Row setting = settings.append();
  setting.set(configpro::keyword, "gPrintPdfInvoices");
  setting.set(configpro::setting, "1");
  const std::string order = storeOrder([](Row&) {});
  invoice("801", order, 1);
  const DateTime start = desk.clock.now();

  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  ASSERT_EQ(desk.programs.documents.size(), 1u);
  EXPECT_EQ(desk.programs.documents[0], invoicePdfOf(desk.session, storedInvoice("801")));
  EXPECT_EQ(desk.clock.now(), start + 2);
}

TEST_F(InvoiceBatch, APdfViewerSettingOtherThanOneLeavesThePdfsUnopened) {
  Table settings = desk.session.open(configpro::table);
  Row setting = settings.append();
  setting.set(configpro::keyword, "gPrintPdfInvoices");
  // The setting must be 1 exactly; a value that merely begins with 1 does not turn the viewer on.
  setting.set(configpro::setting, "10");
  EXPECT_FALSE(invoiceSettingsOf(desk.session).printPdfInvoices);
  const std::string order = storeOrder([](Row&) {});
  invoice("821", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  EXPECT_TRUE(desk.programs.documents.empty());
}

TEST_F(InvoiceBatch, AnInvoiceThatAnotherStationAddsDuringTheBatchStaysUnprinted) {
  Table settings = desk.session.open(configpro::table);
  Row setting = settings.append();
  setting.set(configpro::keyword, "gPrintPdfInvoices");
  setting.set(configpro::setting, "1");
  const std::string order = storeOrder([](Row&) {});
  invoice("811", order, 1);
  invoice("812", order, 1);
  // The viewer opens in the middle of the batch, after it has settled which invoices it takes, so
  // this is where another station's invoice can slip in. The hook runs for the PDFs of both 811
  // and 812, and the check for 813 keeps it from being added twice.
  desk.programs.onDocument = [&](const std::filesystem::path&) {
    if (!desk.session.open(kxinv::table).find(kxinv::FINVNO, "813")) invoice("813", order, 1);
  };
  const Decimal before = balance();
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  EXPECT_EQ(run.importFile()->records(), 2);
  run.close();
  EXPECT_TRUE(storedInvoice("812")[kxinv::fprinted]);
  EXPECT_FALSE(storedInvoice("813")[kxinv::fprinted]);
  EXPECT_EQ(storedInvoice("813")[kxinv::finvamt], 0);
  EXPECT_EQ(before - balance(), 634);
}

TEST_F(InvoiceBatch, ASlideLockIsAShareOfTheBilledSliders) {
  const std::string order = storeOrder([](Row& header) { header.set(fslidelock, 3); });
  invoice("901", order, 2);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  EXPECT_EQ(storedInvoice("901")[kxinv::finvamt], 653.02);  // 634.00 and [634.00 x 3 %]
}

TEST_F(InvoiceBatch, APdfThatCannotBeWrittenIsLoggedAndCountedOnce) {
  const std::string order = storeOrder([](Row&) {});
  invoice("911", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  // A folder where the file should go.
  std::filesystem::create_directories(invoicePdfOf(desk.session, storedInvoice("911")));
  run.batch();
  run.close();

  // A document that fails does not hold the flag back: the invoice is billed, and the missing PDF
  // is told and logged once.
  EXPECT_TRUE(storedInvoice("911")[kxinv::fprinted]);
  EXPECT_EQ(
      desk.prompts.messages.back().text,
      "1 errors occured during this print invoice session.\n\nPlease report this issue immediatly to the IT "
      "Department for resolution.");
  const Table log = desk.session.open(invlog::table);
  ASSERT_EQ(log.rows().count(), 1);
  EXPECT_THAT(log.rows().first().value()[invlog::ferrstr], HasSubstr("911_DEMO.pdf"));
  EXPECT_EQ(trim(log.rows().first().value()[invlog::fcomment]), "File could not be created");
}

TEST_F(InvoiceBatch, AnEmptyBatchSaysSoAndLeavesNoFile) {
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  const std::filesystem::path file = run.importFile()->file();
  run.batch();
  EXPECT_EQ(desk.prompts.messages.back().text, "Could not locate any valid Invoice data to print.");
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::Information);
  run.close();
  // An import file without records does not outlive close().
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(InvoiceBatch, OpeningAndClosingWithoutABatchLeavesTheInvoicesFolderEmpty) {
  const std::filesystem::path folder = invoicesFolder(desk.session);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.close();
  std::vector<std::string> left;
  // Looks at the whole folder, names with a leading dot included, so a leftover working folder
  // would fail the test as well.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    left.push_back(entry.path().filename());
  EXPECT_THAT(left, ::testing::IsEmpty());
}

TEST_F(InvoiceBatch, AFolderWhereNoImportFileCanBeMadeIsToldAndTheProgramGoesOn) {
  // The import file is made whole in a folder of its own within the invoices folder; a file standing in that
  // folder's way keeps any import file from being made.
  const std::filesystem::path folder = invoicesFolder(desk.session);
  std::filesystem::create_directories(folder);
  writeFile(folder / ".making", "");
  InvoiceRun run(desk.session);
  EXPECT_FALSE(run.createImportFile());
  EXPECT_EQ(desk.prompts.messages.back().text,
            "Was not able to create the LQ Invoice File. Tried 9,999 times. Please report this error for "
            "resolution.");
  EXPECT_EQ(desk.prompts.messages.back().icon, Icon::None) << "a box with no icon or title of its own";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(InvoiceBatch, AnInvoiceWhoseWorkOrderIsGoneIsFlaggedWithoutARecordOrADocument) {
  invoice("211", storeOrder([](Row&) {}), 1);
  // No such order was stored. The amount of 55 is there to be overwritten: the batch sets it to 0,
  // flags the invoice and takes nothing off the balance for it, so it does not come up again in
  // later batches.
  invoice("212", "999999", 0, [](Row& row) { row.set(kxinv::finvamt, 55); });
  const Decimal before = balance();
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  EXPECT_EQ(run.importFile()->records(), 1);
  run.close();
  const Row orphan = storedInvoice("212");
  EXPECT_TRUE(orphan[kxinv::fprinted]);
  EXPECT_EQ(orphan[kxinv::finvamt], 0);
  EXPECT_FALSE(std::filesystem::exists(invoicePdfOf(desk.session, orphan)));
  EXPECT_EQ(before - balance(), 317);
}

TEST_F(InvoiceBatch, ABatchInWhichNoInvoiceHasRowsFlagsNoneUntilOneHas) {
  const std::string order = storeOrder([](Row&) {});
  // 221 has an order but no shipped units, 222 not even an order; neither gives the batch a row to
  // bill. Such invoices are flagged at the end of a batch that billed something, so both stay open
  // for now and go along with 223 afterwards.
  invoice("221", order, 0);
  invoice("222", "999999", 0);
  const Decimal before = balance();
  InvoiceRun first(desk.session);
  ASSERT_TRUE(first.createImportFile());
  first.batch();
  EXPECT_EQ(desk.prompts.messages.back().title, "Invoice Validation");
  EXPECT_EQ(desk.prompts.messages.back().text, "Could not locate any valid Invoice data to print.");
  EXPECT_THAT(desk.prompts.notices, Not(Contains(" Clearing all print flags . . .")));
  EXPECT_EQ(first.importFile()->records(), 0);
  first.close();
  for (const char* number : {"221", "222"}) EXPECT_FALSE(storedInvoice(number)[kxinv::fprinted]) << number;
  EXPECT_EQ(balance(), before);

  // Once an invoice of the batch has rows, those without are flagged with it at the end.
  invoice("223", order, 1);
  InvoiceRun second(desk.session);
  ASSERT_TRUE(second.createImportFile());
  second.batch();
  EXPECT_THAT(desk.prompts.notices, Contains(" Clearing all print flags . . ."));
  EXPECT_EQ(desk.prompts.messages.back().text,
            "Invoice Batch Printing has completed and invoice print flags have been cleared.");
  EXPECT_EQ(second.importFile()->records(), 1);
  second.close();
  for (const char* number : {"221", "222", "223"})
    EXPECT_TRUE(storedInvoice(number)[kxinv::fprinted]) << number;
  EXPECT_EQ(before - balance(), 317);
}

TEST_F(InvoiceBatch, ThePdfsGoBesideTheOutermostInstallationFolderAndTheImportFilesBesideTheInnermost) {
  const std::filesystem::path drive = desk.session.installation().paths().driveRoot();
  const std::filesystem::path data = desk.session.gdatadir();
  // The folder name holds KTR twice so that the two rules give different answers: the PDFs go to
  // Invoices beside the first KTR, the import files to Invoices beside the second.
  desk.session.data().setFolder(desk.session.installation().paths().resolve("F:\\KTR\\KTR\\DATA\\"));
  EXPECT_EQ(invoicePdfFolder(desk.session), drive / "Invoices");
  EXPECT_EQ(invoicesFolder(desk.session), drive / "KTR" / "Invoices");
  desk.session.data().setFolder(data);
}

TEST_F(InvoiceBatch, ASecondBatchTakesOnlyWhatTheFirstLeft) {
  const std::string order = storeOrder([](Row&) {});
  invoice("201", order, 1);
  InvoiceRun first(desk.session);
  ASSERT_TRUE(first.createImportFile());
  first.batch();
  const Decimal afterFirst = balance();
  invoice("202", order, 1);

  InvoiceRun second(desk.session);
  ASSERT_TRUE(second.createImportFile());
  // The first file of the day is still there, so the second gets _1 after its name.
  EXPECT_EQ(second.importFile()->file().filename(), "20260310_KTRINV_1.dbf");
  second.batch();
  EXPECT_EQ(second.importFile()->records(), 1);
  EXPECT_EQ(afterFirst - balance(), Decimal(317.00));
  first.close();
  second.close();
}

TEST_F(InvoiceBatch, AnInvoiceWhosePrintFlagWasClearedIsNotPostedToTheAccountsAgain) {
  const std::string order = storeOrder([](Row&) {});
  invoice("301", order, 1);
  InvoiceRun first(desk.session);
  ASSERT_TRUE(first.createImportFile());
  first.batch();
  ASSERT_EQ(first.importFile()->records(), 1);
  first.close();
  Table invoices = desk.session.open(kxinv::table);
  Row printed = invoices.find(kxinv::FINVNO, "301").value();
  // Just the flag is taken back. The first batch's file stays in the Invoices folder, and it is
  // there that the second batch finds the invoice as already recorded.
  invoices.update(printed, [](Row& row) { row.set(kxinv::fprinted, false); });

  InvoiceRun second(desk.session);
  ASSERT_TRUE(second.createImportFile());
  second.batch();
  // The first batch's file holds it with the same amount already.
  EXPECT_EQ(second.importFile()->records(), 0);
  EXPECT_TRUE(storedInvoice("301")[kxinv::fprinted]);
  second.close();
}

TEST_F(InvoiceBatch, TheDeliveryTaxOfAnUntaxedOrderIsNotTakenOffTheBalance) {
  // No rate of the order falls on the invoice, so the delivery's own tax is found only with the taxable
  // amount, after the balance has been lowered by the invoice total.
  const std::string order = storeOrder([](Row& header) {
    header.set(fdelchg, true);
    header.set(fdelchgamt, 100);
    header.set(fdelchgtax, true);
    header.set(fdeltaxamt, Decimal(8.25));
    header.set(fdelchginv, "302");
  });
  invoice("302", order, 2, [](Row& row) { row.set(kxinv::fdelchgamt, 100); });
  const Decimal before = balance();
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  const Row stored = storedInvoice("302");
  EXPECT_EQ(stored[kxinv::ftaxamt1], Decimal(8.25));
  EXPECT_EQ(stored[kxinv::finvamttx], 100);
  // 634.00 for the goods and 100.00 for the delivery; the 8.25 of tax is on the invoice but not in
  // the balance.
  EXPECT_EQ(before - balance(), Decimal(734.00));
}

TEST_F(InvoiceBatch, AnUntaxedInstallIsBilledBesideTheTotalAndListedOnThePage) {
  std::string order;
  order = storeOrder([](Row& header) { header.set(ftaxrate1, Decimal(7.5)); });
  {
    // An accessory on a serial number of its own, tied to the invoice by finvno: two at 100.00,
    // not taxable. storeOrder makes no such record, so it is appended here, in a block that ends
    // before the batch starts.
    Table accessories = desk.session.open(kxwac::table);
    Row install = accessories.append();
    install.set(fwkorderno, order);
    install.set(fserialno, "990001");
    install.set(fitemno, 9);
    install.set(fpartno, "INSTALL");
    install.set(fdescript, "Installation");
    install.set(fqty, 2);
    install.set(fprice, 100);
    install.set(ftaxable, 0);
    install.set(finvno, "121");
  }
  invoice("121", order, 1, [](Row& row) { row.set(kxinv::ftaxrate1, Decimal(7.5)); });
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  const Row stored = storedInvoice("121");
  EXPECT_EQ(stored[kxinv::finvamtntx], 200);
  EXPECT_EQ(stored[kxinv::finvamt], 517);  // 317.00 of the line and 200.00 of labour, which is not taxed
  // 7.5 percent of the 317.00 alone, 23.775 rounded. With the total of 517 it makes the 540.78
  // looked for on the page.
  EXPECT_EQ(stored[kxinv::ftaxamt1], Decimal(23.78));
  const std::filesystem::path pdf = invoicePdfOf(desk.session, stored);
  std::filesystem::copy_file(pdf, makeFolder(programFolder().parent_path() / "shots") / "invoice_install.pdf",
                             std::filesystem::copy_options::overwrite_existing);
  const std::string text = pdfPictureText(pdf);
  EXPECT_THAT(text, HasSubstr("Install Charge - Installation - Non-Taxable:"));
  EXPECT_THAT(text, HasSubstr("540.78"));
}

TEST_F(InvoiceBatch, AMissingAccessoryRecordIsMadeOnlyForTheAccessorysOwnInvoice) {
  const std::string order = storeOrder([](Row&) {});
  {
    Table accessories = desk.session.open(kxwac::table);
    for (const auto& [serial, invoiceNumber] : {std::pair{"990011", "131"}, std::pair{"990012", "139"}}) {
      Row part = accessories.append();
      part.set(fwkorderno, order);
      part.set(fserialno, serial);
      part.set(fitemno, 9);
      part.set(fpartno, "HANDLE");
      part.set(fqty, 1);
      part.set(fprice, 10);
      part.set(finvno, invoiceNumber);
    }
  }
  invoice("131", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  EXPECT_EQ(run.reprint(InvoiceRun::ReprintBy::Invoice, "131", 0, false), 1);
  run.close();
  // 317.00 of the line and 10.00 of its own handle; the other invoice's handle is neither billed nor made.
  EXPECT_EQ(storedInvoice("131")[kxinv::finvamt], 327);
  std::map<std::string, int> made;
  const Table records = desk.session.open(kxiac::table);
  for (const Row& record : records.rows()) ++made[trim(record[kxiac::fserialno])];
  EXPECT_EQ(made["990011"], 1);  // made by the batch, and not again by the reprint
  // Looking up a serial number that is not in the map adds it with 0, so a missing record reads as
  // none.
  EXPECT_EQ(made["990012"], 0);
}

/// Three invoices of one line each, 317.00 apiece, for a batch in another process.
struct InvoiceBatchFolder : InvoiceBatch {
  InvoiceBatchFolder() {
    const std::string order = storeOrder([](Row&) {});
    for (const std::string_view number : {"711", "712", "713"}) invoice(number, order, 1);
  }
  // testing::Test leaves TestBody pure virtual, so an empty one is needed before the fixture can
  // be made as a plain object inside a TEST. The using lines below open up the two protected
  // members those tests read.
  void TestBody() override {}
  using InvoiceBatch::balance;
  using InvoiceBatch::desk;
};

/// Killed at each write of the invoice table in turn, a batch leaves each invoice whole: billed, flagged,
/// recorded for the accounts and off the dealer's balance, or untouched for the next batch.
TEST(InvoiceBatchKilled, LeavesEachInvoiceWholeAndTheNextBatchTakesTheRest) {
  bool sawTwoOfThree = false;
  // Each round starts on a new folder and lets one more write of the invoice table through before
  // the kill. The rounds end when a kill leaves two of the three invoices flagged, the state in
  // which one is left for the next batch. Should that never happen, a round in which the batch is
  // no longer killed fails the assertion below and ends the test.
  for (int writes = 0; !sawTwoOfThree; ++writes) {
    SCOPED_TRACE(writes);
    InvoiceBatchFolder folder;
    const Decimal before = folder.balance();
    std::filesystem::path importFile;
    // The batch runs in a process of its own, because the kill takes that whole process; the test
    // lives on to look at the files. Both returns of false stand for a batch that was not killed,
    // which WIFSIGNALED then shows.
    const int status = statusOf(startProcess([&] {
      InvoiceRun run(folder.desk.session);
      if (!run.createImportFile()) return false;
      const FailingWrites failing({.file = "kxinv", .after = writes, .fault = FailingWrites::Fault::Kill});
      run.batch();
      return false;
    }));
    ASSERT_TRUE(WIFSIGNALED(status)) << "the batch ended before it was killed";

    Workstation next = folder.desk.another();
    int flagged = 0;
    for (const std::string_view number : {"711", "712", "713"}) {
      const Row invoice = next.session.open(kxinv::table).find(kxinv::FINVNO, number).value();
      // Amount and flag go together: a flag without 317, or 317 without a flag, would be a
      // half-stored invoice.
      EXPECT_EQ(invoice[kxinv::finvamt], invoice[kxinv::fprinted] ? Decimal(317) : Decimal(0)) << number;
      flagged += invoice[kxinv::fprinted] ? 1 : 0;
    }
    EXPECT_EQ(before - folder.balance(), 317 * flagged);
    if (flagged != 2) continue;
    sawTwoOfThree = true;
    InvoiceRun run(next.session);
    ASSERT_TRUE(run.createImportFile());
    // The killed batch left its file behind, so the new one is numbered. It gets one record: the
    // two flagged invoices are not recorded again.
    EXPECT_EQ(run.importFile()->file().filename(), "20260310_KTRINV_1.dbf");
    run.batch();
    EXPECT_EQ(run.importFile()->records(), 1);
    EXPECT_EQ(before - folder.balance(), 3 * 317);
    run.close();
  }
}

/// How often each invoice stands in the import files of the Invoices folder, as the accounts would read them.
std::map<std::string, int> recordedInvoices(const Session& session) {
  // Matches the INVNO column of the import file, 10 characters wide, so the tables can be read
  // without going through an invoice run.
  constexpr TextField kInvNo{"InvNo", 10};
  std::map<std::string, int> recorded;
  for (const auto& file : std::filesystem::directory_iterator(invoicesFolder(session))) {
    if (file.path().extension() != ".dbf") continue;
    const Table records = Table::open(file.path());
    for (const Row& record : records.rows()) ++recorded[trim(record[kInvNo])];
  }
  return recorded;
}

/// Struck at any write of any file, or by a power cut, a batch bills no invoice twice: one that reached an
/// import file before the batch was struck is not recorded again by the next batch, which flags it.
TEST(InvoiceBatchKilled, NoInvoiceReachesTheAccountsTwiceWhereverTheBatchIsStruck) {
  for (const FailingWrites::Fault fault : {FailingWrites::Fault::Kill, FailingWrites::Fault::PowerCut}) {
    InvoiceBatchFolder folder;
    const std::filesystem::path invoices = makeFolder(invoicesFolder(folder.desk.session));
    // Remembers both folders as they are now. Every strike has to start from this state: the
    // follow-up batch bills all three invoices, and the balance checks below count from the value
    // taken here.
    const FoldersAsBefore before({folder.desk.files().dataDirectory(), invoices});
    const Decimal balance = folder.balance();
    const auto batch = [&](Workstation& station) {
      InvoiceRun run(station.session);
      if (!run.createImportFile()) return false;
      run.batch();
      run.close();
      return true;
    };
    int recordedUnflagged = 0;
    // A stride of 5 tries the kill at every fifth write, and a stride of 1 tries the power cut at
    // each of them.
    const int points = strikeEachWrite(
        before, {.fault = fault, .stride = fault == FailingWrites::Fault::Kill ? 5 : 1},
        [&] {
          Workstation doomed = folder.desk.another();
          return batch(doomed);
        },
        [&](const Strike&) {
          Workstation next = folder.desk.another();
          std::map<std::string, int> recorded = recordedInvoices(next.session);
          int flagged = 0;
          for (const std::string number : {"711", "712", "713"}) {
            const Row invoice = next.session.open(kxinv::table).find(kxinv::FINVNO, number).value();
            const bool printed = invoice[kxinv::fprinted];
            flagged += printed ? 1 : 0;
            // Counts the strikes that fell between two steps: the record is written to the import
            // file first and the flag is set later. This gap is where a second billing could come
            // from, since the invoice still looks open to the next batch.
            recordedUnflagged += !printed && recorded[number] == 1 ? 1 : 0;
            ASSERT_LE(recorded[number], 1) << number;
            if (printed) {
              // The other way round must not happen: a flagged invoice without a record would
              // never reach the accounts, as later batches pass it over.
              ASSERT_EQ(recorded[number], 1) << number;
            }
          }
          // The balance follows the flag, not the record, so an invoice recorded but unflagged has
          // not moved it yet.
          ASSERT_EQ(balance - folder.balance(), 317 * flagged);
          ASSERT_TRUE(batch(next));
          recorded = recordedInvoices(next.session);
          // Whatever the strike left, one more batch ends with each invoice recorded once and the
          // balance down by 3 x 317 = 951.
          for (const std::string number : {"711", "712", "713"}) EXPECT_EQ(recorded[number], 1) << number;
          EXPECT_EQ(balance - folder.balance(), 3 * 317);
        });
    EXPECT_GT(points, 0);
    std::printf("%s at %d points, %d of them between a record and its flag\n",
                fault == FailingWrites::Fault::Kill ? "killed" : "power cut", points, recordedUnflagged);
    if (fault == FailingWrites::Fault::Kill) {
      // Without a strike in the gap, the checks above would have passed without trying the case
      // the test is for. This is asked of kills alone; for power cuts the number is just printed.
      EXPECT_GT(recordedUnflagged, 0) << "no strike fell between an invoice's record and its flag";
    }
  }
}

/// A batch that meets a full disk bills nothing twice and shows its completion only when every invoice is
/// flagged; the next batch takes the rest.
TEST(InvoiceBatchStarved, ShowsNoCompletionUnlessEveryInvoiceIsFlaggedAndBillsNothingTwice) {
  InvoiceBatchFolder folder;
  const std::filesystem::path invoices = makeFolder(invoicesFolder(folder.desk.session));
  const FoldersAsBefore before({folder.desk.files().dataDirectory(), invoices});
  const Decimal balance = folder.balance();
  constexpr std::string_view kCompleted =
      "Invoice Batch Printing has completed and invoice print flags have been cleared.";
  std::vector<Message> told;
  const int points = fillTheDiskAtEachWrite(
      before,
      [&] {
        Workstation station = folder.desk.another();
        // Answers No to what the batch asks on the full disk, twenty times over, so that a
        // question met more than once still finds an answer.
        station.prompts.answers.assign(20, Answer::No);
        std::string fault;
        asACommand(
            [&] {
              InvoiceRun run(station.session);
              if (run.createImportFile()) run.batch();
              run.close();
              return true;
            },
            fault);
        // An error that ended the run arrives as text in fault. It is added to the messages,
        // because for this test it counts as telling the user.
        told = station.prompts.messages;
        if (!fault.empty()) told.push_back({.text = fault});
        // Success here means that the completion message was shown, not that the run returned; the
        // check below holds the batch to that message.
        return std::ranges::any_of(told, [&](const Message& message) { return message.text == kCompleted; });
      },
      [&](const Strike& strike) {
        Workstation next = folder.desk.another();
        std::map<std::string, int> recorded = recordedInvoices(next.session);
        int flagged = 0;
        for (const std::string number : {"711", "712", "713"}) {
          const bool printed =
              next.session.open(kxinv::table).find(kxinv::FINVNO, number).value()[kxinv::fprinted];
          flagged += printed ? 1 : 0;
          // A flagged invoice must have its record. For an unflagged one the comparison is with
          // itself and always holds, which leaves the limit of one to the next check.
          ASSERT_EQ(recorded[number], printed ? 1 : recorded[number]) << number;
          ASSERT_LE(recorded[number], 1) << number;
        }
        ASSERT_EQ(balance - folder.balance(), 317 * flagged);
        // A full disk that stops the run's own work tables after the last flag is told as a fault.
        if (strike.succeeded) {
          ASSERT_EQ(flagged, 3) << (told.empty() ? "nothing told" : told.back().text);
        }
        // A batch that did not complete must have said something, or the user would take unbilled
        // invoices for done.
        if (!strike.succeeded) {
          ASSERT_FALSE(told.empty()) << "a failure that nobody was told of";
        }
        InvoiceRun run(next.session);
        ASSERT_TRUE(run.createImportFile());
        run.batch();
        run.close();
        recorded = recordedInvoices(next.session);
        for (const std::string number : {"711", "712", "713"}) EXPECT_EQ(recorded[number], 1) << number;
        EXPECT_EQ(balance - folder.balance(), 3 * 317);
      },
      2);
  EXPECT_GT(points, 0);
  std::printf("disk full at %d points\n", points);
}

TEST(InvoiceBatchStarved, WithoutItsDataDirectoryABatchRecordsNothingAndSaysSo) {
  InvoiceBatchFolder folder;
  Workstation station = folder.desk.another();
  // Removed after the station was set up, so the directory is lost under a session already
  // running. Either an error or a message will do as the answer.
  std::filesystem::remove_all(folder.desk.files().dataDirectory());
  std::string fault;
  asACommand(
      [&] {
        InvoiceRun run(station.session);
        if (run.createImportFile()) run.batch();
        run.close();
        return true;
      },
      fault);
  EXPECT_TRUE(!fault.empty() || !station.prompts.messages.empty());
  for (const Message& message : station.prompts.messages)
    EXPECT_THAT(message.text, Not(HasSubstr("completed")));
  for (const auto& [number, times] : recordedInvoices(station.session))
    ADD_FAILURE() << number << " recorded";
}

/// EDT terms on the TEVR2 line of list 500.00, upcharge 20.00, add-on 5.00 at 40 percent off.
struct EdtCase {
  // N terms come off the net price and L terms off the list price, before the 40 percent; PER
  // gives a percentage and FIX an amount. The number follows.
  std::string code;
  // Value of gDoNotDisplayEdtDiscount: when set, N terms are worked into the unit price instead of
  // standing in a row of their own.
  bool offEachLine = false;
  int shipped = 2;
  Decimal rate;
  Decimal amount;
  Decimal tax;
  // Looked for in the PDF's text; notShown must be absent from it, and is not checked when empty.
  std::string shown;
  std::string notShown;
};

TEST_F(InvoiceBatch, EdtTermsComeOffTheListTheLinesOrTheTotal) {
  const std::vector<EdtCase> cases{
      // Unit 317.00, extended 634.00, base [634.00 x 5 %] = 31.70, tax [602.30 x 7.5 %] = 45.17.
      {"NPER5.00", false, 2, 7.5, 602.30, 45.17, "-31.70", "301.15"},
      // Off each line: [317.00 x 5 %] = 15.85 a unit, 301.15 and 602.30, and no discount row.
      {"NPER5.00", true, 2, 7.5, 602.30, 45.17, "301.15", "-31.70"},
      // 3.00 a window: 634.00 - 6.00, tax [628.00 x 7.5 %] = 47.10.
      {"NFIX3", false, 2, 7.5, 628.00, 47.10, "-6.00", ""},
      // List 490.00 and upcharge 19.60: [509.60 - 203.84] + 5.00 = 310.76 a unit.
      {"LPER2", false, 2, 0, 621.52, 0, "310.76", "EDT Discount"},
      // 10.00 off the list price once: [510.00 - 204.00] + 5.00 = 311.00, three of them.
      {"LFIX10", false, 3, 0, 933.00, 0, "311.00", "EDT Discount"},
  };
  int number = 1000;
  for (const EdtCase& terms : cases) {
    SCOPED_TRACE(terms.code + (terms.offEachLine ? " off each line" : ""));
    Table settings = desk.session.open(configpro::table);
    // A setting already there is rewritten, and one is appended only where none is found; two
    // records with the same keyword would leave open which one counts.
    std::optional<Row> setting = settings.findBeginning(configpro::KEYWORD, "gDoNotDisplayEdtDiscount");
    if (!setting) setting = settings.append();
    settings.update(*setting, [&](Row& row) {
      row.set(configpro::keyword, "gDoNotDisplayEdtDiscount");
      row.set(configpro::setting, terms.offEachLine ? "1" : "0");
    });
    const std::string order = storeOrder([&](Row& header) {
      header.set(fedtdisc, terms.code);
      header.set(fedtdate, Date(2026, 3, 1));
      header.set(ftaxrate1, terms.rate);
    });
    const std::string invoiceNumber = std::to_string(++number);
    // The invoice row is given no rate, yet the tax comes out: it is taken from the order's
    // header.
    invoice(invoiceNumber, order, terms.shipped);
    const Decimal before = balance();
    InvoiceRun run(desk.session);
    ASSERT_TRUE(run.createImportFile());
    run.batch();
    run.close();
    const Row stored = storedInvoice(invoiceNumber);
    EXPECT_EQ(stored[kxinv::finvamt], terms.amount);
    EXPECT_EQ(stored[kxinv::ftaxamt1], terms.tax);
    EXPECT_EQ(before - balance(), terms.amount + terms.tax);
    const std::string text = pdfPictureText(invoicePdfOf(desk.session, stored));
    EXPECT_THAT(text, HasSubstr(terms.shown));
    if (!terms.notShown.empty()) {
      EXPECT_THAT(text, Not(HasSubstr(terms.notShown)));
    }
  }
}

TEST_F(InvoiceBatch, ACreditMemoLowersTheBalanceOnlyByTheTaxOfTheDeliveryItCarries) {
  const std::string order = storeOrder([](Row& header) {
    header.set(ftaxrate1, 7.5);
    header.set(fdelchg, true);
    header.set(fdelchgamt, 100);
    header.set(fdelchgtax, true);
    header.set(fdeltaxamt, 8.25);
    header.set(fdelchginv, "C201");
  });
  // Both credit memos belong to an order taxed at 7.5 percent, and that rate touches neither. C201
  // is taxed 8.25 percent on the 100.00 of delivery, while its amount stays -150.
  invoice("C201", order, 0, [](Row& row) {
    row.set(kxinv::finvamt, -150);
    row.set(kxinv::fdelchgamt, 100);
  });
  invoice("C202", order, 0, [](Row& row) { row.set(kxinv::finvamt, -150); });
  const Decimal before = balance();
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  const Row carrying = storedInvoice("C201");
  EXPECT_EQ(carrying[kxinv::finvamt], -150);
  EXPECT_EQ(carrying[kxinv::ftaxamt1], 8.25);
  EXPECT_EQ(carrying[kxinv::finvamttx], 100);
  const Row plain = storedInvoice("C202");
  EXPECT_EQ(plain[kxinv::finvamt], -150);
  EXPECT_EQ(plain[kxinv::ftaxamt1], 0);
  EXPECT_EQ(plain[kxinv::finvamttx], 0);
  // Posted like ordinary invoices, the two amounts of -150 would have raised the balance by 300;
  // just the tax on the delivery is taken off.
  EXPECT_EQ(before - balance(), Decimal(8.25));
}

// A credit memo credits what it was made for: the untaxed deferred screens of its order are not added to it.
TEST_F(InvoiceBatch, ACreditMemoKeepsItsAmountBesideUntaxedDeferredScreens) {
  const std::string order = storeOrder([](Row& header) {
    header.set(fspecscrn, "D");
    header.set(fdefscramt, 25);
    header.set(fdsdcnotax, true);
  });
  // storeOrder sets the prices of the line but not its screen, so that is done on the stored line
  // here; the ordinary invoice then has screens to charge the 25.00 for.
  Table lines = desk.session.open(kxwot::table);
  Row line = lines.find(kxwot::FSERIALNO, serials[order]).value();
  lines.update(line, [](Row& row) {
    row.set(foperate, 1);
    row.set(fscreen, "F");
  });
  invoice("C301", order, 0, [](Row& row) { row.set(kxinv::finvamt, -150); });
  invoice("311", order, 1);
  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  run.close();
  EXPECT_EQ(storedInvoice("311")[kxinv::finvamt], 342) << "317.00 of the line and 25.00 of the screens";
  EXPECT_EQ(storedInvoice("311")[kxinv::finvamtntx], 25);
  const Row credit = storedInvoice("C301");
  EXPECT_EQ(credit[kxinv::finvamt], -150);
  EXPECT_EQ(credit[kxinv::finvamtntx], 0);
}

}  // namespace
}  // namespace rvde

namespace rvde {
namespace {

TEST(ShopFloorInvoices, TheShopFloorsInvoiceIsBatchPrintedWithItsUnits) {
  Workstation desk{sample::Kind::Plant};
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {"3121", 48, 36, 2});
  // Unlike the tests above, this one gets its invoice through the shop floor's own steps, so the
  // order has to allow them: the units are made available before the save, then batched into bins
  // and invoiced bin by bin.
  makeFullyAvailable(line);
  desk.save(order);
  Table lines = desk.session.open(kxwot::table);
  Row priced = lines.find(kxwot::FSERIALNO, line[fserialno]).value();
  // A bare price of 150 without upcharge, add-on or discount, so that the total tells the number
  // of units: 2 x 150 = 300.
  lines.update(priced, [](Row& row) {
    row.set(fretail, 150);
    row.set(fupchgamt, 0);
    row.set(fnetaddon, 0);
    row.set(fdiscount, 0);
    row.set(fdiscadj, 0);
  });
  ShopFloor floor(desk.session);
  const std::vector<Bin> bins = floor.batch(line[fserialno], {Date(2026, 3, 2), 3, 1});
  ASSERT_EQ(bins.size(), 2u);
  // Both bins go on the same invoice number. The second must add to that invoice instead of making
  // another, which the single import record and the total of 300 show.
  for (const Bin& bin : bins) floor.invoice(bin, "601");

  const Row invoice = floor.invoices().find(kxinv::FINVNO, "601").value();
  EXPECT_EQ(invoice[kxinv::fwkorderno], order.header()[fwkorderno]);
  EXPECT_EQ(invoice[kxinv::fdealerno], "DEMO");
  const Row stored = desk.session.open(kxwot::table).find(kxwot::FSERIALNO, line[fserialno]).value();
  EXPECT_EQ(stored[favailinv], 0);

  InvoiceRun run(desk.session);
  ASSERT_TRUE(run.createImportFile());
  run.batch();
  EXPECT_EQ(run.importFile()->records(), 1);
  const Row printed = desk.session.open(kxinv::table).find(kxinv::FINVNO, "601").value();
  EXPECT_TRUE(printed[kxinv::fprinted]);
  EXPECT_EQ(printed[kxinv::finvamt], 300);  // both units billed, on the one invoice
  run.close();
}

}  // namespace
}  // namespace rvde
