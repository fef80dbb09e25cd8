/*
 * Builds and runs the program's main window, from which the user reaches the settings, the order
 * lookups, the purchase orders and the other database. The constructor lays out the controls, then
 * the set-up methods fill them and decide from the login and the database which are shown or
 * enabled. Order lookups go through `open`, which hides the window, and `runLookup`, which records
 * the mode in the session's work in hand. A work order's number found there afterwards leads
 * straight into another lookup.
 */
#include "app/home/home_screen.h"

#include "app/home/home_rules.h"
#include "app/maintenance/table_maintenance.h"
#include "app/settings/settings_form.h"
#include "header_form/header_form.h"
#include "orders/ui/order_lookup.h"
#include "platform/forms/forms.h"
#include "purchasing/ui/purchase_order_menu.h"
#include "session/data_directory.h"
#include "session/database.h"
#include "session/installation.h"
#include "session/login.h"
#include "session/program_version.h"
#include "session/session.h"
#include "session/shutdown.h"
#include "session/start_parameters.h"
#include "session/work_in_hand.h"
#include "widgets/shutdown_timer.h"
#include "widgets/while_hidden.h"

namespace rvde {
namespace {

using namespace forms;

constexpr int kShutdownTickSeconds = 600;

enum class Orders { Quotes, WorkOrders, ReceivedByEdt };

// Mode 1, 2 or 3 picks the wide, tall or square box, so mode 2 gives 70 by 225; any other mode
// hides the logo.
void showLogo(Picture& logo, const ImageChoice& choice) {
  constexpr std::pair<int, int> kWideTallSquare[] = {{225, 70}, {70, 225}, {140, 140}};
  constexpr Picture::Fit kFits[] = {Picture::Fit::Clip, Picture::Fit::KeepProportions, Picture::Fit::Stretch};
  logo.visible(choice.mode >= 1 && choice.mode <= 3);
  // Must come before the sizes are read: mode 0 would index them at -1.
  if (!logo.isVisible()) return;
  const auto [width, height] = kWideTallSquare[choice.mode - 1];
  logo.file(choice.name).size(width, height).border(choice.border == 1);
  // A stretch outside 0 to 2 leaves the picture's fit as it was.
  if (choice.stretch >= 0 && choice.stretch <= 2) logo.fit(kFits[choice.stretch]);
}

class HomeScreen : public Form {
 public:
  explicit HomeScreen(Session& session)
      : Form(homeCaption(session), Placement::Screen), session_(session), maintenance_(session, *this) {
    layOut(Column{
        Across{
            Grow{Layers{picture_, logo_}},
            Space{8},
            Width{260, Column{Banner{"Quellmont Window", "Kestrel"}, Space{12}, settings_.large(),
                              edt_.large(), quotes_.large(), workOrders_.large(), purchaseOrders_.large(),
                              Space{}, updateNote_, database_, version_}},
        },
        Buttons{quit_},
    });
    startCountingDoubleClicks(session);
    setUpPictures();
    setUpButtons();
    setUpNotes();
    if (session.database().isPlantOrSecondFirm()) {
      shutdownTimer_.emplace(
          session.clock(), [&session] { fatal_shutdown(session, Shutdown::Quietly); }, kShutdownTickSeconds);
    }
    // Mends: asked at every return, a work-order lookup that the user leaves without the order would come
    // back at once, and the home screen, and with it Quit, could never be reached.
    onOpened([this] {
      if (!session_.startParameters().gautodisplaydocument.empty()) workOrders_.press();
    });
  }

 private:
  void setUpPictures() {
    const Installation& installation = session_.installation();
    picture_.named("picture").fit(Picture::Fit::Stretch);
    if (installation.ghomescreenpic.mode == 1) picture_.file(installation.ghomescreenpic.name);
    showLogo(logo_.named("logo"), installation.ghomescreenlogo);
  }

  void setUpButtons() {
    const Login& login = session_.login();
    settings_.key(Key::F2).tooltip("System and User Settings");
    settings_.enabled(!login.authorityIn("PLANT VIEW STAFF")).onRun([this] { openSettings(); });
    edt_.key(Key::F3).tooltip("Display and Send Work Orders via EDT");
    edt_.enabled(session_.database().gplantdatabase).onRun([this] { open(Orders::ReceivedByEdt); });
    quotes_.key(Key::F4).tooltip("Enter or Edit a Single Quote");
    quotes_.onRun([this] { open(Orders::Quotes); }).focus();
    workOrders_.key(Key::F5).tooltip("Enter or Edit a single Work Order");
    workOrders_.enabled(!login.gquotesonly).onRun([this] { open(Orders::WorkOrders); });
    // Settles: the plant's other programs, outside this one, open the purchase orders from their menus; this
    // button stands in for them, keeping the orders' records as they are.
    purchaseOrders_.key(Key::F6).tooltip("Glass, Screen and Paint Purchase Orders");
    purchaseOrders_.visible(mayOrderForThePlant()).onRun([this] { openPurchaseOrders(); });
    quit_.key(Key::F12).cancels().tooltip("Quit processing and log off").onRun([this] { close(); });
  }

  void setUpNotes() {
    const std::string& selection = session_.installation().gdatadirsel;
    // Read-only, so the name changes through a double-click and not by typing. The box is hidden
    // when no selection is set as the screen is built.
    database_.named("database").readOnly().align(Align::Centre).visible(!selection.empty());
    database_.setText(selection);
    database_.onDoubleClick([this] { switchDatabases(); });

    version_.named("version").align(Align::Centre).onMiddleClick([this] { unlockRestrictions(session_); });
    updateNote_.setText(session_.group<UpdateNews>().glatestupdatetext);
    updateNote_.wraps().link().visible(!isBlank(updateNote_.text())).onClick([this] { offerUpdate(); });
  }

  bool mayOrderForThePlant() const {
    return session_.database().gplantdatabase && session_.login().authorityIn("SUPER STAFF PLANT");
  }

  void openPurchaseOrders() {
    // Asked again here, since the button's visibility was settled when the screen was built, while
    // the database box can switch databases later.
    if (!mayOrderForThePlant()) return;
    whileHidden(*this, [this] { runPurchaseOrderMenu(session_); });
  }

  void openSettings() {
    // An earlier EDT lookup leaves this flag set, so it is cleared before the settings run.
    session_.work().gviewedt = false;
    whileHidden(*this, [this] {
      if (comdesetup(session_) == AfterSettings::EndProgram) close();
    });
  }

  // Runs the chosen lookup, then follows a work order that it hands over. If a quote lookup leaves
  // "GET200", the work-order lookup runs next; the loop ends once the text no longer begins with
  // "GET", while a different "GET" number brings a further round.
  void open(Orders orders) {
    whileHidden(*this, [&] {
      runLookup(orders);
      // With the work-order button disabled, as for a login limited to quotes, a number handed
      // over starts no lookup.
      while (isWorkOrderHandedOver() && workOrders_.isEnabled()) {
        const std::string asked = session_.work().gconvertedworkordernumber;
        runLookup(Orders::WorkOrders);
        // Mends: a lookup that turned the user away has not taken the number, and asked again it would turn
        // the user away again without end.
        if (session_.work().gconvertedworkordernumber == asked) break;
      }
      // A number left behind would open work orders again after the next lookup, whatever its
      // kind.
      session_.work().gconvertedworkordernumber.clear();
    });
  }

  // Matches capitals at the very start, so an empty number or a plain one such as "200123" counts
  // as nothing handed over.
  bool isWorkOrderHandedOver() const { return session_.work().gconvertedworkordernumber.starts_with("GET"); }

  // The mode is stored before `rvnewedit` starts, because the call itself passes no order kind.
  // EDT orders count as work orders: ReceivedByEdt gives a true gviewedt with WorkOrder, while
  // Quotes gives false with Quote.
  void runLookup(Orders orders) const {
    WorkInHand& work = session_.work();
    work.gviewedt = orders == Orders::ReceivedByEdt;
    work.gdoctype = orders == Orders::Quotes ? OrderKind::Quote : OrderKind::WorkOrder;
    session_.data().closeAll();
    session_.prompts().notice("Opening database files . . .");
    const auto runHeaderForm = [](OpenOrder& order, OpenedFrom origin) { rvdlrprof(order, origin); };
    rvnewedit(session_, runHeaderForm, work.gviewedt ? LookupStart::SearchWindow : LookupStart::NumberBox);
    session_.prompts().clearNotice();
  }

  // The name is read back after the attempt, so a refused switch leaves the box showing the
  // unchanged name.
  void switchDatabases() {
    switchFromDatabaseBox(session_);
    database_.setText(session_.installation().gdatadirsel);
  }

  /// The keys lead to the Updates button of the settings.
  void offerUpdate() const {
    const char* question = "Do you want to install the latest general update now?";
    if (!session_.prompts().confirm("Update Information", question, Answer::Yes, Icon::Information)) return;
    // The order matters: F2 opens the settings from this screen, and F3 is then left for that
    // form. Sent first, F3 would mean EDT here.
    for (const Key key : {Key::F2, Key::F3}) Application::current().typeAhead(key);
  }

  // Held by reference, so the session must outlive the screen, its timer and its button handlers.
  Session& session_;
  TableMaintenanceEntry maintenance_;
  // Stays empty, with no timer running, unless the database is the plant's or a second firm's.
  std::optional<ShutdownTimer> shutdownTimer_;
  Picture picture_;
  Picture logo_;
  Button settings_{"[F2]\nSettings"};
  Button edt_{"[F3]\nEDT"};
  Button quotes_{"[F4]\nQuotes"};
  Button workOrders_{"[F5]\nWorkOrders"};
  Button purchaseOrders_{"[F6]  Purchase Orders"};
  Button quit_{"[F12]    Quit"};
  Label updateNote_;
  TextBox database_;
  Label version_{std::string(gversionstring), TextStyle::Hint};
};

}  // namespace

// The fixes and settings for this login come first, since the form's constructor already reads the
// session for its caption, buttons and notes.
void runHomeScreen(Session& session) {
  prepareForUser(session);
  HomeScreen(session).run();
}

}  // namespace rvde
