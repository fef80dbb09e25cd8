/*
 * Opens the program's windows one by one and compares the title bar each is drawn with against a
 * written description. A Window pairs the function that opens it with a Bar of expected
 * properties, and TitleBars::check starts that function, goes on to the window if it lies deeper,
 * compares, leaves and unwinds. The fixture supplies one workstation with the orders, lines and
 * dealer the windows need. Within a test these are shared, so a window finds them as the windows
 * before it left them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/login/database_selection.h"
#include "app/login/login_form.h"
#include "app/maintenance/table_maintenance.h"
#include "app/settings/credential_maintenance.h"
#include "app/settings/default_selections.h"
#include "app/settings/user_maintenance.h"
#include "costing/ui/cycle_count_codes_form.h"
#include "costing/ui/on_hand_adjustment_form.h"
#include "dealers/ui/contact_lists.h"
#include "dealers/ui/dealer_items_form.h"
#include "dealers/ui/dealer_search.h"
#include "dealers/ui/delivery_charges.h"
#include "dealers/ui/discount_overrides_dialog.h"
#include "dealers/ui/edt_discount_terms.h"
#include "dealers/ui/item_import_form.h"
#include "dealers/ui/option_defaults_editor.h"
#include "dealers/ui/order_formulas.h"
#include "dealers/ui/parts_search.h"
#include "dealers/ui/simple_markup.h"
#include "dealers/ui/warranty_claim.h"
#include "deferred_screens/ui/screen_dialogs.h"
#include "deferred_screens/ui/screen_tracking_form.h"
#include "documents/mail_transport.h"
#include "documents/ui/confirmation_log.h"
#include "documents/ui/print_dialog.h"
#include "edt/ui/edt_dialogs.h"
#include "edt/ui/send_method.h"
#include "geometry/ui/bay_dialog.h"
#include "geometry/ui/gap_examples.h"
#include "header_form/header_form.h"
#include "invoicing/ui/invoice_search.h"
#include "invoicing/ui/print_invoices_form.h"
#include "line_form/model_browser.h"
#include "line_form/series_conversion_dialog.h"
#include "line_form/stock_door_sizes.h"
#include "option_controls/finish/decor_dialog.h"
#include "orders/ui/order_summary.h"
#include "orders/ui/plant_lists.h"
#include "orders/ui/unacknowledged_orders.h"
#include "plant/ui/batch_cancelling.h"
#include "plant/ui/work_order_status.h"
#include "price_books/pricing_calculator.h"
#include "price_books/ui/breakdown_viewers.h"
#include "price_books/ui/calculator_printing.h"
#include "price_books/ui/pricing_calculator.h"
#include "purchasing/ui/aluminium_screen_order.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/order_state.h"
#include "store/ui/database_copying.h"
#include "support/user.h"
#include "support/workstation.h"
#include "validation/size_proposal.h"
#include "validation/ui/size_alert.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using forms::Key;

/// What a window's description says of its title bar; what it leaves unsaid is not looked at.
struct Bar {
  // The descriptions below name these fields with designated initialisers, which C++ accepts only
  // in the order of declaration, so moving a field here breaks them. Unsaid is not the same as
  // false or empty: `.closeBox = false` demands that there is no close box, while leaving it out
  // skips the comparison.
  std::optional<std::string> caption;
  std::optional<bool> shown;
  std::optional<bool> controlBox;
  std::optional<bool> closeBox;
  std::optional<bool> minimise;
  std::optional<bool> maximise;
  std::optional<bool> halfHeight;
  /// A top-level window of its own on the desktop, rather than a card over the main window.
  std::optional<bool> ownWindow;
  /// It stays in front of the other windows while it is open.
  std::optional<bool> onTop;
  /// The file of the picture drawn before the caption.
  std::optional<std::string> icon;
};

// The entries fill these members by position, so `leave` is written before `reach` although
// `reach` runs first. An entry that needs only `reach` would still have to put something in the
// place of `leave`.
struct Window {
  // Used only to begin the failure messages, so that a failing entry can be found among the many;
  // it need not match the caption.
  const char* name;
  // Has to be still running when the title bar is read, and must have returned once the test has
  // stopped the user's session.
  std::function<void()> open;
  Bar bar;
  /// Leaves it as its user would; without one, the test unwinds it.
  std::function<void()> leave;
  /// Brings it up from what `open` showed, as its user would.
  std::function<void()> reach;
};

// Value is deduced from both `said` and `drawn`, so the two must have exactly the same type. That
// is why the icon's path is turned into a std::string by its caller; passing the path itself would
// not compile.
template <class Value>
void expectSaid(const std::optional<Value>& said, const Value& drawn, const std::string& what) {
  if (!said) return;
  EXPECT_EQ(drawn, *said) << what;
}

// Covers what forms::TitleBar knows. Whether the window stands on its own and whether it stays on
// top are properties of the form, so `check` compares those two itself.
void expectDrawn(const forms::TitleBar& drawn, const Bar& bar, const std::string& name) {
  expectSaid(bar.caption, drawn.caption, name + ": caption");
  expectSaid(bar.shown, drawn.shown, name + ": title bar");
  expectSaid(bar.controlBox, drawn.controlBox, name + ": control box");
  expectSaid(bar.closeBox, drawn.closeBox, name + ": close box");
  expectSaid(bar.minimise, drawn.minimise, name + ": minimise");
  expectSaid(bar.maximise, drawn.maximise, name + ": maximise");
  expectSaid(bar.halfHeight, drawn.halfHeight, name + ": half-height title bar");
  // Only the file name counts, not the folder: a picture at icons/qmtwico.ico would match
  // "qmtwico.ico".
  expectSaid(bar.icon, drawn.icon.filename().string(), name + ": icon");
}

// GoogleTest builds this fixture anew for each test, so what the windows of one test change in the
// orders is gone in the next.
struct TitleBars : testing::Test {
  TitleBars() {
    // Points the workstation's prompts at an object that belongs to `user`. As `user` is declared
    // before `desk`, it is destroyed after it, and the pointer holds for as long as `desk` exists.
    desk.prompts.screen = &user.prompts();
    // No mail program starts, so the mail hand-off falls back on its instructions.
    desk.programs.problem = "xdg-email was not found";
    order.state().geditmode = true;
  }

  // Runs before the members are destroyed, so a window left open by a test that ended early is
  // unwound while the orders and rows its function refers to still exist.
  ~TitleBars() override { user.stop(); }

  // Builds a separate row with the stored row's layout and copies the fields into it. The dealer
  // dialogs can then write to `working` without writing to the stored record, which other windows
  // look up by the code "DEMO".
  Row dealer() const {
    const Row stored = desk.session.table(kxdlr::table).find(kxdlr::FDEALERNO, "DEMO").value();
    Row copy(stored.layout());
    copy.copyFieldsFrom(stored);
    return copy;
  }

  /// The one order of the cash account list, waiting for its payment.
  std::string savedCashOrder() {
    OpenOrder& cash = desk.newOrder(OrderKind::WorkOrder);
    // Set before the save, so that the stored order already carries the priority when the list is
    // opened.
    cash.header().set(fpriority, 555);
    desk.save(cash);
    // The number is what the tests need later, as part of the caption of that order's transaction
    // log.
    return cash.number();
  }

  // The order of steps matters: the title bar is that of the window in front, so `reach` has to
  // come before the comparison and `leave` after it. Without `reach`, the entry for the
  // transaction log of the header would compare the header's own window.
  void check(const Window& window) {
    user.start(window.open);
    if (window.reach) window.reach();
    // A function that has already returned has no window left to read. The assertion then ends
    // this check alone; a loop over several windows goes on with the next.
    ASSERT_FALSE(user.hasEnded()) << window.name;
    expectDrawn(user.titleBar(), window.bar, window.name);
    // Made a plain bool here because expectSaid needs the same type on both sides; the form itself
    // reports a placement with more than two values or names than a bool could carry.
    const bool ownWindow = user.form().placement() == forms::Placement::OwnWindow;
    expectSaid(window.bar.ownWindow, ownWindow, std::string(window.name) + ": window of its own");
    expectSaid(window.bar.onTop, user.form().isOnTop(), std::string(window.name) + ": on top");
    if (window.leave) window.leave();
    // Called even after `leave`, which may close only the front window and leave the ones beneath
    // it open.
    user.stop();
    // Names the window still in front, which shows where the unwinding got stuck.
    EXPECT_TRUE(user.hasEnded()) << window.name << ": " << user.frontForm();
  }

  // Members are initialised in this order, and the later ones depend on the earlier: `city`, the
  // orders and `working` need `desk`, and the two lines need `order`. Moving one above what it
  // uses would read an object that does not exist yet.
  User user;
  Workstation desk{sample::Kind::Plant};
  // Many captions begin with this text. Some have a further blank after it, as in " Modify KTR
  // Tables", and the comparison is exact, so those blanks belong to the expected caption.
  const std::string city = desk.session.database().gplantcity;
  // A reference into `desk`, kept while two more orders are created below; it relies on newOrder
  // leaving earlier orders where they are.
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row bay = desk.addLine(order, {"3BAY", 96, 48});
  // The stock door sizes are opened for this line, while the bay serves the bay, decor, cost and
  // warranty windows.
  Row door = desk.addLine(order, {"3821", 72, 80});
  OpenOrder& quote = desk.newOrder(OrderKind::Quote);
  const std::string cashOrder = savedCashOrder();
  Row working = dealer();
};

// Neither a close box nor a minimise or maximise button.
constexpr bool kNone = false;

// Building the table opens nothing: each entry only stores its functions, and the loop at the end
// runs them in the order listed. An entry without `leave` is closed by the stop in `check`.
TEST_F(TitleBars, EachWindowIsDrawnAsItsDescriptionSays) {
  const auto escape = [this] { user.press(Key::Escape); };
  // Kept apart from `escape` because a message is answered through its own call rather than by a
  // key to the form.
  const auto escapeMessage = [this] { user.pressInMessage(Key::Escape); };
  const Window windows[] = {
      {"login",
       [this] { runLogin(desk.session); },
       {.caption = city + "System Login", .closeBox = false, .minimise = true, .maximise = false}},
      {"database selection",
       [this] { static_cast<void>(databaseselection(desk.session)); },
       {.caption = "Database Selection", .minimise = false, .maximise = false}},
      {"key code", [this] { fastpass(desk.session); }, {.caption = city + "Key Code", .onTop = true}},
      {"passcode",
       [this] { qpass(desk.session); },
       {.caption = city + "Passcode",
        .minimise = false,
        .maximise = false,
        .halfHeight = true,
        .onTop = true},
       [this] { user.shot("passcode"); }},
      {"system message",
       [this] { commessageeditbox(desk.session, "W1000.edt"); },
       {.caption = city + "System Message", .minimise = false, .maximise = false, .onTop = true}},
      {"button message",
       [this] {
         // The caption and the visible bar are checked separately: this window has a caption to
         // compare although its title bar is not shown.
         exmsgbox(desk.session, {"Paint", "Q", "What is to be painted?", {"Windows", "Screens"}});
       },
       {.caption = city + "Paint",
        .shown = false,
        .controlBox = false,
        .closeBox = false,
        .minimise = false,
        .maximise = false,
        .ownWindow = true,
        .onTop = true}},
      {"formula help",
       [this] { comshowformulahelp(desk.session, "Help"); },
       {.caption = city + " Help with Formula Strings", .closeBox = true, .onTop = true}},
      {"one-value prompt",
       [this] {
         comget1data(desk.session, {"Enter Dealer Code", std::string(12, ' '), 12, "!"});
       },
       {.caption = city + "Enter Dealer Code", .closeBox = false, .onTop = true},
       escape},
      {"date prompt",
       [this] { comgetdate1(desk.session, "New Required Date"); },
       {.closeBox = false},
       escape},
      {"table maintenance",
       [this] { comedittables(desk.session); },
       {.caption = city + " Modify KTR Tables", .minimise = false, .maximise = false}},
      {"parts search",
       [this] { combrowmods(desk.session); },
       {.caption = city + " Miscellaneous Parts Search",
        .closeBox = true,
        .minimise = false,
        .maximise = false,
        .onTop = true}},
      {"database copying",
       [this] { commovecreatedatabase(desk.session); },
       {.caption = city + "Copy, Create or Merge KTR Database", .minimise = false, .maximise = false}},
      {"gap examples",
       [this] { gapalert(desk.session); },
       {.caption = city + "Horizontal & Vertical ADDMULL Gap Examples",
        .minimise = false,
        .maximise = false}},
      // Esc accepts a bay that has no angle yet, and the note that follows is a plain message.
      {"bay configuration",
       [this] { combayworks(order, bay, "QARNBAY"); },
       {.caption = " Bay Window Configuration", .controlBox = false, .closeBox = false},
       [this] {
         user.press(Key::Escape);
         // The bay window itself has no close box, so seeing one here shows that the note has come
         // up in front of it.
         EXPECT_TRUE(user.seesCloseBox()) << "Bay Design Pending";
         user.pressInMessage(Key::Enter);
       }},
      {"quick header display",
       [this] { quickworkorderheaderdisplay(desk.tables(OrderKind::WorkOrder), order.header()); },
       {.caption = city + "Quick Work Order Header Display",
        .closeBox = true,
        .minimise = false,
        .maximise = false,
        .halfHeight = true},
       [this] { user.shot("quick_header_display"); }},
      // The same window shows a quote's header, under the same caption.
      {"quick header display of a quote",
       [this] { quickworkorderheaderdisplay(desk.tables(OrderKind::Quote), quote.header()); },
       {.caption = city + "Quick Work Order Header Display",
        .closeBox = true,
        .minimise = false,
        .maximise = false,
        .halfHeight = true}},
      {"import dealer items",
       [this] { importdealeritems(desk.session, [] {}); },
       {.caption = city + "Import Dealer Items", .minimise = false, .maximise = false}},
      {"unacknowledged orders",
       [this] { showunconfirmedorders(desk.tables(OrderKind::WorkOrder)); },
       {.caption = city + "Unacknowledged Work Orders", .minimise = false, .maximise = false}},
      {"model browser", [this] { combrowmodsalternate(order); }, {.controlBox = false, .closeBox = kNone}},
      {"custom colour decor",
       [this] { comcolorselect(order, bay, "", ""); },
       {.caption = city + "Custom Color Decor", .closeBox = kNone, .minimise = kNone, .maximise = kNone}},
      {"pricing calculator", [this] { compricecalculator(order); }, {.controlBox = false, .closeBox = false}},
      {"print destination", [this] { comprtrptsetup02(order); }, {.closeBox = false}, escape},
      {"mail instructions",
       [this] { openoutlook(desk.session, "Work Order", "/tmp/W1000.pdf"); },
       {.closeBox = false},
       [this] {
         // The message can be read directly because the fixture's mail problem makes these
         // instructions appear. Alt+D then presses the button by the first letter of "Done".
         EXPECT_EQ(user.message()->okCaption, "Done");
         EXPECT_TRUE(user.message()->inTextArea);
         user.pressInMessage(forms::alt('D'));
       }},
      {"confirmation log",
       [this] { showconfirmlog(desk.tables(OrderKind::WorkOrder)); },
       {.caption = city + "Work Order Acknowledgement/Confirmation Log",
        .minimise = false,
        .maximise = false}},
      {"EDT delays",
       [this] { comsetedtdefault(desk.session); },
       {.caption = city + "EDT File Processing Delays", .minimise = false, .maximise = false}},
      {"EDT discount",
       [this] { chooseEdtDiscount(order); },
       {.caption = city + "EDT Discount", .closeBox = false},
       escape},
      {"EDT reset",
       [this] { static_cast<void>(resetedt(order)); },
       {.caption = city + "Reset EDT Status", .minimise = false, .maximise = false}},
      {"EDT reset code",
       [this] { comgetedtresetcode(desk.session, "DEMO"); },
       {.caption = city + "Generate EDT Reset Code", .minimise = false, .maximise = false}},
      {"print invoices",
       [this] { comprintinvoice(desk.session); },
       {.caption = city + "Print Invoices", .closeBox = true, .minimise = false, .maximise = false}},
      {"edit batches",
       [this] { comeditbatch(desk.session, order.number()); },
       {.closeBox = false},
       [this] { user.press(Key::F5); }},
      {"aluminium screen order",
       [this] { createscreenpo(desk.session); },
       {.caption = city + "Create PO from Parameters",
        .controlBox = false,
        .closeBox = false,
        .minimise = false,
        .maximise = false}},
      {"dealer EDT discount terms",
       [this] { setdealeredtdiscount(desk.session, working); },
       {.caption = city + "Dealer EDT Discount Parameters", .closeBox = false},
       escape},
      {"confirmation addresses",
       [this] { comemailfaxdata(desk.session, working, "femailcon"); },
       {.caption = city + "Email addresses for receiving confirmations",
        .closeBox = true,
        .minimise = false,
        .maximise = false},
       [this] {
         // The picture has to be taken before Escape, while the window is still open.
         user.shot("confirmation_addresses");
         user.press(Key::Escape);
       }},
      {"delivery charges",
       [this] { editdeliverycharges(desk.session, working); },
       {.caption = city + "Delivery Charges & Exempt Addresses", .closeBox = false}},
      {"model discount overrides",
       [this] { discmod(desk.session, "DEMO"); },
       {.caption = city + "Override Model Level Discounts - Dealer # DEMO",
        .minimise = false,
        .maximise = false,
        .onTop = true}},
      {"simple formula builder",
       [this] { simplemarkup(desk.session); },
       {.caption = city + "Simple Formula Builder", .closeBox = false, .onTop = true},
       escape},
      {"invoice search", [this] { static_cast<void>(combrowinv(desk.session, 2)); }, {.closeBox = true}},
      {"on hand adjustment",
       [this] { adjustOnHand(desk.session); },
       {.caption = "Auto Adjustment to Inventory On Hand", .minimise = false, .maximise = false}},
      {"screen tracking",
       [this] { processdeferredscreens(desk.tables(OrderKind::WorkOrder), {}); },
       {.caption = city + "Deferred Screen Tracking",
        .closeBox = true,
        .minimise = false,
        .maximise = false}},
      {"series conversion",
       [this] { comconvertmodels(order); },
       {.caption = "Conversion WIndow - Change Window Series",
        .closeBox = true,
        .minimise = false,
        .maximise = false,
        .onTop = true,
        .icon = "dizadad256.ico"}},
      {"window option defaults",
       [this] { comwindowdefaultoptions(desk.session); },
       {.caption = city + "Window Option Defaults", .minimise = false, .maximise = false, .onTop = true}},
      {"size restriction",
       [this] { minsizealert(order, SizeProposal{.units = {UnitProposal{}}}); },
       {.caption = city + "Manufacturing Size Restriction", .closeBox = false}},
      {"order markup formulas",
       [this] { static_cast<void>(comwoformulas(order)); },
       {.caption = city + "Mark Up Formulas - DEMO", .maximise = false, .onTop = true}},
      {"price breakdown", [this] { compricetape(order, bay); }, {.closeBox = true, .onTop = true}},
      {"work order status",
       [this] { comwindetstat(order); },
       {.closeBox = true, .minimise = false, .maximise = false}},
      {"cycle count codes",
       [this] { rveditcyclecount(desk.session); },
       {.caption = city + "Cycle Count Codes",
        .closeBox = true,
        .minimise = false,
        .maximise = false,
        .ownWindow = true,
        .onTop = true}},
      {"password encryption",
       [this] { passcrypt(desk.session); },
       {.caption = city + "Password Encryption", .closeBox = true},
       escape},
      {"FTP encryption",
       [this] { ftpcrypt(desk.session); },
       {.caption = city + "FTP Encyption", .closeBox = true},
       escape},
      {"calculator print options",
       [this] { static_cast<void>(comprintcalculator(PricingCalculator(order))); },
       {.caption = city + "Pricing Calculator Print Options", .closeBox = true},
       escape},
      {"bill of materials costs",
       [this] { comshowcosts(order, bay, CostSource::BillOfMaterials); },
       {.closeBox = true, .onTop = true},
       [this] { user.press(Key::F2); }},
      {"dealer search",
       [this] { static_cast<void>(combrowdlr2(desk.session, "", {})); },
       {.caption = city + "Dealer Search", .closeBox = true, .onTop = true},
       escape},
      {"warranty claim",
       [this] { comwarranty(order, bay); },
       {.caption = city + "Warranty Claim", .closeBox = true},
       [this] { user.press(Key::F8); }},
      {"stock door sizes",
       [this] { static_cast<void>(comstockdoorsizes(order, door)); },
       {.caption = "Patio Door Stock Rough Openning Sizes",
        .closeBox = true,
        .minimise = false,
        .maximise = false,
        .onTop = true,
        .icon = "qmtwico.ico"},
       escape},
      {"user maintenance", [this] { comeditusers(desk.session); }, {.closeBox = true, .onTop = true}},
      {"default selections", [this] { comselectdefaults(desk.session); }, {.onTop = true}, escape},
      {"dealer items", [this] { editdealeritems(desk.session); }, {.onTop = true}, escape},
      {"transaction log of a cash account order",
       [this] { cashinadvancesales(desk.tables(OrderKind::WorkOrder), [](OpenOrder&, OpenedFrom) {}); },
       {.caption = city + "Transaction Log - Work Order " + cashOrder},
       escape,
       [this] { user.clickCell("Orders", 0, "Log", forms::Click::Double); }},
      {"transaction log of the header",
       [this] { rvdlrprof(order); },
       {.caption = city + "Transaction Log - " + order.number()},
       escape,
       [this] {
         // Goes to the log through the header's own window, as a user would. The Escape in this
         // entry then applies to the log, and whatever remains open beneath it is left to the stop
         // in `check`.
         user.press(Key::F9);
         user.click("Transaction Log");
       }},
      {"plain message",
       [this] { desk.session.prompts().tell("Search", "Cannot find Work Order 7."); },
       {.closeBox = true},
       escapeMessage},
  };
  // All entries run on the same fixture, so a new entry that changes `order`, `bay` or `working`
  // can affect the ones after it. Failed expectations do not end the loop, so one run reports
  // every window that differs.
  for (const Window& window : windows) check(window);
}

// The size alert stays in front while it waits for the user, with its caption and without a close box.
TEST_F(TitleBars, TheSizeRestrictionAlertStaysOnTop) {
  // The table in the test above opens the same alert but says nothing of its staying on top. The
  // proposal holds one unit with default values, so no size has to be typed to bring the alert up.
  check({"size restriction",
         [this] { minsizealert(order, SizeProposal{.units = {UnitProposal{}}}); },
         {.caption = city + "Manufacturing Size Restriction", .closeBox = false, .onTop = true}});
}

TEST_F(TitleBars, TheCustomColourDecorWindowStaysInFront) {
  // Only `onTop` is said, so nothing else is compared here; the caption and the missing buttons of
  // this window are covered by the large table.
  check({"custom colour decor", [this] { comcolorselect(order, bay, "", ""); }, {.onTop = true}});
}

// The plant's invoice run and the EDT sending settings are dialogs that stay in front while they are open.
TEST_F(TitleBars, TheInvoiceRunAndTheEdtDelaysStayOnTop) {
  // Both windows also stand in the large table, which checks their buttons but leaves `onTop`
  // unsaid. The captions are repeated here so that a different window in front would not pass for
  // them.
  const Window windows[] = {
      {"EDT delays",
       [this] { comsetedtdefault(desk.session); },
       {.caption = city + "EDT File Processing Delays", .onTop = true}},
      {"print invoices",
       [this] { comprintinvoice(desk.session); },
       {.caption = city + "Print Invoices", .onTop = true}},
  };
  for (const Window& window : windows) check(window);
}

TEST_F(TitleBars, TheMainWindowIsLeftThroughTheHomeScreenAlone) {
  // No function is started, since the main window is there without one, and so `check` is not
  // used. The control box is present while the close box is not, which shows why the two are
  // separate fields. Minimise is left unsaid and therefore not compared.
  expectDrawn(user.mainWindowBar(), {.controlBox = true, .closeBox = false, .maximise = true}, "main window");
}

}  // namespace
}  // namespace rvde
