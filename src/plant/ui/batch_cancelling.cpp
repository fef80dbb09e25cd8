/*
 * Shows the units of a work order in a form where they can be cancelled or taken back singly or
 * all together. The handlers pass each change to one BatchCancelling object and then redraw the
 * grid, so the form keeps no cancelling state of its own. The number box decides which order the
 * whole-order buttons act on, and Done asks the same object to store the result. The two entry
 * points differ in whether that object is given the caller's open tables.
 */
#include "plant/ui/batch_cancelling.h"

#include "plant/batch_cancelling.h"
#include "plant/production_records.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/production.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr Colour kCancelledRow{255, 204, 211};
constexpr Colour kInvoicedRow{164, 255, 209};

class BatchCancellingForm : public Form {
 public:
  // `caller` is null when the form is opened from a session alone. The box is filled from
  // cancelling_ rather than from the argument, so both start on the same number.
  BatchCancellingForm(const Session& session, std::string_view orderNumber, const OrderTables* caller)
      : Form(session.caption("Edit Batches")), session_(session), cancelling_(session, orderNumber, caller) {
    number_.maxLength(10).named("Work Order Number").setText(cancelling_.orderNumber());
    // Leaving the box looks the order up, typed again or not; the grid stands next in line for the focus.
    number_.onValidate([this] { return lookUp(); });
    units_.named("Units").columns(columns()).rowColours([](const Row& unit) { return colours(unit); });
    // Moving through the grid puts the current unit's order number in the box. cancelling_ takes a
    // number over in lookUp, not here.
    units_.onCellChange([this] {
      if (const std::optional<Row> unit = units_.currentRow())
        number_.setText(trim((*unit)[kxwowd::fwkorderno]));
    });
    // The rows are handed over once. Later handlers call refresh() alone, which relies on
    // cancelling_ changing these same rows.
    showUnits();
    whole_.onRun([this] {
      cancelling_.cancelAll();
      units_.refresh();
    });
    undoWhole_.onRun([this] {
      cancelling_.uncancelAll();
      units_.refresh();
    });
    done_.key(Key::F5).primary().onRun([this] { finish(); });
    layOut(Column{Fields{{"Work Order Number:", number_}}, units_, Buttons{whole_, undoWhole_, done_}});
    setSize(1300, 640);
    staysOnTop();
  }

 private:
  // The tick is the one editable column; a change to it goes through ticked().
  std::vector<DataColumn> columns() {
    return {
        {.heading = "Cancelled",
         .field = kxwowd::fbackord,
         .editable = true,
         .onEdited = [this](Row& unit) { ticked(unit); }},
        {.heading = "Batch Date", .field = kxwowd::fbatchdate},
        {.heading = "Bat", .field = kxwowd::fbatchno},
        {.heading = "Bin", .field = kxwowd::fbinno},
        {.heading = "W/O #", .field = kxwowd::fwkorderno},
        {.heading = "Ln#", .field = kxwowd::fitemno},
        {.heading = "T-Bar", .field = kxwowd::ftbar, .align = Align::Centre},
        {.heading = "Serial #", .field = kxwowd::fserialno2},
        {.heading = "Model #", .field = kxwowd::fmodelno},
        {.heading = "Clr", .field = kxwowd::fcolor},
        {.heading = "Width", .field = kxwowd::fhormfsize},
        {.heading = "Height", .field = kxwowd::fvermfsize},
        {.heading = "Dealer #", .field = kxwowd::fdealerno},
        {.heading = "Status", .field = kxwowd::frectype},
        {.heading = "Inv #", .field = kxwowd::finvno},
    };
  }

  static CellColours colours(const Row& unit) {
    // The cancelled test comes first, so a unit both cancelled and invoiced shows the cancelled
    // colour.
    if (unit[kxwowd::fbackord]) return {.background = kCancelledRow};
    if (isInvoicedUnit(unit)) return {.background = kInvoicedRow};
    return {};
  }

  // For "20417" this gives "Cancel Work Order 20417 in its entirety".
  static std::string wholeCaption(std::string_view number) {
    return "Cancel Work Order " + std::string(number) + " in its entirety";
  }

  void showUnits() { units_.setRows(cancelling_.units().toVector()); }

  // The cell already holds its new value here, so a set mark means the user has just cancelled the
  // unit.
  void ticked(Row& unit) {
    if (unit[kxwowd::fbackord]) {
      cancelling_.cancel(unit);
    } else {
      cancelling_.uncancel(unit);
    }
    // The row's colour depends on the mark, so the tick alone is not enough to redraw.
    units_.refresh();
  }

  /// False keeps the focus in the box, for an order that has no batch rows.
  bool lookUp() {
    const std::string number = trim(number_.text());
    cancelling_.setOrderNumber(number);
    if (cancelling_.hasBatchRows(number)) {
      // The button names the order it will cancel, and a failed look-up below blanks and disables
      // it until a number is found.
      whole_.setCaption(wholeCaption(number));
      whole_.enabled(true);
      return true;
    }
    session_.prompts().tell("Search", "Cannot find Work Order " + number + ".");
    whole_.setCaption("");
    whole_.enabled(false);
    return false;
  }

  /// The form closes whether or not the commit was stored; its retry question has been asked.
  void finish() {
    if (!cancelling_.done()) session_.prompts().log("Edit Batches closed with its changes unsaved");
    accept();
  }

  // cancelling_ is declared before the controls, so it exists when the constructor fills them and
  // outlives their handlers. The session is only referenced and must outlast the form.
  const Session& session_;
  BatchCancelling cancelling_;
  TextBox number_;
  DataGrid units_;
  Button whole_{"Cancel Entire Order"};
  Button undoWhole_{"Un-Cancel Entire Order"};
  Button done_{"Done"};
};

}  // namespace

void comeditbatch(const Session& session, std::string_view orderNumber) {
  BatchCancellingForm(session, orderNumber, nullptr).run();
}

// The form keeps using the caller's tables until run() returns, so they have to stay open that
// long.
void comeditbatch(const OrderTables& caller, std::string_view orderNumber) {
  BatchCancellingForm(caller.session(), orderNumber, &caller).run();
}

}  // namespace rvde
