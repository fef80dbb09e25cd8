// Enters a few quotes into a sample dealer's installation, and at a plant a work order whose screens follow
// later and a few invoiced work orders, through the program's own routines, so that a newcomer has something
// to look at.

#include <functional>
#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "sample_entry/unattended_entry.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

using sample::Job;
using sample::OrderChoices;
using sample::Pick;

std::vector<Job> sampleQuotes() {
  const Pick flatGrid{"optFgridPage1", "110"};
  return {
      {"Lake House",
       "12 Shore Road",
       {{"3121", "2", "60", "48", "LIVING ROOM", {flatGrid}},
        {"3221", "3", "36", "60", "BEDROOMS", {flatGrid}},
        {"3010", "1", "72", "48", "DINING ROOM"},
        {"3821", "1", "72", "80", "DECK"}}},
      {"Maple Court Kitchen",
       "408 Maple Court",
       {{"3411", "2", "24", "48", "SINK"}, {"3511", "1", "36", "24", "PANTRY"}}},
  };
}

/// At a plant, the windows of a work order whose screens are made and delivered after them.
Job sampleWorkOrder() {
  return {"Harbor Lofts",
          "77 Pier Street",
          {{"3121", "2", "48", "36", "LOFT"},
           {"3221", "2", "36", "60", "STAIRS"},
           {"3821", "1", "72", "80", "DECK"}}};
}

/// Answers the number of the order it saved.
std::string enterQuote(const OrderTables& tables, const Job& quote, const OrderChoices& choices = {}) {
  return sample::enterOrder(tables, quote, choices).number;
}

// At a plant the shop floor invoices what it ships, in tables of its own that this program prints from.

/// An invoice of the order as the shop floor makes it, with each of its lines shipped in full or, for a part
/// invoice, one window of each.
void invoiceOrder(Session& session, const std::string& number, std::string_view invoiceNumber, bool part,
                  const std::function<void(Row&)>& values = {}) {
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  const Row header = tables.header(number).value();
  const Row dealer = session.table(kxdlr::table).find(kxdlr::FDEALERNO, header[fdealerno]).value();
  Table invoices = session.open(kxinv::table);
  Row invoice = invoices.append();
  invoice.set(kxinv::finvno, invoiceNumber);
  invoice.set(kxinv::fwkorderno, number);
  invoice.set(kxinv::fwkoinvno, number + std::string(invoiceNumber));
  invoice.set(kxinv::finvdate, session.clock().now().date());
  invoice.set(kxinv::fshipdate, session.clock().now().date());
  invoice.set(kxinv::fdealerno, header[fdealerno]);
  for (const auto& [to, from] : {std::pair{kxinv::fcompany, kxdlr::fcompany},
                                 {kxinv::faddr1, kxdlr::faddr1},
                                 {kxinv::fcity, kxdlr::fcity},
                                 {kxinv::fstate, kxdlr::fstate},
                                 {kxinv::fzip, kxdlr::fzip},
                                 {kxinv::fterms, kxdlr::fterms}}) {
    invoice.set(to, dealer[from]);
  }
  invoice.set(kxinv::fscompany, header[fcompany]);
  for (const auto& [to, from] : {std::pair{kxinv::fsaddr1, fsaddr1},
                                 {kxinv::fsaddr2, fsaddr2},
                                 {kxinv::fscity, fscity},
                                 {kxinv::fsstate, fsstate},
                                 {kxinv::fszip, fszip}}) {
    invoice.set(to, header[from]);
  }
  invoice.set(kxinv::fjobname, header[fjobname]);
  invoice.set(kxinv::fpono, header[fpono]);
  for (const auto& [to, from] : {std::pair{kxinv::ftaxrate1, ftaxrate1},
                                 {kxinv::ftaxrate2, ftaxrate2},
                                 {kxinv::ftaxrate3, ftaxrate3}}) {
    invoice.set(to, header[from]);
  }
  if (values) values(invoice);
  if (beginsWith(invoiceNumber, "C")) return;
  Table shipped = session.open(kxtrs::table);
  for (Row line : tables.linesOf(header)) {
    const int billed = part ? 1 : int{line[fqty]};
    Row record = shipped.append();
    record.set(kxtrs::fwkorderno, number);
    record.set(kxtrs::fserialno, line[fserialno]);
    record.set(kxtrs::finvno, invoiceNumber);
    record.set(kxtrs::finvqty, billed);
    line.set(favailinv, line[favailinv] - billed);
  }
  if (!tables.lines().commit()) throw std::runtime_error("The invoiced quantities were not stored.");
  Table shippedAccessories = session.open(kxiac::table);
  for (const Row& accessory : tables.accessoriesOf(header)) {
    Row record = shippedAccessories.append();
    record.set(kxiac::fwkorderno, number);
    record.set(kxiac::fserialno, accessory[fserialno]);
    record.set(kxiac::finvno, invoiceNumber);
    record.set(kxiac::finvqty, accessory[fqty]);
    record.set(kxiac::fpartno, accessory[fpartno]);
    record.set(kxiac::fdescript, accessory[fdescript]);
    record.set(kxiac::fqty, accessory[fqty]);
    record.set(kxiac::fprice, accessory[fprice]);
    record.set(kxiac::famount, accessory[famount]);
  }
}

/// Installing the windows, which the dealer's customer pays without tax.
void addInstallation(const OrderTables& tables, const std::string& number) {
  Table& accessories = tables.accessories();
  Row install = accessories.append();
  install.set(fwkorderno, number);
  install.set(fserialno, tables.comnewserialno());
  install.set(fitemno, 99);
  install.set(fpartno, "INSTALL");
  install.set(fdescript, "Installation of the windows");
  install.set(fqty, 1);
  install.set(fprice, 450);
  install.set(famount, 450);
  install.set(ftaxable, 0);
  if (!accessories.commit()) throw std::runtime_error("The installation was not stored.");
}

/// Four unprinted invoices: a part invoice, one that carries a taxable delivery, a credit memo, and one of a
/// tax-exempt dealer.
void enterSampleInvoices(Session& session) {
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  const std::vector<Job> jobs = sampleQuotes();
  const std::string partly = enterQuote(tables, jobs[0]);
  addInstallation(tables, partly);
  invoiceOrder(session, partly, "1001", true);
  const std::string delivered = enterQuote(tables, jobs[1], {.headerValues = [](Row& header) {
                                             header.set(fdelchg, true);
                                             header.set(fdelchgamt, 75);
                                             header.set(fdelchgtax, true);
                                             header.set(fdeltaxamt, Decimal(8.25));
                                             header.set(fdelchginv, "1002");
                                           }});
  invoiceOrder(session, delivered, "1002", false, [](Row& invoice) { invoice.set(kxinv::fdelchgamt, 75); });
  invoiceOrder(session, partly, "C1003", false, [](Row& invoice) { invoice.set(kxinv::finvamt, -150); });
  const std::string exempt = enterQuote(tables, jobs[1], {.dealer = "EXEMPT"});
  invoiceOrder(session, exempt, "1004", false);
}

LoginAttempt signInOf(const Session& session) {
  if (session.database().gplantdatabase) return {.account = "PLANT", .user = "SUPER", .password = "SUPER"};
  return {.account = "DEMO", .user = "ADMIN", .password = ""};
}

void enterSampleOrders(Session& session) {
  if (session.database().gplantdatabase) {
    enterQuote(OrderTables::open(session, OrderKind::WorkOrder), sampleWorkOrder(), {.screensLater = true});
    enterSampleInvoices(session);
    return;
  }
  const OrderTables tables = OrderTables::open(session, OrderKind::Quote);
  for (const Job& quote : sampleQuotes()) enterQuote(tables, quote);
}

}  // namespace
}  // namespace rvde

int main(int argc, char** argv) {
  using namespace rvde;
  return sample::runSampleTool(
      argc, argv, "rvde-sample-quotes",
      "DIR/KTR   (quotes at a dealer's, work orders and invoices at a plant)",
      [](const auto& installation) { sample::runUnattended(installation, signInOf, enterSampleOrders); });
}
