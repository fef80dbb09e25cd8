// Enters a few quotes into a sample dealer's installation, and at a plant a work order whose screens follow
// later and a few invoiced work orders, through the program's own routines, so that a newcomer has something
// to look at.

#include <fmt/core.h>

#include <cstdio>
#include <functional>

#include "app/login/sign_in.h"
#include "app/start_up/start_up.h"
#include "line_form/line_editor.h"
#include "line_form/line_saving.h"
#include "option_controls/entry_controls.h"
#include "orders/new_order.h"
#include "orders/order_dealer.h"
#include "orders/order_opening.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "platform/os/programs.h"
#include "sample/unattended.h"
#include "schema/invoice_records.h"
#include "schema/kxdlr.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {
namespace {

struct Pick {
  std::string_view list;
  std::string_view code;
};

struct Window {
  std::string_view model, quantity, width, height, location;
  std::vector<Pick> options;
};

struct Quote {
  std::string_view job, address;
  std::vector<Window> windows;
};

std::vector<Quote> sampleQuotes() {
  const Pick flatGrid{"optFgrid", "110"};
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

void enter(Prompt* prompt, std::string_view value) {
  if (prompt != nullptr) {
    prompt->focus();
    prompt->setValue(value);
  }
  if (prompt == nullptr || !prompt->change()) throw std::runtime_error(fmt::format("{} was refused.", value));
  if (!prompt->isRemoved()) prompt->leave();
}

void enterWindow(LineEditor& editor, const Window& window) {
  editor.dropLine();
  enter(&editor.field(entry::kModel), window.model);
  enter(&editor.field(entry::kQuantity), window.quantity);
  enter(&editor.field(entry::kWidth), window.width);
  enter(&editor.field(entry::kHeight), window.height);
  leaveWidthHeight(editor);
  enter(&editor.field(entry::kLocation), window.location);
  for (const Pick& option : window.options) enter(editor.activePage().find(option.list), option.code);
}

/// At a plant, the windows of a work order whose screens are made and delivered after them.
Quote sampleWorkOrder() {
  return {"Harbor Lofts",
          "77 Pier Street",
          {{"3121", "2", "48", "36", "LOFT"},
           {"3221", "2", "36", "60", "STAIRS"},
           {"3821", "1", "72", "80", "DECK"}}};
}

struct OrderChoices {
  std::string_view dealer = "DEMO";
  bool screensLater = false;
  std::function<void(Row&)> headerValues;
};

/// Answers the number of the order it saved.
std::string enterQuote(const OrderTables& tables, const Quote& quote, const OrderChoices& choices = {}) {
  OpenOrder order = startNewOrder(tables);
  openOrder(order);
  fillinwom(order,
            tables.session().table(kxdlr::table).find(kxdlr::FDEALERNO, std::string(choices.dealer)).value());
  order.header().set(fjobname, quote.job);
  order.header().set(fjobaddr1, quote.address);
  if (choices.screensLater) order.header().set(fspecscrn, "D");
  if (choices.headerValues) choices.headerValues(order.header());

  LineEditor editor(order);
  editor.open();
  for (const Window& window : quote.windows) enterWindow(editor, window);
  editOrSave(editor);
  if (order.state().geditmode) throw std::runtime_error(fmt::format("{} was not saved.", quote.job));
  const std::string number = trim(order.number());
  closeOrder(order);
  return number;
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
  const std::vector<Quote> jobs = sampleQuotes();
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

/// Stands in for the screens of one run of the program.
class Clerk final : public StartUpScreens {
 public:
  explicit Clerk(Session& session) : session_(session) {}

  bool atPlant() const { return session_.database().gplantdatabase; }

  std::optional<WhichDatabase> databaseselection() override { return {}; }

  void logIn() override {
    const LoginAttempt attempt = atPlant()
                                     ? LoginAttempt{.account = "PLANT", .user = "SUPER", .password = "SUPER"}
                                     : LoginAttempt{.account = "DEMO", .user = "ADMIN"};
    if (!signIn(session_, attempt)) throw std::runtime_error(attempt.account + " cannot log in.");
  }

  void runHomeScreen() override {
    if (atPlant()) {
      enterQuote(OrderTables::open(session_, OrderKind::WorkOrder), sampleWorkOrder(),
                 {.screensLater = true});
      enterSampleInvoices(session_);
      return;
    }
    const OrderTables tables = OrderTables::open(session_, OrderKind::Quote);
    for (const Quote& quote : sampleQuotes()) enterQuote(tables, quote);
  }

 private:
  Session& session_;
};

void enterSampleQuotes(const std::filesystem::path& installation) {
  sample::Unattended prompts;
  SystemClock clock;
  SystemPrograms programs;
  Session session(prompts, clock, programs);
  Clerk clerk(session);
  runProgram(session, absolute(installation), clerk);
}

}  // namespace
}  // namespace rvde

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(
        stderr,
        "usage: rvde-sample-quotes DIR/KTR   (quotes at a dealer's, work orders and invoices at a plant)\n");
    return 2;
  }
  try {
    rvde::enterSampleQuotes(argv[1]);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "rvde-sample-quotes: {}\n", fault.what());
    return 1;
  }
  return 0;
}
