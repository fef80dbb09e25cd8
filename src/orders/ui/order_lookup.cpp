#include "orders/ui/order_lookup.h"

#include "documents/ui/confirmation_runs.h"
#include "edt/ui/order_transfer.h"
#include "orders/new_order.h"
#include "orders/order_commit.h"
#include "orders/order_search.h"
#include "orders/order_visit.h"
#include "orders/ui/order_browser.h"
#include "orders/ui/plant_lists.h"
#include "orders/unfinished_entry.h"
#include "orders/waiting_orders.h"
#include "plant/ui/plant_assignment.h"
#include "platform/base/format.h"
#include "platform/forms/forms.h"
#include "platform/os/paths.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/order_state.h"
#include "session/start_parameters.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;

// What `gconvertedworkordernumber` begins with: a quote's header form puts a number there, and the lookup of
// work orders gets it.
constexpr std::string_view kPut = "PUT";
constexpr std::string_view kGet = "GET";

std::string captionOf(const OrderTables& tables) {
  const Session& session = tables.session();
  const std::string& city = session.database().gplantcity;
  if (tables.isHeld()) return city + " Validate EDT Records  - Window Plant Staff";

  const Login& login = session.login();
  const std::string& database = session.installation().gdatadirsel;
  return fmt::format("{} Display or Create a {} - {}{}", city, properCase(doctypeOf(tables.kind())),
                     login.authorityIn("VIEW STAFF SUPER") ? "Window Plant Staff" : login.gaccountname,
                     database.empty() ? "" : " - " + properCase(database));
}

/// A plant's work lists and runs, for those who may use them.
class PlantWork : public Panel {
 public:
  PlantWork(const OrderTables& tables, const RunHeaderForm& runHeaderForm) {
    Session& session = tables.session();
    const auto list = [&](WaitingFor what) -> Action {
      return [&, what] { code999display(tables, listWaitingOrders(tables, what), runHeaderForm); };
    };
    code999_.key(Key::F4).accessKey('P').onRun(list(WaitingFor::Production));
    code9_.accessKey('P').onRun(list(WaitingFor::DeferredScreens));
    acknowledgements_.key(Key::F7).accessKey('A').onRun([&] { processpendingconfirmations(tables); });
    confirmations_.key(Key::F8).accessKey('C').onRun([&] { comsendconfirmations(tables); });
    assignment_.onRun([&] { assignmanufacturing(tables); });
    cashInAdvance_.named("Cash in Advance Orders")
        .picture(inAnyCase(session.installation().dataRoot / "images" / "dizadad256.ico"))
        .onRun([&] { cashinadvancesales(tables, runHeaderForm); });
    layOut(
        Group{"Plant",
              Matrix{2, {code999_, code9_, acknowledgements_, confirmations_, cashInAdvance_, assignment_}}});

    for (Button* supervisors : {&code999_, &code9_, &acknowledgements_, &confirmations_, &assignment_}) {
      supervisors->visible(session.login().gauthority == "SUPER");
    }
    visible(session.database().gplantdatabase && !tables.isQuotes() && !tables.isHeld() &&
            session.login().authorityIn("SUPER STAFF"));
  }

 private:
  Button code999_{"[F4]   Process Code 999 Orders"};
  Button code9_{"[F4]   Process Code 9 Deferred Screen Orders"};
  Button acknowledgements_{"[F7]  Process Acknowledgements"};
  Button confirmations_{"[F8]   Send Confirmations"};
  Button assignment_{"Assign Mfg."};
  Button cashInAdvance_;
};

class OrderLookup : public Form {
 public:
  OrderLookup(const OrderTables& tables, const RunHeaderForm& runHeaderForm, LookupStart start)
      : Form(captionOf(tables), Placement::Screen),
        tables_(tables),
        session_(tables.session()),
        access_(session_, tables.kind()),
        kind_(properCase(doctypeOf(tables.kind()))),
        runHeaderForm_(runHeaderForm),
        plantWork_(tables, runHeaderForm) {
    arrange();
    setUpFinding();
    setUpCommands();
    onOpened([this, start] { Application::current().later([this, start] { begin(start); }); });
    onActivated([this] { number_.focus(); });
  }

 private:
  void arrange() {
    numberPanel_.layOut(Column{
        Across{search_, open_},
        Captioned{prompt_, number_},
        help_,
    });
    newPanel_.layOut(
        Group{"", Column{Across{new_, newLabel_},
                         Hint{"Click the \"[F5]  New\" button to create a new " + kind_ + "."}}});
    layOut(Column{
        Centred{Width{720, Column{Group{heading_, numberPanel_}, newPanel_,
                                  Group{"", Across{transfer_, transferLabel_}}, plantWork_}}},
        Buttons{quit_},
    });
  }

  void setUpFinding() {
    const Action search = [this] { searchWindow(); };
    search_.key(Key::F2).accessKey('S').onRun(search);
    open_.key(Key::F3).accessKey('O').primary().onRun([this] { openTypedNumber(); });
    number_.upperCase()
        .maxLength(fwkorderno.width)
        .width(16)
        .onDoubleClick(search)
        .onKey([this](KeyStroke stroke) {
          if (stroke != Key::Enter || isBlank(number_.text())) return false;
          openTypedNumber();
          return true;
        });
    for (Panel* panel : {&body(), &numberPanel_}) panel->onDoubleClick(search);
    for (Label* label : {&heading_, &prompt_, &help_.wraps()}) label->onDoubleClick(search);
  }

  void setUpCommands() {
    newPanel_.visible(!tables_.isHeld());
    // A PLANT or VIEW user's click on New only clears the number box, and on Export / Import does nothing;
    // their F5 and F6 are swallowed.
    key(Key::F5, [this] {
      if (access_.mayCreateOrders() && !tables_.isHeld()) create();
    });
    key(Key::F6, [this] {
      if (access_.mayCreateOrders()) exportOrImport();
    });
    new_.accessKey('N').onRun([this] { create(); });
    newLabel_.onDoubleClick([this] { create(); });
    transfer_.accessKey('E').onRun([this] { exportOrImport(); });
    transferLabel_.onDoubleClick([this] { exportOrImport(); });
    quit_.key(Key::F12).accessKey('Q').cancels().onRun([this] { close(); });
  }

  void begin(LookupStart start) {
    std::string& handedOver = session_.work().gconvertedworkordernumber;
    // Mends: taken again each time the form came back, the order asked for would open again as soon as its
    // header form closed, and the user could never leave it. So it is taken only as the form opens.
    const std::string shownForOtherPlant = trim(session_.startParameters().gautodisplaydocument);
    if (!shownForOtherPlant.empty()) handedOver = std::string(kGet) + shownForOtherPlant;

    if (start == LookupStart::SearchWindow) {
      searchWindow();
    } else if (handedOver.starts_with(kGet)) {
      number_.setText(trim(std::exchange(handedOver, "").substr(kGet.size())));
      openTypedNumber();
    }
  }

  void openTypedNumber() {
    const std::string typed = trim(number_.text());
    if (typed.empty()) return;
    number_.setText("");

    const Rows beginning = tables_.headers().rowsBeginning(kxwom::FWKORDERNO, typed);
    const std::optional<Row> found = reviewable(beginning).first();
    if (found && isWrongOrderForOtherPlant(*found)) return refuseToOtherPlant(typed);
    const bool isTheOnlyOne =
        found && reviewable(tables_.headers().rowsWith(kxwom::FWKORDERNO, (*found)[fwkorderno])).count() == 1;
    if (isTheOnlyOne) return open(*found);
    // Placed near, the table stands on the first number at or after the one typed, or past its end.
    headerOnRow_ = reviewable(tables_.headers().rowsFrom(kxwom::FWKORDERNO, typed)).first().has_value();
    browse(typed);
  }

  /// [F2]: a number in the box is sought as it is, and the table stands past its end when none begins with
  /// it; an empty box starts from the first row.
  void searchWindow() {
    const std::string typed = trim(number_.text());
    const Rows from =
        typed.empty() ? tables_.headers().rows() : tables_.headers().rowsBeginning(kxwom::FWKORDERNO, typed);
    headerOnRow_ = reviewable(from).first().has_value();
    browse(typed);
  }

  Rows reviewable(const Rows& headers) const {
    return headers.where([this](const Row& header) { return belongsHere(tables_, header); });
  }

  /// The two plants number apart, so the number that the other one asks for may be another dealer's here.
  bool isWrongOrderForOtherPlant(const Row& header) const {
    const StartParameters& start = session_.startParameters();
    return !isBlank(start.gautodisplaydocument) &&
           !beginsWith(trim(header[fdealerno]), trim(start.gcallingdealerno));
  }

  void refuseToOtherPlant(const std::string& number) const {
    session_.prompts().tell(
        "Interplant Transfer",
        "Requested work order number does not match the calling work order number Dealer Code"
        "\r\rWork Order Number " +
            number + " will not be displayed.");
  }

  void browse(const std::string& startValue) {
    if (headerOnRow_) session_.prompts().notice("Retrieving " + kind_ + " data . . .");
    if (const std::optional<Row> header = combrowwom(tables_, startValue)) open(*header);
  }

  void open(const Row& header) {
    headerOnRow_ = true;
    const std::string dealer = trim(header[fdealerno]);
    if (access_.dealer(dealer)) return edit(OpenOrder(tables_, header));
    // Mends: a header that an entry left without a dealer would be refused at "Cannot locate Account Name:"
    // for good; its entry goes on instead.
    if (dealer.empty()) return finishEntry(header);
    if (access_.hasViewAllRight()) return reportMissingDealer(session_.prompts(), dealer);
    session_.prompts().tell(" Sorry!", "Unable to view Account " + upper(dealer) + "\r", Icon::Stop);
  }

  void finishEntry(const Row& header) {
    if (std::optional<OpenOrder> order = resumeUnfinishedEntry(tables_, header, access_))
      edit(std::move(*order));
  }

  void create() {
    number_.setText("");
    if (access_.mayCreateOrders()) edit(startNewOrder(tables_));
  }

  void edit(OpenOrder order) {
    {
      const OrderVisit visit(order);
      runHeaderForm_(order, OpenedFrom::Lookup);
    }
    std::string& handedOver = session_.work().gconvertedworkordernumber;
    if (!handedOver.starts_with(kPut)) return;
    handedOver.replace(0, kPut.size(), kGet);
    close();
  }

  void exportOrImport() {
    if (!access_.mayCreateOrders()) return;
    const bool isWanted = session_.prompts().confirm(
        "Export / Import",
        "DO NOT use the option to send work orders via EDT ( Electronic Data Transfer).\r\r"
        "This option is used to export or import Quote or Work Order data between databases, such as a "
        "removable "
        "device or a Primary Database. If you are wanting to send a Work Order via EDT to the Window Plant, "
        "then "
        "mark the Work Order for EDT transfer in the Dealer Profile screen, then select the \"EDT\" option "
        "from "
        "the Main Window.\r\r"
        "Do you want to start the Export/Import process?");
    if (isWanted) combrowimportstext(tables_, TransferDirection::Out);
  }

  const OrderTables& tables_;
  Session& session_;
  const OrderAccess access_;
  const std::string kind_;
  const RunHeaderForm& runHeaderForm_;

  /// The header table stands on a row: it opens on its first, a number looked up leaves it on the order
  /// found or past the last, and an order opened leaves it there.
  bool headerOnRow_ = !reviewable(tables_.headers().rows()).empty();

  Label heading_{"Find an existing " + kind_, TextStyle::Heading};
  Button search_{"[F2]  Search Window"};
  Button open_{"[F3]  Open " + kind_};
  Label prompt_{"Enter a " + kind_ + " Number", TextStyle::Caption};
  TextBox number_;
  Label help_{
      "(Enter a " + kind_ +
          " Number and press [ENTER] to display it, press [F2] or double-click to open the Search Window, "
          "or click one of the buttons above.)",
      TextStyle::Hint};
  Panel numberPanel_;
  Button new_{"[F5]    New"};
  Label newLabel_{"Create a new " + kind_};
  Panel newPanel_;
  Button transfer_{"[F6]    Export / Import"};
  Label transferLabel_{"Import or Export Quotes or Work Orders"};
  PlantWork plantWork_;
  Button quit_{"[F12]    Quit"};
};

}  // namespace

void rvnewedit(Session& session, const RunHeaderForm& runHeaderForm, LookupStart start) {
  const std::optional<OrderKind> kind = session.work().gdoctype;
  if (!session.login().gvalidlogin || !kind || !OrderAccess(session, *kind).mayEnter()) return;

  const bool reviewsEdt = session.work().gviewedt && kind == OrderKind::WorkOrder;
  const OrderTables tables = reviewsEdt ? OrderTables::held(session) : OrderTables::open(session, *kind);
  session.work().gactiveworkordernumber.clear();
  OrderLookup(tables, runHeaderForm, start).run();
}

}  // namespace rvde
