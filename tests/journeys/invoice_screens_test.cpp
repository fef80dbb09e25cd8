/*
 * Plays a user through the dealer search, the invoice template, the invoice search and the print
 * form, then checks what they show, hand back or store. A test starts a screen with user.start and
 * goes on to send keys, clicks and answers while the lambda's call is still waiting. Results such
 * as `picked` or `updateAll` are captured by reference and are therefore read only after the
 * screen has closed. Tests that need invoices get them from twoInvoices, which writes them
 * straight into the tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "dealers/settings_tables.h"
#include "dealers/ui/dealer_search.h"
#include "invoicing/ui/invoice_search.h"
#include "invoicing/ui/invoice_template.h"
#include "invoicing/ui/print_invoices_form.h"
#include "platform/base/text.h"
#include "platform/tables/table.h"
#include "schema/invoice_records.h"
#include "schema/kxinv.h"
#include "schema/order_fields.h"
#include "schema/send_templates.h"
#include "session/work_in_hand.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;
using ::testing::HasSubstr;

// The template's boxes are addressed by these captions, so a change of wording on the form has to
// be repeated here.
const std::string_view kFax = "Fax # ( One fax number per line )";
const std::string_view kText = "Text # ( One text number per line )";
const std::string_view kTo = "\"Send To\" Email Address ( One email address per line )";

struct InvoiceScreens : testing::Test {
  // The assignment stands in the body because `user` is declared after `desk` and exists only once
  // both members are built.
  InvoiceScreens() { desk.prompts.screen = &user.prompts(); }

  /// Two invoices of one work order, each shipping one of its two lines.
  std::string twoInvoices() {
    OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
    // The quantities 1 and 2 differ so that a shipped line tells which invoice it belongs to; the
    // display test compares them.
    const Row first = desk.addLine(order, {"3121", 48, 36, 1});
    const Row second = desk.addLine(order, {"3121", 60, 40, 2});
    desk.save(order);
    // The two amounts lie on either side of 100, which the search by amount relies on to land on
    // 501.
    invoice("501", order.number(), first, Decimal(120.50));
    invoice("502", order.number(), second, Decimal(99.99));
    return order.number();
  }

  // Writes the invoice and one shipped record that carries the same invoice and work order
  // numbers. The record takes the line's serial number and its whole quantity, so invoice 502
  // ships 2.
  void invoice(std::string_view number, const std::string& order, const Row& line, Decimal amount) {
    Table invoices = desk.session.open(kxinv::table);
    Row row = invoices.append();
    row.set(kxinv::finvno, number);
    row.set(kxinv::fwkorderno, order);
    row.set(kxinv::fdealerno, "DEMO");
    row.set(kxinv::finvdate, Date(2026, 3, 9));
    row.set(kxinv::finvamt, amount);
    row.set(kxinv::fprinted, true);
    Table shipped = desk.session.open(kxtrs::table);
    Row record = shipped.append();
    record.set(kxtrs::fwkorderno, order);
    record.set(kxtrs::fserialno, line[fserialno]);
    record.set(kxtrs::finvno, number);
    record.set(kxtrs::finvqty, line[fqty]);
  }

  Workstation desk{sample::Kind::Plant};
  User user;
};

TEST_F(InvoiceScreens, TheDealerSearchOpensTheDealersInvoiceTemplate) {
  user.start([this] {
    // The flag is set only around the search: combrowdlr2 returns when the user leaves it, and the
    // flag is then cleared.
    desk.session.work().gsysedit = true;
    SettingsTables tables(desk.session);
    combrowdlr2(desk.session, "", {});
    desk.session.work().gsysedit = false;
  });
  user.type("dealer number search", "DEMO2");
  user.press(Key::Enter);
  user.press(Key::Right);
  user.press(forms::ctrl('I'));
  ASSERT_THAT(user.frontForm(), HasSubstr("Dealer Invoice Template - DEMO2"));
  // A new template of 4 opens with everything open and nothing ticked.
  EXPECT_TRUE(user.canUse(kTo));
  EXPECT_TRUE(user.canUse(kFax));
  // The box is looked for first, so the check holds both when it is absent and when it is there
  // but out of use.
  EXPECT_FALSE(user.has("Update all pending Invoice's for this dealer") &&
               user.canUse("Update all pending Invoice's for this dealer"));
  // Ticking one channel narrows the open boxes to that channel: the email box, open until now,
  // closes.
  user.check("Fax");
  EXPECT_FALSE(user.canUse(kTo));
  EXPECT_FALSE(user.canUse(kText));
  user.click("Save & Exit");
  // Asserted rather than expected, because the next line dereferences the message.
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  EXPECT_EQ(user.answer("Dealer Invoice Template"), "You must enter at least one fax number.");
  user.fill(kFax, "555-010-0140");
  user.shot("invoice_template");
  user.click("Save & Exit");
  // The save closes only the template; the dealer search it was opened from is still up, and F12
  // ends that.
  user.press(Key::F12);
  EXPECT_TRUE(user.hasEnded());
  // Looks the template up in the stored table, so the checks below don't depend on what the form
  // still holds.
  const std::optional<Row> made =
      Table::open(desk.session.gdatadir() / "invtemp").find(invtemp::FDEALERNO, "DEMO2");
  ASSERT_TRUE(made);
  EXPECT_EQ((*made)[invtemp::fconaction], 10);
  EXPECT_EQ(trim((*made)[invtemp::ffaxnumber]), "555-010-0140");
}

TEST_F(InvoiceScreens, APendingInvoicesChannelsDecideWhatMustBeFilled) {
  Table pending = Table::inMemory(pendinv::table, {.buffered = true});
  Row row = pending.append();
  row.set(pendinv::fdealerno, "DEMO2");
  row.set(pendinv::finvno, "501");
  row.set(pendinv::fwkorderno, "200300");
  // Each channel has its own decimal digit: ones for email, tens for fax, hundreds for text. So
  // 101 opens the email and text boxes and leaves fax closed. Ticking Fax then turns on all three,
  // and unticking Email leaves 110, the value checked at the end.
  row.set(pendinv::fconaction, 101);
  row.set(pendinv::fto, "buyer@demo2.example");
  // Committing first empties the buffer, so a change still pending at the end could only come from
  // the form.
  static_cast<void>(pending.commit());
  bool updateAll = false;
  user.start([&] { updateAll = dealerinvoicetemplate(desk.session, pending, row, "pendinv"); });
  EXPECT_THAT(user.frontForm(), HasSubstr("Pending Invoice Method of Delivery - DEMO2 - 501 / 200300"));
  EXPECT_TRUE(user.canUse(kTo));
  EXPECT_TRUE(user.canUse(kText));
  EXPECT_FALSE(user.canUse(kFax));
  // The help and the question of a dealer without a master template come without an icon.
  user.click("?");
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  // Answering No keeps the user on the template, where the test goes on.
  EXPECT_THAT(user.answer("Text Message Invoice", Answer::No),
              HasSubstr("Do you want to go to the gateway lookup site now?"));
  user.click("Reset to Dealer Master Invoice Template");
  ASSERT_TRUE(user.message());
  EXPECT_EQ(user.message()->icon, Icon::None);
  // Another test saves a template for DEMO2, but the fixture is built anew for each test and this
  // one counts on finding none. No leaves it that way.
  EXPECT_EQ(user.answer("Invoice Template", Answer::No),
            "Cannot locate a template for DEMO2\r\rDo you want to create one using the selections for this "
            "Import File?");
  user.check("Fax");
  user.fill(kFax, "555-010-0140");
  // The email address came with the row and the fax number was just filled in, so the missing text
  // number alone brings up the message.
  user.click("Save & Exit");
  EXPECT_EQ(user.answer("Dealer Invoice Template"),
            "You must enter at least one email address, one fax number and one text number when selecting "
            "\"All\" as the Invoice delivery method.");
  // Fax and text together are stored without a check.
  user.check("Email", false);
  user.check("Update all pending Invoice's for this dealer");
  user.click("Save & Exit");
  EXPECT_TRUE(user.hasEnded());
  // The return value reports the tick in the update-all box. It is assigned when the form returns,
  // hence the check for the end before it.
  EXPECT_TRUE(updateAll);
  EXPECT_EQ(row[pendinv::fconaction], 110);
  // The form commits the row itself; the caller has nothing left to store.
  EXPECT_FALSE(pending.hasPendingChanges());
}

TEST_F(InvoiceScreens, EscapeLeavesATemplateAsCancelDoesAndDropsTheRowTheCallerAppended) {
  Table pending = Table::inMemory(pendinv::table, {.buffered = true});
  // Left uncommitted on purpose: the row exists only in the buffer when the template opens.
  Row row = pending.append();
  row.set(pendinv::fdealerno, "DEMO2");
  row.set(pendinv::fconaction, 1);
  user.start([&] { static_cast<void>(dealerinvoicetemplate(desk.session, pending, row, "PENDINV")); });
  user.fill(kTo, "buyer@demo2.example");
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_FALSE(pending.hasPendingChanges());
  // The table held no other row, so 0 shows that the row itself is gone and not merely its edits.
  EXPECT_EQ(pending.rowCount(), 0);
}

TEST_F(InvoiceScreens, TheSearchHandsBackTheCurrentInvoiceUnlessLeftWithEscape) {
  const std::string order = twoInvoices();
  Value picked;
  // The second argument decides which value comes back: 3 gives the work order number, 2 the
  // invoice number.
  user.start([&] { picked = combrowinv(desk.session, 3); });
  user.click("invoice amount");
  EXPECT_EQ(user.text("invoice amount"), "");
  user.type("invoice amount", "100");
  user.shot("invoice_search");
  // Closing the window counts as a choice of the current row, unlike Escape further down.
  user.closeWindow();
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(picked.text(), order);  // the first of at least 100.00 is 501

  user.start([&] { picked = combrowinv(desk.session, 2); });
  user.type("invoice number", "502");
  user.press(Key::Escape);
  // `picked` still held the work order from the first search, so null shows that Escape overwrites
  // the earlier result.
  EXPECT_TRUE(picked.isNull());

  // Past every number the list stands at its end: no invoice is current to hand back.
  user.start([&] { picked = combrowinv(desk.session, 2); });
  user.type("invoice number", "9999");
  user.closeWindow();
  EXPECT_TRUE(user.hasEnded());
  EXPECT_TRUE(picked.isNull());
}

TEST_F(InvoiceScreens, OnlyADoubleClickOnTheSearchListSelects) {
  twoInvoices();
  Value picked;
  user.start([&] { picked = combrowinv(desk.session, 2); });
  // Rows count from 0, so this is the second one, invoice 502. Neither the single click nor Enter
  // may end the search.
  user.clickCell("invoices", 1, "Inv #");
  user.press(Key::Enter);
  ASSERT_FALSE(user.hasEnded()) << "Enter on a cell is no selection";
  user.clickCell("invoices", 1, "Inv #", forms::Click::Double);
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(picked.text(), "502");
}

TEST_F(InvoiceScreens, TheSearchShowsNoAmountForAnInvoiceNotYetWorkedOut) {
  const std::string order = twoInvoices();
  Table invoices = desk.session.open(kxinv::table);
  // finvamt is left unset here, whereas the credit below stores a 0. The list has to keep the two
  // apart: an empty cell for the first, "0.00" for the second.
  Row unprinted = invoices.append();
  unprinted.set(kxinv::finvno, "503");
  unprinted.set(kxinv::fwkorderno, order);
  Row credit = invoices.append();
  credit.set(kxinv::finvno, "C504");
  credit.set(kxinv::finvamt, Decimal(0));
  user.start([&] { static_cast<void>(combrowinv(desk.session, 2)); });
  const forms::TextRows rows = user.rows("invoices");
  // Two invoices from twoInvoices and two appended here. The rows are not listed in the order of
  // appending: C504, added last, comes first. The indexes below follow the list.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].at(6), "0.00") << "C504, whose amount was stored as 0";
  EXPECT_EQ(rows[1].at(6), "120.50");
  EXPECT_EQ(rows[3].at(6), "") << "503, as the shop floor made it";
  user.shot("invoice_search_unprinted");
  user.press(Key::Escape);
}

TEST_F(InvoiceScreens, BrowseIsALinkThatOpensOnlyWhereAnEntryIsAsked) {
  const std::string order = twoInvoices();
  // Starts from another order kind, so that the change to WorkOrder made by the form can be seen.
  desk.session.work().gdoctype = OrderKind::Quote;
  user.start([&] { comprintinvoice(desk.session); });
  EXPECT_EQ(desk.session.work().gdoctype, OrderKind::WorkOrder);
  EXPECT_TRUE(user.the<forms::Button>("Ok").hasFocus()) << "the first focus is on Ok";
  EXPECT_EQ(user.text("Ok"), "Ok");
  EXPECT_EQ(user.text("Cancel"), "Cancel");
  EXPECT_FALSE(user.canUse("Browse...")) << "a batch needs no entry";
  user.press(Key::F3);  // no key of its own opens the search
  EXPECT_EQ(user.frontForm(), desk.session.caption("Print Invoices"));
  // This choice asks for a work order number, which brings the Browse link into use.
  user.pick("choice", "Print all Invoices for a single Work Order");
  user.shot("print_invoices");
  user.click("Browse...");
  ASSERT_THAT(user.frontForm(), HasSubstr("Invoice"));
  user.closeWindow();
  // For this choice the search fills in the work order number, not the number of the invoice that
  // was current.
  EXPECT_EQ(user.text("entry"), order);
  user.click("Browse...");
  ASSERT_NE(user.frontForm(), desk.session.caption("Print Invoices")) << "the search opens again";
  user.press(Key::Escape);
  // The entry held the work order until now; leaving the search by Escape clears it instead of
  // keeping the old value.
  EXPECT_EQ(user.text("entry"), "") << "Esc in the search leaves the entry empty";
  user.click("Cancel");
  EXPECT_TRUE(user.hasEnded());
  EXPECT_EQ(desk.session.work().gdoctype, OrderKind::WorkOrder) << "closing leaves it";
}

TEST_F(InvoiceScreens, TheDisplayShowsEachInvoiceWithItsOwnLines) {
  const std::string order = twoInvoices();
  user.start([&] { comprintinvoice(desk.session); });
  user.pick("choice", "Print all Invoices for a single Work Order");
  user.type("entry", order);
  user.check("Display Invoice Data to Screen Only");
  user.click("Ok");
  ASSERT_EQ(user.frontForm(), desk.session.caption("Display Invoice Data"));
  ASSERT_EQ(user.rows("invoices").size(), 2u);
  user.shot("invoice_display");
  // Both invoices carry the same work order; each row shows its invoice with that invoice's own lines.
  std::set<std::string> shown;
  // Either order of the rows will do. The set gathers the numbers, and comparing it after the loop
  // proves that both invoices appeared and neither was shown twice.
  for (const int row : {0, 1}) {
    user.pickRow("invoices", row);
    const std::string number = user.text("Invoice #");
    shown.insert(number);
    EXPECT_EQ(user.text("Credit Memo #"), "");
    ASSERT_EQ(user.rows("lines").size(), 1u);
    // Invoice 501 shipped the line of quantity 1 and 502 the line of quantity 2, so a mix-up of
    // their lines would show here.
    EXPECT_EQ(user.cell("lines", 0, "Shp"), number == "501" ? "1" : "2");
  }
  EXPECT_EQ(shown, (std::set<std::string>{"501", "502"}));
  // The display lies over the print form, so it takes one Escape for each.
  user.press(Key::Escape);
  EXPECT_EQ(user.frontForm(), desk.session.caption("Print Invoices"));
  user.press(Key::Escape);
  EXPECT_TRUE(user.hasEnded());
  // Nothing was stored or printed.
  EXPECT_EQ(desk.session.open(kxinv::table).find(kxinv::FINVNO, "501").value()[kxinv::finvamt],
            Decimal(120.50));
}

}  // namespace
}  // namespace rvde
