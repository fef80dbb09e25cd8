#include "deferred_screens/ui/screen_tracking_form.h"

#include "deferred_screens/screen_routes.h"
#include "deferred_screens/ui/screen_piece_columns.h"
#include "documents/ui/screen_order_document.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "schema/kxwds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/open_order.h"
#include "session/order_tables.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kRestingPoints = 11;
constexpr int kPressedPoints = 12;

const TextRows kHandlings = {{"Box/Ship", "B"}, {"Deferred", "D"}, {"None", "N"}};

class ScreenTrackingForm : public Form {
 public:
  ScreenTrackingForm(const OrderTables& tables, const ScreenTrackingStart& start)
      : Form(tables.session().caption("Deferred Screen Tracking")),
        session_(tables.session()),
        tracked_(tables, start) {
    layOut(Column{
        Heading{"Work Order Lookup"},
        Across{Fields{{"Work Order #", number_}, {"Dealer #", dealer_}},
               Fields{{"P.O. #", po_}, {"Job Name", job_}}},
        Across{Fields{{"Screen Handling Selection", handling_}}, Fields{{"", status_}}},
        Across{Fields{{"", requested_}, {paintCaption_, paint_}},
               Fields{{requiredCaption_, required_}, {estimatedCaption_, estimated_}}},
        Across{Fields{{"Distrib:", route_}, {"Point of Contact:", contact_}},
               Fields{{"Delivery Address", address_}, {"City", city_}},
               Fields{{"State", state_}, {"Zip", zip_}}},
        Grow{pieces_},
        Across{print_, create_, createSelected_},
    });
    setUpControls();
    setUpActions();
    closeOnEscape();
    onCloseRequest([this] { close(); });
    setSize(1400, 760);
    staysOnTop();
    centredOnScreen();
  }

  void start() {
    const ScreenTrackingStart& start = tracked_.start();
    if (!start.orderNumber.empty()) {
      if (!tracked_.load(start.orderNumber)) {
        session_.prompts().tell("Table Error", "Could not Identify Work Order # " + start.orderNumber +
                                                   ". Please report this for resolution.");
        return;
      }
      number_.readOnly(true);
      if (trim((*tracked_.header())[fspecscrn]) != "D") closeDeliveryChoices();
      showOrder();
      if (trim((*tracked_.header())[fspecscrn]) == "D") refreshDates();
      pieces_.focus();
      pieces_.setCurrentColumn(1);
    } else {
      showNoOrder();
      number_.focus();
    }
    if (start.callingProgram != "RVDLRPROF") create_.visible(false);
    run();
  }

  void finish() { tracked_.closeDown(); }

 private:
  void setUpControls() {
    number_.maxLength(10).named("Work Order #").onValidate([this] { return enterNumber(); });
    for (TextBox* shown : {&dealer_, &po_, &job_, &status_}) shown->readOnly(true);
    for (TextBox* shown : {&dealer_, &po_, &job_}) shown->tabStop(false);
    status_.named("Status");
    handling_.setRows(kHandlings).boundColumn(1).named("Screen Handling Selection");
    handling_.onChange([this] { changeHandling(); });
    const CurrentRow header = [this] { return tracked_.header(); };
    requested_.named("Requested").bind(header, fsccustreq).onFocusLost([this] { refreshDates(); });
    paint_.bind(header, fscpaint);
    required_.bind(header, fsccompl);
    estimated_.bind(header, fsceshp);
    address_.upperCase().maxLength(35).bind(header, fscaddr);
    city_.upperCase().maxLength(20).bind(header, fsccity);
    state_.upperCase().maxLength(2).bind(header, fscstate);
    zip_.upperCase().maxLength(10).bind(header, fsczip);
    contact_.upperCase().maxLength(70).bind(header, fscpocnote);
    if (!session_.login().authorityIn("ADMIN DEALER VIEW")) {
      std::vector<std::vector<std::string>> routes = openRoutes(session_);
      if (!routes.back().front().empty()) routes.push_back({"", ""});
      route_.setRows(routes).shownColumns(2);
    }
    route_.bind(header, fscdistrib).onChange([this] { tracked_.chooseRoute(route_.text()); });
    pieces_.named("Screens")
        .scrollBars(ScrollBars::DownOnly)
        .headingPixels(36)
        .columns(gridkxwds(session_.installation().programPicture("images\\ok.png"), [this] {
          tracked_.tickAll();
          pieces_.refresh();
        }));
    pieces_.onRightClick([this] {
      if (pieces_.currentColumn() < kFirstEdiColumn) return;
      // The cleared list is shown from its first piece; a No leaves the grid where it was.
      if (tracked_.clearEdiData()) pieces_.setIndex(0);
      pieces_.refresh();
    });
  }

  void setUpActions() {
    setUpAction(print_, [this] { printScreens(); });
    setUpAction(create_, [this] { tracked_.createDeferredOrder(); });
    setUpAction(createSelected_, [this] { tracked_.createSelectedOrder(); });
  }

  /// An action is a label that grows a point while the mouse button is down on it and runs once it comes up.
  static void animatelabel(Label& label, bool down) { label.points(down ? kPressedPoints : kRestingPoints); }

  static void setUpAction(Label& label, const Action& action) {
    label.link().points(kRestingPoints).onClick(action);
    label.onPress([&label] { animatelabel(label, true); });
    label.onRelease([&label] { animatelabel(label, false); });
  }

  bool enterNumber() {
    const std::string typed = trim(number_.text());
    if (typed == tracked_.orderNumber()) return true;
    tracked_.setOrderNumber(typed);
    if (!typed.empty() && tracked_.load(typed, LoadCause::Entry)) {
      for (Control* control : allControls()) control->setEnabled(true);
      showOrder();
      return true;
    }
    tracked_.unload();
    showNoOrder();
    for (Control* control : allControls()) control->setEnabled(false);
    session_.prompts().tell("Work Order Search", "Cannot locate Work Order " + typed);
    return false;
  }

  void changeHandling() {
    const std::string code = handling_.text();
    if (!tracked_.changeHandling(code)) {
      handling_.setText("D");
      return;
    }
    if (!tracked_.isLoaded()) return;
    showView();
    pieces_.refresh();
  }

  void printScreens() {
    if (!tracked_.readyToPrint()) return;
    const std::optional<DocumentResult> pdf = comprintdsorder_rewrite(
        tracked_.tables(), *tracked_.header(), kAskForDestination, tracked_.start().callingProgram);
    if (pdf && pdf->marker == DocumentResult::Marker::PrintPdf)
      deliverDocument(OpenOrder(tracked_.tables(), *tracked_.header()), *pdf);
  }

  void showOrder() {
    const Row& header = *tracked_.header();
    number_.setText(trim(header[fwkorderno]));
    dealer_.setText(trim(header[fdealerno]));
    po_.setText(trim(header[fpono]));
    job_.setText(trim(header[fjobname]));
    handling_.setText(trim(header[fspecscrn]));
    pieces_.setRows(tracked_.workingCopy(), tracked_.shownPieces());
    pieces_.visible(true);
    showView();
    refresh();
  }

  void showNoOrder() {
    handling_.setText("N");
    for (TextBox* blank : {&dealer_, &po_, &job_, &status_}) blank->setText("");
    pieces_.setRows({});
    pieces_.visible(false);
    number_.readOnly(false);
    refresh();
  }

  void showView() {
    const TrackingView view = tracked_.view();
    status_.setText(view.status);
    handling_.enabled(view.handlingEnabled);
    requested_.visible(view.datesShown);
    requested_.enabled(view.requestedEnabled);
    for (Control* date : std::initializer_list<Control*>{&required_, &estimated_, &estimatedCaption_}) {
      date->setVisible(view.datesShown);
      date->setEnabled(view.datesEnabled);
    }
    paint_.visible(view.paintShown);
    paint_.enabled(view.paintEnabled);
    if (!view.dateCaptionsKept) {
      requiredCaption_.visible(view.datesShown);
      paintCaption_.visible(view.paintShown);
    }
    if (view.routeEnabled) route_.enabled(*view.routeEnabled);
    for (Control* part : std::initializer_list<Control*>{&address_, &city_, &state_, &zip_, &contact_}) {
      part->setVisible(view.addressShown);
      part->setEnabled(view.addressEnabled);
    }
    pieces_.visible(view.gridShown);
    create_.visible(view.createShown);
  }

  /// A handling other than deferred opens with the route and every delivery date closed, until a view opens
  /// them.
  void closeDeliveryChoices() {
    for (Control* control :
         std::initializer_list<Control*>{&route_, &requested_, &paint_, &required_, &estimated_})
      control->setEnabled(false);
  }

  /// The paint, required and delivery dates by the order's link; the route is no longer chosen here.
  void refreshDates() {
    const RefreshedDates dates = tracked_.refreshdeferredscreencontrols();
    for (Control* date : std::initializer_list<Control*>{
             &paint_, &paintCaption_, &required_, &requiredCaption_, &estimated_, &estimatedCaption_}) {
      date->setVisible(dates.shown);
      date->setEnabled(dates.enabled);
    }
    route_.visible(true);
    route_.enabled(false);
  }

  std::vector<Control*> allControls() {
    return {&handling_, &requested_, &paint_,   &required_, &estimated_, &route_,          &address_, &city_,
            &state_,    &zip_,       &contact_, &print_,    &create_,    &createSelected_, &pieces_};
  }

  const Session& session_;
  TrackedScreens tracked_;
  TextBox number_;
  TextBox dealer_;
  TextBox po_;
  TextBox job_;
  DropDown handling_;
  TextBox status_;
  Label paintCaption_{"Required Paint"};
  Label requiredCaption_{"Required Date"};
  Label estimatedCaption_{"Est. Delivery Date"};
  DateBox requested_;
  DateBox paint_;
  DateBox required_;
  DateBox estimated_;
  DropDown route_;
  TextBox address_;
  TextBox city_;
  TextBox state_;
  TextBox zip_;
  TextBox contact_;
  DataGrid pieces_;
  Label print_{"Print Screens from Work Order - No Screen Order will be created..."};
  Label create_{"Create Deferred Screen Order..."};
  Label createSelected_{"Create Selected Screen Order..."};
};

}  // namespace

void processdeferredscreens(const OrderTables& tables, const ScreenTrackingStart& start) {
  if (!tables.session().database().gplantdatabase) return;
  ScreenTrackingForm form(tables, start);
  form.start();
  form.finish();
}

void processdeferredscreens(Session& session, const ScreenTrackingStart& start) {
  if (!session.database().gplantdatabase) return;
  const OrderTables tables = OrderTables::open(session, OrderKind::WorkOrder);
  processdeferredscreens(tables, start);
}

}  // namespace rvde
