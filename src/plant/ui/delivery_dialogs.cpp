/*
 * Runs three dialogs about an order's delivery charge: an advisory, a picker of exempt addresses
 * and an editor of the charge. They treat the order differently. The advisory binds its markup box
 * straight to the order's header, the editor works on a DeliveryChargeEdit and writes to the
 * header on saving, and the picker hands a row back to its caller. Each form is built for a single
 * run and holds or uses the order by reference, so the order must outlive the call.
 */
#include "plant/ui/delivery_dialogs.h"

#include "documents/maker.h"
#include "plant/delivery_charge_editing.h"
#include "plant/order_standing.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/dealer_lists.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/session.h"
#include "session/settings.h"

namespace rvde {
namespace {

using namespace forms;

// An advisory with one button, so there is no way here to take back a typed markup separately.
class DeliveryAdvisory : public Form {
 public:
  DeliveryAdvisory(const OpenOrder& order, DeliveryAlert alert) : Form("Local Delivery Request") {
    const Session& session = order.session();
    text_.wraps().setText(deliveryAdvisoryText(alert, session.settings()[kMakerPhone]));
    markupPanel_.layOut(Group{
        "",
        Column{
            "Add the following amount to the Delivery Charge computed by The Quellmont Window Company.",
            Fields{{"$", markup_}},
            Hint{"Notes:\rThe Delivery Charge Markup can be changed later in the Quote.\rThe Delivery Charge "
                 "Markup will NOT be carry forward when converting this Quote to a Work order."},
        }});
    // The markup panel needs all three conditions: a quote, away from the plant, and not on the
    // sales database. DeliveryAlert::Removed leaves the panel in view but disabled, since no
    // charge is left to add to.
    markupPanel_.visible(order.isQuote() && !isAtPlant(order) && !session.database().gsalesdatabase)
        .enabled(alert != DeliveryAlert::Removed);
    // The box is bound to the header's own field, so no save step follows. The mask allows at most
    // 9,999.99.
    markup_.bind(order.header(), fdelchgmup).mask("9,999.99").named("Markup");
    ok_.byDefault().onRun([this] { accept(); });

    layOut(Column{Width{680, text_}, markupPanel_, Buttons{ok_}});
  }

 private:
  Label text_;
  Panel markupPanel_;
  NumberBox markup_{2};
  Button ok_{"Ok"};
};

// Lists the exempt addresses for picking, and lets them be corrected in place when the order is at
// the plant.
class ExemptAddressPicker : public Form {
 public:
  explicit ExemptAddressPicker(const OpenOrder& order) : Form("Exempt Delivery Charge Addresses") {
    // The builder borrows `order` and is used only inside the constructor. The inner function
    // outlives it and therefore copies `field`. Stored text shows in capitals whatever its case,
    // and typed text is taken in capitals to match.
    const auto column = [&](const char* heading, TextField field, int width) {
      return DataColumn{.heading = heading,
                        .field = field,
                        .value = [field](const Row& address) { return Value(upper(address[field])); },
                        .width = width,
                        .editable = isAtPlant(order),
                        .upperCase = true};
    };
    addresses_.lines(10).columns({
        column("Location Name", nodelivfee::fcompany, 24),
        column("Address - 1", nodelivfee::faddr1, 26),
        column("Address - 2", nodelivfee::faddr2, 18),
        column("City", nodelivfee::fcity, 16),
        column("State", nodelivfee::fstate, 6),
        column("Zip", nodelivfee::fzip, 10),
    });
    addresses_.setRows(pickableExemptAddressesOf(order).toVector());
    // Only a double-click picks; Enter moves in the grid as it does anywhere else.
    addresses_.onDoubleClick([this] { accept(); });
    layOut(Column{Hint{"Highlight and Double-Click on a line to select the Delivery Charge Exempt Address"},
                  addresses_});
    setSize(960);
    closeOnEscape();
  }

  // Leaving with Escape gives no row. An accepted run gives the grid's current row, which can
  // itself be empty.
  std::optional<Row> pick() { return run() ? addresses_.currentRow() : std::nullopt; }

 private:
  DataGrid addresses_;
};

// The position of an entry is cast to and from DeliveryChargeType, so this order must match the
// enum's values. Inserting or moving an entry alone would select the wrong type.
const std::vector<std::string> kChargeTypes = {"None", "Flat Rate", "Mileage"};

// Edits the charge in edit_, with show() copying it to the controls and workOut() copying the
// typed numbers back. The header is not written until save().
class DeliveryChargeEditor : public Form {
 public:
  explicit DeliveryChargeEditor(const OpenOrder& order)
      : Form("Delivery Charges"),
        order_(order),
        edit_(DeliveryChargeEdit::of(order.header(), order.dealer())) {
    const Row& header = order.header();
    // These three texts describe the charge as it was on opening; later edits do not change them.
    defaultLine_.setText(defaultDeliveryChargeLine(order.dealer()));
    currentCaption_.setText(currentDeliveryChargeCaption(header));
    currentLine_.setText(currentDeliveryChargeLine(header));
    type_.choices(kChargeTypes).named("Delivery Charge Type").onChange([this] { chooseType(); });
    // The amount is worked out when a box is left, not at each keystroke.
    for (NumberBox* box : {&flat_, &perMile_, &miles_}) box->onFocusLost([this] { workOut(); });
    flat_.named("Flat Rate Amount");
    perMile_.named("Amount Per Mile");
    miles_.named("Miles");
    newAmount_.readOnly().named("New Amount");
    taxable_.setChecked(edit_.taxable);
    const std::string kind = order.isQuote() ? "Quote" : "Work Order";
    save_.key(Key::F5).accessKey('S').primary().onRun([this] { save(); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { close(); });
    withoutControlBox();
    withoutCloseBox();
    layOut(Column{
        "The default delivery charges are:",
        defaultLine_,
        currentCaption_,
        currentLine_,
        "Use the following Controls to Edit the Current Delivery Charge:",
        Fields{{"Delivery Charge Type:", type_},
               {"Enter Flat Rate Amount:", flat_},
               {"Enter Amount Per Mile:", perMile_},
               {"Enter Miles:", miles_},
               {"", taxable_},
               {"New delivery charge to be applied to this " + kind + ":", newAmount_}},
        Buttons{save_, cancel_},
    });
    // Filling comes last, once the type list has its choices and can take an index.
    show();
  }

 private:
  void show() {
    type_.setIndex(static_cast<int>(edit_.type));
    flat_.setNumber(edit_.flatAmount);
    perMile_.setNumber(edit_.amountPerMile);
    miles_.setNumber(edit_.miles);
    newAmount_.setNumber(edit_.newAmount);
    // A flat rate opens one box, mileage opens the other two, and "None" disables all three.
    flat_.enabled(edit_.type == DeliveryChargeType::FlatRate);
    perMile_.enabled(edit_.type == DeliveryChargeType::Mileage);
    miles_.enabled(edit_.type == DeliveryChargeType::Mileage);
  }

  void chooseType() {
    // A negative index, as when nothing is selected, counts as 0, the first entry "None". show()
    // then follows because choosing a type can change the numbers as well as which boxes are open.
    edit_.choose(static_cast<DeliveryChargeType>(std::max(type_.index(), 0)));
    show();
  }

  // All three boxes are read whichever one was left, so they can be filled in any order. The
  // result goes to newAmount_ alone, leaving the typed boxes untouched.
  void workOut() {
    edit_.flatAmount = flat_.number();
    edit_.amountPerMile = perMile_.number();
    edit_.miles = miles_.number();
    edit_.workOutAmount();
    newAmount_.setNumber(edit_.newAmount);
  }

  void save() {
    // The new amount stands as last worked out: a mileage order opened on the dealer's rate keeps its own
    // charge when it is saved untouched. Mends: an entry typed and saved at once with F5 would be stored
    // beside the amount of the entry before it.
    if (hasUnworkedEntry()) workOut();
    edit_.saveTo(order_.header());
    accept();
  }

  // After show() or workOut() the boxes and edit_ agree. If edit_.miles is 12 and the user types
  // 15 and presses F5, the two differ and save() works the amount out first.
  bool hasUnworkedEntry() const {
    return flat_.number() != edit_.flatAmount || perMile_.number() != edit_.amountPerMile ||
           miles_.number() != edit_.miles;
  }

  const OpenOrder& order_;
  DeliveryChargeEdit edit_;
  Label defaultLine_;
  Label currentCaption_;
  Label currentLine_;
  DropDown type_;
  NumberBox flat_{2};
  NumberBox perMile_{2};
  NumberBox miles_{2};
  CheckBox taxable_{"This delivery charge is taxable"};
  NumberBox newAmount_{2};
  Button save_{"[F5]   Save & Exit"};
  Button cancel_{"[F12]   Cancel & Exit"};
};

}  // namespace

void comdeliverycharges(const OpenOrder& order) {
  // The run's answer is not needed: a save has already put the charge in the header, and a cancel
  // has left it alone.
  DeliveryChargeEditor(order).run();
}

void deliverychargealert(const OpenOrder& order, DeliveryAlert alert) {
  DeliveryAdvisory(order, alert).run();
}

std::optional<Row> displayexemptaddresses(const OpenOrder& order) {
  return ExemptAddressPicker(order).pick();
}

}  // namespace rvde
