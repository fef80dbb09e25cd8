/*
 * Lets the user find an invoice by typing into one of seven boxes, each tied to its own sort of
 * the invoice table. Entering a box re-sorts the grid and clears the other boxes; typing then
 * moves the cursor to the nearest invoice in that sort. A double click or the close box passes the
 * current row through pick(), which keeps the one value that the caller's choice asks for. Esc
 * closes without calling pick(), so the result stays empty.
 */
#include "invoicing/ui/invoice_search.h"

#include <array>

#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxinv.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// These numbers index kSorts and are also passed to markSorted as grid columns. The enum, the
// array and the column list must keep the same order; a box added to one needs its place in all
// three, ahead of kBoxCount.
enum Box { kNumber, kDate, kWorkOrder, kDealer, kPurchaseOrder, kJob, kAmount, kBoxCount };

// The sort of each search box; the invoice number's sorts by its value, so "C101" stands with 0.
const std::array<const Tag*, kBoxCount> kSorts = {&kxinv::VALINVNO,  &kxinv::FINVDATE, &kxinv::FWKORDERNO,
                                                  &kxinv::FDEALERNO, &kxinv::FPONO,    &kxinv::FJOBNAME,
                                                  &kxinv::FINVAMT};

/// The shop floor makes an invoice without its amount, which the first batch print works out and stores:
/// until then the amount is shown empty, not as an invoice of 0.00.
Value amountOf(const Row& invoice) {
  return invoice.isBlank(kxinv::finvamt) ? Value() : invoice.value(kxinv::finvamt);
}

class InvoiceSearch : public Form {
 public:
  InvoiceSearch(Session& session, int choice)
      : Form(session.caption(
            "Search Invoices - Double-Click to Select, Press 'Esc' Key to Exit without a Selection")),
        invoices_(session.open(kxinv::table)),
        choice_(choice) {
    setSize(1000, 640);
    layOut(Column{
        grid_,
        Across{Captioned{"Inv #", number_}, Captioned{"Inv Date", date_}, Captioned{"W/O #", workOrder_},
               Captioned{"Dealer #", dealer_}, Captioned{"P.O. #", purchaseOrder_},
               Captioned{"Job Name", job_}, Captioned{"Inv Amount", amount_}},
    });
    grid_.named("invoices")
        .columns({{.heading = "Inv #", .field = kxinv::finvno},
                  {.heading = "Inv Date", .field = kxinv::finvdate},
                  {.heading = "W/O #", .field = kxinv::fwkorderno},
                  {.heading = "Dealer #", .field = kxinv::fdealerno},
                  {.heading = "P.O. #", .field = kxinv::fpono},
                  {.heading = "Job Name", .field = kxinv::fjobname},
                  {.heading = "Inv Amount", .field = kxinv::finvamt, .value = amountOf}});
    for (TextBox* box : {&number_, &workOrder_, &dealer_, &purchaseOrder_, &job_}) box->width(12);
    number_.named("invoice number").maxLength(10);
    workOrder_.named("work order").maxLength(10);
    dealer_.named("dealer").upperCase().maxLength(12);
    purchaseOrder_.named("purchase order").maxLength(15);
    job_.named("job name").maxLength(35).width(20);
    date_.named("invoice date");
    amount_.named("invoice amount").mask("9,999,999.99").blankWhenZero();
    watch(number_, kNumber);
    watch(date_, kDate);
    watch(workOrder_, kWorkOrder);
    watch(dealer_, kDealer);
    watch(purchaseOrder_, kPurchaseOrder);
    watch(job_, kJob);
    watch(amount_, kAmount);
    grid_.onDoubleClick([this] { pick(); });
    key(Key::Escape, [this] { close(); });
    onCloseRequest([this] { pick(); });
    // Runs last, when the grid has its columns, and gives it its first rows: the invoices by
    // number.
    sortBy(kNumber);
  }

  Value result() const { return result_; }

 private:
  // A template because the text, date and number boxes are different types. Inside it, Box means
  // the widget type and hides the enum of that name.
  template <class Box>
  void watch(Box& box, int which) {
    box.onFocusGained([this, which] { enterBox(which); });
    box.onChange([this, which] { seek(which); });
  }

  void sortBy(int which) {
    sort_ = which;
    grid_.setRows(invoices_, invoices_.rows(*kSorts[which]));
    grid_.markSorted(which);
  }

  /// Each box seeks in its own sort, and the others are cleared.
  void enterBox(int which) {
    // Coming back to the box whose sort is already in force skips the reload, so the grid keeps
    // its rows and its cursor.
    if (sort_ != which) sortBy(which);
    for (int box = 0; box < kBoxCount; ++box) {
      if (box != which) clearBox(box);
    }
    if (which == kAmount) amount_.setNumber(0);
  }

  // The date and amount boxes must be dealt with before textBox is called, since it answers with
  // the job box for any number it does not list.
  void clearBox(int which) {
    if (which == kDate) return date_.setDate(Date());
    if (which == kAmount) return amount_.setNumber(0);
    textBox(which).setText("");
  }

  TextBox& textBox(int which) {
    switch (which) {
      case kNumber:
        return number_;
      case kWorkOrder:
        return workOrder_;
      case kDealer:
        return dealer_;
      case kPurchaseOrder:
        return purchaseOrder_;
      default:
        return job_;
    }
  }

  // The key takes a different form for each sort: a number for the invoice number and the amount,
  // digits for the date, capitals for work order and dealer, small letters for purchase order and
  // job. Typing "Smith " as the job seeks "smith". A changed tag needs its key changed with it.
  Value keyOf(int which) {
    switch (which) {
      case kNumber:
        return val(number_.text());
      case kDate:
        return date_.date().digits();
      case kAmount:
        return amount_.number();
      case kWorkOrder:
      case kDealer:
        return upper(trim(textBox(which).text()));
      default:
        return lower(trim(textBox(which).text()));
    }
  }

  /// The first invoice at or after what was typed; past the last one, the end of the list.
  void seek(int which) {
    // Normally enterBox has already set the sort. The check keeps the grid and the tag used below
    // the same if a change arrives without the focus event.
    if (sort_ != which) sortBy(which);
    const std::optional<Row> found = invoices_.findNear(*kSorts[which], keyOf(which));
    // Past the last, no invoice is current, and the close box then hands back nothing.
    if (!found || !grid_.setCurrentRow(*found)) grid_.setIndex(kNoRow);
  }

  void pick() {
    const std::optional<Row> invoice = grid_.currentRow();
    // The number and the work order are handed back as trimmed text, the date as the field's own
    // value. Any other choice leaves the result empty, and so does having no current row; the form
    // closes in either case.
    if (invoice && choice_ == 2) result_ = trim((*invoice)[kxinv::finvno]);
    if (invoice && choice_ == 3) result_ = trim((*invoice)[kxinv::fwkorderno]);
    if (invoice && choice_ == 4) result_ = (*invoice)[kxinv::finvdate];
    close();
  }

  // Declared ahead of the grid that shows its rows, so the table is destroyed after the grid.
  Table invoices_;
  int choice_;
  int sort_ = kNumber;
  Value result_;
  DataGrid grid_;
  TextBox number_;
  DateBox date_;
  TextBox workOrder_;
  TextBox dealer_;
  TextBox purchaseOrder_;
  TextBox job_;
  NumberBox amount_{2};
};

}  // namespace

Value combrowinv(Session& session, int choice) {
  InvoiceSearch search(session, choice);
  search.run();
  return search.result();
}

}  // namespace rvde
