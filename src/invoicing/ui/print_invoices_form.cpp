/*
 * Prints invoices, or shows their data on screen, from one dialog over a single InvoiceRun. The
 * radio choice decides which controls are open, what Browse searches for and which InvoiceRun call
 * Ok makes. Building the form changes pricing settings on the shared session; destroying it closes
 * the run and puts two of them back, so the form has to live for as long as the printing lasts.
 * Given an invoice number, the form is built but never run: it reprints that invoice and goes
 * away.
 */
#include "invoicing/ui/print_invoices_form.h"

#include "invoicing/invoice_run.h"
#include "invoicing/ui/invoice_display.h"
#include "invoicing/ui/invoice_search.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "session/login.h"
#include "session/preferences.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;

// The numbers follow the order of the captions in `choice_`, starting at 1, so the two must change
// together. `browse` also passes the number itself to `combrowinv`.
enum Choice { kBatch = 1, kOneInvoice, kWorkOrder, kInvoiceDate };

class PrintInvoicesForm : public Form {
 public:
  // The initialisers copy the two settings before the body overwrites them. `bound_` is trimmed,
  // so a number of nothing but blanks counts as none and gives the interactive form.
  PrintInvoicesForm(Session& session, std::string_view invoiceNumber)
      : Form(session.caption("Print Invoices")),
        session_(session),
        run_(session),
        bound_(trim(invoiceNumber)),
        restrictionsBefore_(session.login().gdealeraccessrestrictions),
        netAddOnInMarkupBefore_(session.preferences().gincludenetaddoninmarkup) {
    // The shared pricing takes the work-order rules from here on; closing the form leaves it so.
    session.work().gdoctype = OrderKind::WorkOrder;
    // For the run, the pricing works without a dealer's restrictions and with the net add-on beside the
    // markup.
    session.login().gdealeraccessrestrictions.clear();
    session.preferences().gincludenetaddoninmarkup = false;
    staysOnTop();
    layOut(Column{
        choice_,
        Fields{{entryLabel_, Across{entry_, date_, browse_}},
               {"Number of Invoice copies to print:", copies_}},
        displayOnly_,
        Buttons{ok_, cancel_},
    });
    entryLabel_.named("entry label");
    entry_.named("entry").upperCase().maxLength(10).width(12);
    date_.named("invoice date");
    copies_.named("copies").range(1, 99).width(4).setNumber(1);
    choice_.named("choice").onEntered([this] { choiceChanged(); });
    browse_.link().named("Browse...").onClick([this] { browse(); });
    ok_.accessKey('O').primary().onRun([this] { runChoice(); });
    cancel_.accessKey('C').cancels().onRun([this] { close(); });
    if (bound_.empty()) {
      // Only the interactive form creates the import file; a bound one goes straight to `reprint`.
      static_cast<void>(run_.createImportFile());
      choiceChanged();
      ok_.focus();
    } else {
      holdBoundInvoice();
    }
  }

  // Restoring here covers an exception during a run too. Without it, later pricing in the same
  // session would go on without the dealer's restrictions.
  ~PrintInvoicesForm() override {
    run_.close();
    session_.login().gdealeraccessrestrictions = restrictionsBefore_;
    session_.preferences().gincludenetaddoninmarkup = netAddOnInMarkupBefore_;
  }

  /// Bound to an invoice, the form offers that one invoice alone, and nothing to change.
  void holdBoundInvoice() {
    choice_.setChoice(kOneInvoice);
    for (const int other : {kBatch, kWorkOrder, kInvoiceDate}) choice_.enableChoice(other, false);
    entry_.setText(bound_);
    entry_.enabled(false);
    copies_.enabled(false);
    cancel_.enabled(false);
  }

  /// Bound to an invoice: prints it without asking, and is done.
  void printBound() { static_cast<void>(run_.reprint(InvoiceRun::ReprintBy::Invoice, bound_, 1, false)); }

 private:
  // Runs once as the interactive form is built and again whenever a choice is entered. It drops
  // what was typed for the former choice, since an invoice number left in the box would otherwise
  // be taken for a work order.
  void choiceChanged() {
    const int choice = choice_.choice();
    entryLabel_.setText(choice == kWorkOrder     ? "Work Order #"
                        : choice == kInvoiceDate ? "Invoice Date"
                                                 : "Invoice #");
    entry_.setText(choice == kBatch ? "" : "          ");
    entryLabel_.enabled(choice != kBatch);
    entry_.enabled(choice == kOneInvoice || choice == kWorkOrder);
    // The text box and the date box take turns: for kInvoiceDate the date shows and the entry
    // hides, and for the other three it is the reverse.
    entry_.visible(choice != kInvoiceDate);
    date_.visible(choice == kInvoiceDate);
    date_.setDate(Date());
    browse_.enabled(choice != kBatch);
    displayOnly_.enabled(choice == kWorkOrder || choice == kInvoiceDate);
  }

  /// The search hands back what the choice needs; Esc there leaves the entry empty.
  void browse() {
    const int choice = choice_.choice();
    if (choice == kBatch || !bound_.empty()) return;
    const Value picked = combrowinv(session_, choice);
    if (choice == kInvoiceDate) return date_.setDate(picked.isNull() ? Date() : picked.date());
    entry_.setText(picked.isNull() ? "" : picked.text());
  }

  void runChoice() {
    const int copies = copies_.number().toInt();
    const int choice = choice_.choice();
    // Nothing clears the tick when another choice disables the box, so the choice is tested as
    // well. Ticked for a work order and then switched to kOneInvoice, Ok still prints.
    if (displayOnly_.isChecked() && (choice == kWorkOrder || choice == kInvoiceDate)) return showData();
    switch (choice_.choice()) {
      case kBatch:
        // The number of copies is not passed on for a batch.
        return run_.batch();
      case kOneInvoice:
        return reprint(InvoiceRun::ReprintBy::Invoice, entry_.text(), copies);
      case kWorkOrder:
        return reprint(InvoiceRun::ReprintBy::WorkOrder, entry_.text(), copies);
      default:
        // With a blank date Ok does nothing and the form stays open.
        if (!date_.date().isBlank()) reprint(InvoiceRun::ReprintBy::Date, date_.date().digits(), copies);
    }
  }

  /// Nothing is printed or stored; the form steps aside while the data is shown.
  void showData() {
    const bool byDate = choice_.choice() == kInvoiceDate;
    if (byDate && date_.date().isBlank()) return;
    const std::string entry = byDate ? date_.date().digits() : entry_.text();
    // `display` comes before `records`, which hands the viewer what this run holds for the entry.
    static_cast<void>(
        run_.display(byDate ? InvoiceRun::ReprintBy::Date : InvoiceRun::ReprintBy::WorkOrder, entry));
    hide();
    comshowinvoicedata(session_, run_.records());
    show();
  }

  void reprint(InvoiceRun::ReprintBy by, std::string_view entry, int copies) {
    static_cast<void>(run_.reprint(by, entry, copies));
  }

  Session& session_;
  InvoiceRun run_;
  std::string bound_;
  std::string restrictionsBefore_;
  bool netAddOnInMarkupBefore_;
  RadioGroup choice_{"Batch Print all unprinted Invoices", "Print an Individual Invoice",
                     "Print all Invoices for a single Work Order",
                     "Print all Invoices for a single Invoice Date."};
  Label entryLabel_{"Invoice #", TextStyle::Caption};
  TextBox entry_;
  DateBox date_;
  Label browse_{"Browse..."};
  NumberBox copies_;
  CheckBox displayOnly_{"Display Invoice Data to Screen Only"};
  Button ok_{"Ok"};
  Button cancel_{"Cancel"};
};

}  // namespace

void comprintinvoice(Session& session, std::string_view invoiceNumber) {
  PrintInvoicesForm form(session, invoiceNumber);
  // Trims as the constructor does, so both agree on whether the form is bound. Returning here
  // destroys the form before control goes back to the caller.
  if (!trim(invoiceNumber).empty()) return form.printBound();
  form.run();
}

}  // namespace rvde
