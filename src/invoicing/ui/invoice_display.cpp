/*
 * Shows the work tables of an invoice run as two linked lists, headers above and rows below, with
 * boxes for the details of the current header. Cursor moves in the upper list lead to follow(),
 * which refills the boxes and picks the lower rows by the header's link. The form works directly
 * on the caller's tables and only reads them while it is open; its destructor then clears them. It
 * must therefore be the last user of that data.
 */
#include "invoicing/ui/invoice_display.h"

#include "invoicing/invoice_print_records.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/invoice_print_records.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;
namespace print = invoiceprint;

// Only the length of this text is used: its 12 characters set the width of the amount columns. The
// figures themselves are formatted by groupedNumber.
constexpr std::string_view kAmountMask = "9,999,999.99";

class InvoiceDisplay : public Form {
 public:
  InvoiceDisplay(Session& session, InvoicePrintRecords& records)
      : Form(session.caption("Display Invoice Data")), records_(records) {
    setSize(1300, 780);
    layOut(Column{
        Across{Fields{{"Invoice #", number_}, {"Credit Memo #", creditMemo_}, {"Dealer #", dealer_}},
               Fields{{"W/O #", workOrder_}, {"PO #", purchaseOrder_}, {"Job Name", job_}},
               Fields{{"Order Date", ordered_}, {"Ship Date", shipped_}, {"Invoice Date", invoiced_}}},
        Grow{invoices_, 1},
        Grow{lines_, 2},
        Buttons{printOne_, printAll_, refresh_, shipTo_},
    });
    for (TextBox* box : {&number_, &creditMemo_, &dealer_, &workOrder_, &purchaseOrder_, &job_, &ordered_,
                         &shipped_, &invoiced_}) {
      box->readOnly().tabStop(false).width(14);
    }
    // This has to follow the loop, which gives all nine boxes a width of 14 and would otherwise
    // undo it.
    job_.width(30);
    invoices_.named("invoices")
        .columns({{.heading = "Inv #", .field = print::finvno},
                  {.heading = "CM #", .field = print::fcrmno},
                  {.heading = "Inv Date", .field = print::finvdate},
                  amount("Inv Amt", print::finvamt),
                  amount("No Tax Amt", print::finvamtntx),
                  amount("Taxable Amt", print::finvamttx),
                  {.heading = "Tax Rate", .field = print::ftaxrate},
                  amount("Tax Amt", print::ftaxamt),
                  {.heading = "Comments", .field = print::fcomment, .width = 40}});
    lines_.named("lines").columns({{.heading = "Item", .field = print::fitemno},
                                   {.heading = "Model", .field = print::fmodelno},
                                   {.heading = "Clr", .field = print::fcolor},
                                   {.heading = "Ord", .field = print::fqty},
                                   {.heading = "Shp", .field = print::finvqty},
                                   {.heading = "BO", .field = print::fbowoqty},
                                   {.heading = "Manuf. Size", .field = print::fmansize, .width = 22},
                                   {.heading = "Description", .field = print::fdescript, .width = 40},
                                   amount("Each", print::fretail),
                                   amount("Extended", print::fextended),
                                   {.heading = "Tax Rate", .field = print::ftaxrate}});
    invoices_.onChange([this] { follow(); });
    invoices_.onCellChange([this] { follow(); });
    key(Key::Escape, [this] { close(); });
    onCloseRequest([this] { close(); });
    // The rows go in after the columns and the handlers are set up. The explicit follow()
    // afterwards brings the boxes and the lower list into step with the cursor at the start,
    // without counting on setRows to raise a change.
    invoices_.setRows(records_.headers(), records_.headers().rows(print::TRACKLINK));
    follow();
  }

  // Clearing here covers each way of closing the form, since the destructor runs after run() has
  // returned and the lists are no longer being used.
  ~InvoiceDisplay() override { records_.clearAll(); }

 private:
  // The lambda copies the field, because it is called for rows long after this call and its
  // reference parameter have ended.
  static DataColumn amount(std::string heading, const NumberField& field) {
    DataColumn column;
    column.heading = std::move(heading);
    column.value = [field](const Row& row) { return Value(groupedNumber(row[field], 2)); };
    column.width = static_cast<int>(kAmountMask.size());
    column.align = Align::Right;
    return column;
  }

  /// The boxes and the lower list show the invoice under the cursor.
  void follow() {
    const std::optional<Row> invoice = invoices_.currentRow();
    // Without a current invoice the text is empty, so the boxes do not go on showing the details
    // of an earlier one.
    const auto show = [&](TextBox& box, const Field& field) {
      box.setText(invoice ? trim(invoice->value(field).text()) : std::string());
    };
    show(number_, print::finvno);
    show(creditMemo_, print::fcrmno);
    show(dealer_, print::fdealerno);
    show(workOrder_, print::fwkorderno);
    show(purchaseOrder_, print::fpono);
    show(job_, print::fjobname);
    showDate(ordered_, invoice, print::forddate);
    showDate(shipped_, invoice, print::feshpdate);
    showDate(invoiced_, invoice, print::finvdate);
    // tracklink is what ties the two tables together: a header owns the detail rows that carry the
    // same value. Both tables are read through the tag of that name.
    const std::string link = invoice ? (*invoice)[print::tracklink] : std::string();
    lines_.setRows(records_.details(), records_.details().rowsWith(print::TRACKLINK, link));
  }

  // The blank test comes before the text is taken, so an unset date gives an empty box whatever
  // text a blank date would have.
  static void showDate(TextBox& box, const std::optional<Row>& invoice, const DateField& field) {
    box.setText(invoice && !(*invoice)[field].isBlank() ? (*invoice)[field].text() : std::string());
  }

  // A reference to the caller's tables, which must outlive the form because the destructor still
  // uses it.
  InvoicePrintRecords& records_;
  TextBox number_;
  TextBox creditMemo_;
  TextBox dealer_;
  TextBox workOrder_;
  TextBox purchaseOrder_;
  TextBox job_;
  TextBox ordered_;
  TextBox shipped_;
  TextBox invoiced_;
  DataGrid invoices_;
  DataGrid lines_;
  // These four have no action of their own yet; they stand where the plant's users look for them.
  Button printOne_{"Print Selected Invoice"};
  Button printAll_{"Print All invoices"};
  Button refresh_{"Refresh Data"};
  Button shipTo_{"Ship To Location"};
};

}  // namespace

void comshowinvoicedata(Session& session, InvoicePrintRecords& records) {
  InvoiceDisplay display(session, records);
  display.run();
}

}  // namespace rvde
