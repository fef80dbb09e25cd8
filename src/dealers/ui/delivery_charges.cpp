/*
 * Lets the user edit an account's delivery charge and the addresses exempt from it. The charge
 * entries are bound straight to the caller's working row, while the addresses are rows of a table
 * that the form opens itself and selects by the dealer number. Whether the database is the plant's
 * decides, together with the base amount, which entries are open. Addresses without a street line
 * are removed when the form opens and again when it is left through Exit.
 */
#include "dealers/ui/delivery_charges.h"

#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/dealer_lists.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// Only the two street lines count: a row with a company, city and zip but neither address line is
// taken as empty, and dropEmptyAddresses() removes it.
bool hasNoAddressLines(const Row& address) {
  return isBlank(address[nodelivfee::faddr1]) && isBlank(address[nodelivfee::faddr2]);
}

class DeliveryChargesForm : public Form {
 public:
  DeliveryChargesForm(Session& session, Row& working)
      : Form(session.caption("Delivery Charges & Exempt Addresses")),
        session_(session),
        working_(working),
        atPlant_(session.database().gplantdatabase),
        number_(working[kxdlr::fdealerno]),
        addresses_(session.open(nodelivfee::table)) {
    setSize(1100, 640);
    apply_.setCaption("Apply delivery changes to Dealer Code \" " + trim(number_) + "\"");
    layOut(Column{
        Group{"Setup Dellivery Charge Fee",
              Fields{{"", Across{apply_, applyNote_, Space{}}},
                     {"", Across{mandatory_, mandatoryNote_, Space{}}},
                     {baseCaption_, Across{base_, baseNote_, Space{}}},
                     {"", Across{taxable_, Space{}}},
                     {taxRateCaption_, Across{taxRate_, percentSign_, Space{}}},
                     {addOnCaption_, Across{addOn_, addOnNote_, notCarried_, Space{}}}}},
        Group{"Setup Addresses Exempt From Delivery Charges", grid_},
        Buttons{add_, delete_, exit_},
    });
    bindCharges();
    setUpGrid();
    add_.onRun([this] { addAddress(); });
    delete_.onRun([this] { deleteAddress(); });
    exit_.cancels().onRun([this] { leave(); });
    // With no close box the user goes out through Exit, so leave() gets to show its reminder and
    // clear unfinished addresses.
    withoutCloseBox();
    // Comes before list(), so that rows left without a street line don't reach the grid.
    dropEmptyAddresses();
    list();
    // The exempt addresses are kept at the plant, by whoever opens the account there.
    for (Button* button : {&add_, &delete_}) button->visible(atPlant_).enabled(atPlant_);
    enableCharges();
  }

 private:
  // The entries write into the caller's row, and this form keeps no earlier values to put back.
  void bindCharges() {
    apply_.bind(working_, kxdlr::fdelchg).onChange([this] { enableCharges(); });
    mandatory_.bind(working_, kxdlr::fdelchgreq);
    base_.bind(working_, kxdlr::fdelchgamt).mask("99,999.99").named("base amount");
    base_.onEntered([this] { enableCharges(); });
    taxable_.bind(working_, kxdlr::fdelchgtax);
    // The rate is entered as a percentage, 8.90 and not 0.089.
    taxRate_.bind(working_, kxdlr::fdeltaxamt).mask("99.99").named("tax rate");
    addOn_.bind(working_, kxdlr::fdelchgmup).mask("99,999.99").named("add on amount");
    notCarried_.enabled(false);
  }

  // At the plant everything but the add-on is open, whatever the base amount. Elsewhere the base
  // amount is read-only and decides the rest: with 25.00 the add-on, the taxable box and the tax
  // rate open up; with 0.00 nothing does.
  void enableCharges() {
    const bool hasBase = working_[kxdlr::fdelchgamt] > 0;
    apply_.enabled(atPlant_);
    mandatory_.enabled(atPlant_);
    base_.enabled(atPlant_);
    addOn_.enabled(!atPlant_ && hasBase);
    taxable_.enabled(atPlant_ || hasBase);
    taxRate_.enabled(atPlant_ || hasBase);
    // Captions and notes look as usable as their entries.
    applyNote_.enabled(atPlant_);
    mandatoryNote_.enabled(atPlant_);
    baseCaption_.enabled(atPlant_);
    baseNote_.enabled(atPlant_);
    addOnCaption_.enabled(!atPlant_ && hasBase);
    addOnNote_.enabled(!atPlant_ && hasBase);
    taxRateCaption_.enabled(atPlant_ || hasBase);
    percentSign_.enabled(atPlant_ || hasBase);
  }

  void setUpGrid() {
    using namespace nodelivfee;
    // The dealer number has no column here; addAddress() fills it in, so the user can't move an
    // address to another account.
    const auto column = [this](std::string heading, const TextField& field) {
      return DataColumn{.heading = std::move(heading), .field = field, .editable = true, .upperCase = true};
    };
    grid_.named("exempt addresses")
        .columns({column("Location Name", fcompany), column("Address - 1", faddr1),
                  column("Address - 2", faddr2), column("City", fcity), column("State", fstate),
                  column("Zip", fzip)});
  }

  // A blank number selects nothing. Looking it up instead could match rows that have no dealer
  // number, which dropEmptyAddresses() might then delete.
  Rows accountsAddresses() const {
    if (isBlank(number_))
      return addresses_.rows(nodelivfee::FDEALERNO).where([](const Row&) { return false; });
    return addresses_.rowsWith(nodelivfee::FDEALERNO, number_);
  }

  void list() { grid_.setRows(addresses_, accountsAddresses()); }

  void dropEmptyAddresses() {
    for (Row& address : accountsAddresses()) {
      if (hasNoAddressLines(address)) address.remove();
    }
  }

  void addAddress() {
    if (isBlank(number_)) {
      session_.prompts().tell("Delivery Addresses", "Enter the Dealer Number first.");
      return;
    }
    Row address = addresses_.append();
    // Must be set before list(), which selects by dealer number; otherwise the new row would be
    // missing from the grid when it is made current.
    address.set(nodelivfee::fdealerno, number_);
    list();
    grid_.setCurrentRow(address);
    grid_.setCurrentColumn(0);
    grid_.focus();
  }

  void deleteAddress() {
    std::optional<Row> address = grid_.currentRow();
    if (!address) {
      session_.prompts().tell("Delivery Addresses", "There is nothing to delete.");
      return;
    }
    if (!session_.prompts().confirm("Delivery Addresses", "Delete the highlighted delivery address?")) return;
    // Taken before the row goes, because list() refills the grid. After deleting index 2 of five
    // rows, index 2 is the row that used to be at 3.
    const int index = grid_.index();
    address->remove();
    list();
    grid_.setIndex(index);
    delete_.focus();
  }

  void leave() {
    session_.prompts().tell(
        "Edit Delivery Charges",
        "Changes made here only apply to Delivery Charges and Exempt Addresses.\r\rIf you "
        "made other changes to the Dealer File, you must click the \"[F5] Save and Exit\" "
        "button in the dealer setup screen to save those changes.");
    // Clears rows that Add New Address created but the user never gave a street line.
    dropEmptyAddresses();
    close();
  }

  Session& session_;
  Row& working_;
  const bool atPlant_;
  // Copied when the form is built, so the address selection stays on one account throughout.
  const std::string number_;
  Table addresses_;
  CheckBox apply_;
  CheckBox mandatory_{"Make the Delivery Charges mandatory"};
  NumberBox base_{2};
  CheckBox taxable_{"The Delivery Charge is Taxable"};
  NumberBox taxRate_{2};
  NumberBox addOn_{2};
  Label notCarried_{"( Will not carry forward to a Work Order )"};
  Label applyNote_{"( Use when selected in a Quote or Order )"};
  Label mandatoryNote_{"( Is mandatory when creating a Quote or Order )"};
  Label baseCaption_{"Delivery Charge Base Amount", TextStyle::Caption};
  Label baseNote_{"( Quotes and Work Orders )"};
  Label taxRateCaption_{"Delivery Charge Tax Rate (i.e. 8.90)", TextStyle::Caption};
  Label percentSign_{"%"};
  Label addOnCaption_{"Delivery Charge Add On Amount", TextStyle::Caption};
  Label addOnNote_{"( Quotes Only - Can be changed )"};
  DataGrid grid_;
  Button add_{"Add New Address"};
  Button delete_{"Delete Highlighted Address"};
  Button exit_{"Exit   (All changes will be saved)"};
};

}  // namespace

void editdeliverycharges(Session& session, Row& working) {
  DeliveryChargesForm(session, working).run();
}

}  // namespace rvde
