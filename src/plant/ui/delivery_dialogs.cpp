#include "plant/ui/delivery_dialogs.h"

#include "documents/maker.h"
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

std::string explanationOf(DeliveryAlert alert) {
  if (alert == DeliveryAlert::DefaultApplied) {
    return "Checking the \"Delivery Charge\" box, or entering a \"Ship To\" address different from your "
           "company "
           "location, indicates you are requesting a local delivery and a default delivery charge of $350 "
           "will "
           "be applied to the order.\r\rThe delivery request will be reviewed by The Quellmont Window "
           "Company "
           "and the default delivery charge may be adjusted or removed if the requested delivery is outside "
           "the "
           "delivery parameters.";
  }
  const std::string what = alert == DeliveryAlert::StandingApplied
                               ? "The \"Ship to\" address is different than your company location. A default "
                                 "delivery charge will be "
                                 "applied to this order."
                               : "The \"Ship to\" address is blank or the same as the company location. The "
                                 "default delivery charge "
                                 "has been removed from this order.";
  return what +
         "\r\rThe delivery charge will be reviewed by The Quellmont Window Company and may be adjusted or "
         "removed if the requested delivery is outside the delivery parameters.";
}

class DeliveryAdvisory : public Form {
 public:
  DeliveryAdvisory(const OpenOrder& order, DeliveryAlert alert) : Form("Local Delivery Request") {
    const Session& session = order.session();
    text_.wraps().setText(explanationOf(alert) + "\r\rPlease contact The Quellmont Window Company at " +
                          session.settings()[kMakerPhone] + " for further information.");
    markupPanel_.layOut(Group{
        "",
        Column{
            "Add the following amount to the Delivery Charge computed by The Quellmont Window Company.",
            Fields{{"$", markup_}},
            Hint{"Notes:\rThe Delivery Charge Markup can be changed later in the Quote.\rThe Delivery Charge "
                 "Markup will NOT be carry forward when converting this Quote to a Work order."},
        }});
    markupPanel_.visible(order.isQuote() && !isAtPlant(order) && !session.database().gsalesdatabase)
        .enabled(alert != DeliveryAlert::Removed);
    markup_.bind(order.header(), fdelchgmup).mask("9,999.99").named("Markup");
    ok_.byDefault().onRun([this] { accept(); });

    const bool isRequest = alert == DeliveryAlert::DefaultApplied;
    layOut(Column{Heading{isRequest ? "Delivery Charge Request and Fee" : "Delivery Charge Advisory"},
                  Width{680, text_}, markupPanel_, Buttons{ok_}});
    closeOnEscape();
  }

 private:
  Label text_;
  Panel markupPanel_;
  NumberBox markup_{2};
  Button ok_{"Ok"};
};

class ExemptAddressPicker : public Form {
 public:
  explicit ExemptAddressPicker(const OpenOrder& order) : Form("Exempt Delivery Charge Addresses") {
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
    addresses_.setRows(exemptAddressesOf(order).toVector());
    addresses_.onDoubleClick([this] { accept(); }).onActivate([this] { accept(); });
    layOut(Column{Hint{"Highlight and Double-Click on a line to select the Delivery Charge Exempt Address"},
                  addresses_});
    setSize(960);
    closeOnEscape();
  }

  std::optional<Row> pick() { return run() ? addresses_.currentRow() : std::nullopt; }

 private:
  DataGrid addresses_;
};

}  // namespace

void deliverychargealert(const OpenOrder& order, DeliveryAlert alert) {
  DeliveryAdvisory(order, alert).run();
}

std::optional<Row> displayexemptaddresses(const OpenOrder& order) {
  return ExemptAddressPicker(order).pick();
}

}  // namespace rvde
