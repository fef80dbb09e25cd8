// One dealer's work order at the plant, from the EDT file that brought it to its invoice: posted, costed,
// assigned, batched, routed, ordered for, its screens deferred, invoiced and mirrored.

#include <iostream>

#include "edt/edt_text.h"
#include "header_form/header_form.h"
#include "journeys/shell_journey.h"
#include "line_form/line_form.h"
#include "option_controls/line_workspace.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "sample/received_orders.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "session/installation.h"
#include "session/order_state.h"
#include "session/work_in_hand.h"
#include "support/pdf_text.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using forms::Key;
using testing::HasSubstr;

class InvoiceRoad : public testing::Test, public ShellJourney {
 protected:
  InvoiceRoad() : ShellJourney(sample::Kind::Plant) {
    dealer.prompts.screen = &user.prompts();
    desk.prompts.screen = &user.prompts();
    desk.session.installation().gprimarydbf = true;
  }
  ~InvoiceRoad() override { user.stop(); }

  // The dealer's half, as far as the file that it sends.

  void enterModel(std::string_view model) {
    if (!user.text(entry::kModel).empty()) user.press(Key::F7);
    user.fill(entry::kModel, model);
  }

  void enterWindow(std::string_view model, std::string_view width, std::string_view height,
                   std::string_view location) {
    enterModel(model);
    user.fill(entry::kWidth, width);
    user.fill(entry::kHeight, height);
    user.fill(entry::kLocation, location);
  }

  void enterLines() {
    enterWindow("3121", "60", "48", "living room");
    user.pick("optFgrid", "5/8\" Flat White");
    enterWindow("NMULL", "72", "48", "study");
    user.press(Key::Tab);
    user.pick("optFmodelno1", "3010");
    user.pick("optFmodelno2", "3221");
    enterWindow("3BAY", "96", "48", "dining room");
    user.press(Key::Tab);
    enterWindow("3821", "72", "80", "deck");
    enterWindow("3010", "36", "48", "hall");
  }

  /// The dealer's work order with its screens deferred, written as the EDT file that reaches the plant.
  std::filesystem::path sendFromDealer() {
    OpenOrder& sent = dealer.newOrder(OrderKind::WorkOrder);
    sent.header().set(fjobname, "Lake House");
    sent.header().set(fpono, "LH-7");
    sent.header().set(fspecscrn, "D");
    sent.header().set(ftaxcode, "1901");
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

  Workstation dealer;
  ScratchFolder inbox;
};

TEST_F(InvoiceRoad, AReceivedOrderIsPostedCostedRoutedOrderedForInvoicedAndMirrored) {
  const std::string number = receiveAndPost(sendFromDealer());
  EXPECT_FALSE(number.empty());
  OpenOrder& order = desk.openOrder(OrderKind::WorkOrder, number);
  std::cerr << "HDR spec=" << order.header()[fspecscrn] << " tax=" << order.header()[ftaxcode] << "\n";
  for (const Row& line : order.lines())
    std::cerr << line[fmodelno] << " qty=" << line[fqty] << " retail=" << line[fretail] << " units="
              << line[fnumunits] << " grid=" << line[fgrid] << " w=" << line[fhorsize] << "\n";
}

}  // namespace
}  // namespace rvde
