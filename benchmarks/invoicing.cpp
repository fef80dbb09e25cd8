/*
 * Times printing one invoice through a batch, and searching among 100,000 invoices. The first
 * figure prepares one invoice per run over the same shipped lines and releases them one at a time,
 * so that each batch finds a single invoice to print. The second drives the search screen as a
 * user would, from opening to Escape.
 */
#include <stdexcept>
#include <vector>

#include "harness/figure.h"
#include "harness/table_fill.h"
#include "invoicing/invoice_run.h"
#include "invoicing/ui/invoice_search.h"
#include "plant/availability.h"
#include "schema/invoice_records.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// One invoice of a 50-line work order through a batch: amounts, import record, commit, balance and PDF.
const bench::Figure kInvoice("invoicing.invoice_ms", 500, [] {
  Workstation desk(sample::Kind::Plant);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  constexpr const char* kModels[] = {"3121", "3221", "3010"};
  std::vector<std::string> serials;
  for (int line = 0; line < 50; ++line) {
    Row added = desk.addLine(order, {kModels[line % 3], 24 + line / 2, 36 + line % 20, 1 + line % 3});
    // The serial numbers tie the shipping records below to these lines, since an invoice's records
    // name the serial and not the line.
    serials.push_back(added[fserialno]);
  }
  for (int accessory = 0; accessory < 5; ++accessory) desk.addAccessory(order, "SCREW", 2, 4);
  desk.save(order);
  // An invoice once in an import file is never recorded again, so each run prints one of its own.
  constexpr int kRuns = 5;
  Table invoices = desk.session.open(kxinv::table);
  Table shipped = desk.session.open(kxtrs::table);
  std::vector<Row> waiting;
  for (int run = 0; run < kRuns; ++run) {
    const std::string number = std::to_string(900 + run);
    Row invoice = invoices.append();
    invoice.set(kxinv::finvno, number);
    invoice.set(kxinv::fwkorderno, order.header()[fwkorderno]);
    // All invoices start as printed, which keeps them out of a batch until their own run clears
    // the flag.
    invoice.set(kxinv::fprinted, true);
    waiting.push_back(invoice);
    // Every invoice gets a record for each of the 50 serials, so the runs do equal work.
    for (const std::string& serial : serials) {
      Row record = shipped.append();
      record.set(kxtrs::fserialno, serial);
      record.set(kxtrs::finvno, number);
      record.set(kxtrs::finvqty, 1);
    }
  }
  size_t next = 0;
  const auto printOne = [&] {
    // Each run takes the next invoice, including this update in its time. There are as many
    // invoices as runs, and at() would throw if more runs were asked for.
    invoices.update(waiting.at(next++), [](Row& row) { row.set(kxinv::fprinted, false); });
    InvoiceRun run(desk.session);
    if (!run.createImportFile()) throw std::runtime_error("No import file.");
    run.batch();
    // Exactly one record proves that the batch took the released invoice and none of the others.
    if (run.importFile()->records() != 1) throw std::runtime_error("The invoice was not printed.");
    run.close();
  };
  return bench::timeRuns(kRuns, printOne).median();
});

// The invoice search opened on 100,000 invoices, and an amount typed into its box.
const bench::Figure kSearch("invoicing.search_ms", 100, [] {
  Workstation desk(sample::Kind::Plant);
  bench::fillTable(desk.session, kxinv::table, 100'000, [](Row& invoice, int number) {
    invoice.set(kxinv::finvno, std::to_string(100000 + number));
    // Whole division gives three invoices in a row the same work order: 0, 1 and 2 all get 200000.
    invoice.set(kxinv::fwkorderno, std::to_string(200000 + number / 3));
    invoice.set(kxinv::fdealerno, number % 2 == 0 ? "DEMO" : "DEMO2");
    invoice.set(kxinv::finvdate, Date(2026, 3, 1 + number % 28));
    // Amounts repeat after 50,000 rows, so the 25000 typed below is the amount of two invoices,
    // numbers 125000 and 175000.
    invoice.set(kxinv::finvamt, number % 50'000);
  });
  User user;
  const auto searchOnce = [&] {
    user.start([&] { static_cast<void>(combrowinv(desk.session, 2)); });
    user.click("invoice amount");
    user.type("invoice amount", "25000");
    user.press(forms::Key::Escape);
    // A search still open would be in the way of the next run's start, so the figure fails here.
    if (!user.hasEnded()) throw std::runtime_error("The search stayed open.");
  };
  return bench::timeRuns(5, searchOnce).median();
});

}  // namespace
}  // namespace rvde
