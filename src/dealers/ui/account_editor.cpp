/*
 * Shows one dealer account in a form and lets the user edit it. The boxes are bound to the working
 * copy in the account edit, not to the caller's row; saving passes row and copy to saveAccount,
 * and the form closes only when that succeeds. The constructor builds the blocks first, then
 * applies the user's rights, then the kind of database, each step overriding the one before.
 * Handlers that change the copy themselves also update the boxes concerned. After the form has
 * run, closeDown cleans up, however it was closed.
 */
#include "dealers/ui/account_editor.h"

#include <list>

#include "dealers/account_save.h"
#include "dealers/address_code.h"
#include "dealers/dealer_number.h"
#include "dealers/held_orders.h"
#include "dealers/series_discounts.h"
#include "dealers/settings_tables.h"
#include "dealers/ui/contact_lists.h"
#include "dealers/ui/dealer_items_form.h"
#include "dealers/ui/delivery_charges.h"
#include "dealers/ui/edt_discount_terms.h"
#include "edt/ui/edt_dialogs.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "pricing/discount_upkeep.h"
#include "pricing/restrictions.h"
#include "schema/header_lookups.h"
#include "schema/kxdlr.h"
#include "session/database.h"
#include "session/key_code.h"
#include "session/login.h"
#include "session/plant_switches.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;
using namespace kxdlr;

constexpr Colour kCashInAdvanceRed{200, 0, 0};

// Holds the session, the tables and the dealer row by reference, so all three must outlive the
// form.
class AccountEditor : public Form {
 public:
  AccountEditor(Session& session, SettingsTables& tables, Row& dealer, bool isNew)
      : Form(session.caption(" Edit Account Information")),
        session_(session),
        tables_(tables),
        dealer_(dealer),
        edit_(startAccountEdit(dealer, isNew)),
        atPlant_(session.database().gplantdatabase) {
    setSize(1380);
    // Must come before the steps below: the block functions create the boxes behind slideLock_,
    // preserve_, fieldInstall_, terms_ and deferredAmount_, which are null until then and used
    // without a test.
    layOut(Column{
        Across{accountBlock(), addressBlock(), contactBlock(), salesBlock()},
        Across{taxBlock(), discountBlock()},
        Across{notesBlock(), optionsBlock()},
        Buttons{save_, cancel_, resetCode_, items_, delivery_, edtDiscount_, modelDiscounts_},
    });
    setUpButtons();
    // Rights come before the database kind. The other way round, the controls that applyPlant
    // opens would be shut again for users who may not save.
    applyAuthority();
    applyDatabaseKind();
    for (Control* hidden : std::initializer_list<Control*>{&edtDiscount_, &modelDiscounts_, &specialPrice_}) {
      hidden->setVisible(false);
      hidden->setEnabled(false);
    }
    // Colours an account that is already cash in advance when the form opens; later changes call
    // this again.
    showCashInAdvance();
    // Escape and a request to close take the same way as the Cancel button, so its question is not
    // skipped.
    key(Key::Escape, [this] { cancel(); });
    onCloseRequest([this] { cancel(); });
    withoutCloseBox();
  }

  /// Whatever way it closes, an account that was never stored leaves nothing behind.
  void closeDown() { dropUnsavedAccount(tables_, dealer_, edit_); }

 private:
  Row& working() { return edit_.working; }

  // A length of 0 means the width of the field. The box is upper case, which is why the email
  // address has a builder of its own.
  TextBox& text(const TextField& field, int length = 0) {
    TextBox& box = texts_.emplace_back();
    box.upperCase().maxLength(length ? length : field.width).bind(working(), field).named(field.name());
    // Every box listed here is disabled by applyAuthority for a user who may not save. A control
    // left out keeps its own state.
    inputs_.push_back(&box);
    return box;
  }

  // The decimals come from the field and the mask only shapes the entry, so the two must agree.
  NumberBox& number(const NumberField& field, std::string_view mask) {
    NumberBox& box = numbers_.emplace_back(field.decimals);
    box.mask(std::string(mask)).bind(working(), field).named(field.name());
    inputs_.push_back(&box);
    return box;
  }

  CheckBox& check(const LogicalField& field, std::string caption = {}) {
    CheckBox& box = checks_.emplace_back(std::move(caption));
    box.bind(working(), field);
    inputs_.push_back(&box);
    return box;
  }

  YesNoBox& yesNo(const LogicalField& field) {
    YesNoBox& box = yesNos_.emplace_back();
    box.bind(working(), field);
    inputs_.push_back(&box);
    return box;
  }

  // The blocks of the window.

  Element accountBlock() {
    number_.upperCase().maxLength(fdealerno.width).bind(working(), fdealerno).named("Dealer #");
    number_.onValidate([this] { return acceptDealerNumber(); });
    inputs_.push_back(&number_);
    plant_.choices({"CRV", "VLM"}).bind(working(), fplantcode).named("Plant");
    // The user sees the word and the copy gets the letter from the second column: "Contractor"
    // stores "C".
    class_.setRows({{"Contractor", "C"}, {"Dealer", "D"}});
    class_.boundColumn(1).bind(working(), fclass).named("Class");
    // Not listed in inputs_: this box is held by its read-only state instead, which
    // applyDatabaseKind sets and unlockActive lifts.
    active_.bind(working(), factive).named("Acct Active");
    active_.onChange([this] { activeChanged(); });
    // Bound to a flag of the edit and not to a field of the row; the handlers keep flag, terms and
    // colours in step.
    cash_.bind(edit_.xWPsubacct).named("Cash In Advance");
    cash_.onChange([this] { cashChanged(); });
    cash_.onFocusLost([this] { leftCash(); });
    activeLabel_.onDoubleClick([this] { unlockActive(); });
    for (Control* control : std::initializer_list<Control*>{&plant_, &class_, &cash_})
      inputs_.push_back(control);
    std::vector<Fields::Entry> fields{{"Dealer #:", number_},
                                      {"Plant:", plant_},
                                      {"Class:", class_},
                                      {activeLabel_, active_},
                                      {cashLabel_, cash_}};
    // A plant setting, which other databases pass through a save unseen.
    NumberBox& slideLockBox = slideLock();
    // The box is built on every database, though only the plant lays it out, because
    // applyDatabaseKind hides it through slideLock_ elsewhere.
    if (atPlant_)
      fields.push_back({"Apply a Slide and Lock Charge:", Across{slideLockBox, Element("%"), Space{}}});
    return Column{Group{"Account", Fields(fields)},
                  Group{"Email/Fax Confirmation Info ( Dealers Only )", Across{emails_, faxes_, Space{}}}};
  }

  Element addressBlock() {
    billingLabel_.onDoubleClick([this] { billingCode(); });
    // The layout below takes these by position: company, two address lines, city, state and ZIP.
    // The list also serves to lock and unlock the billing address as a whole.
    billing_ = {&text(fcompany), &text(faddr1), &text(faddr2), &text(fcity), &text(fstate), &text(fzip)};
    YesNoBox& shipToDealer = yesNo(fshiptodlr);
    // The address is copied when the user leaves the box, not at each change of the answer.
    shipToDealer.named("Ship to Dealer").onFocusLost([this] { fillShipTo(); });
    return Column{
        Group{billingLabel_,
              Fields{{"Company:", *billing_[0]},
                     {"Address:", *billing_[1]},
                     {"", *billing_[2]},
                     {"City, State, ZIP:",
                      Across{billing_[3]->width(12), billing_[4]->width(5), billing_[5]->width(7)}}}},
        Group{"Ship To", Fields{{"Ship to Dealer:", shipToDealer},
                                {"Company:", text(fscompany)},
                                {"Address:", text(fsaddr1)},
                                {"", text(fsaddr2)},
                                {"City, State, ZIP:", Across{text(fscity).width(12), text(fsstate).width(5),
                                                             text(fszip).width(7)}}}},
    };
  }

  void listRoutes() {
    // Without a routes table the list stays empty, but the box is still bound to the dealer's
    // route code.
    if (!tables_.rvroutes) return;
    TextRows rows;
    for (const Row& route : tables_.rvroutes->rows(rvroutes::FDISTRIB)) {
      rows.push_back({route[rvroutes::fdistrib], route[rvroutes::fdesc]});
    }
    routes_.setRows(std::move(rows));
  }

  Element contactBlock() {
    return Group{"Contact", Column{Fields{{"Contact:", text(fcontact)},
                                          {"Title:", text(ftitle)},
                                          {"Phone:", text(fphone)},
                                          {"Fax:", text(ffax)},
                                          {"Toll Free #:", text(f800)},
                                          {"", check(fbroadfax, "Auto Fax Acknowledgements")}},
                                   Captioned{"Email Address To show on your Quotes:", email()}}};
  }

  Element salesBlock() {
    routes_.named("Distrib");
    listRoutes();
    routes_.shownColumns(2).bind(working(), fdistrib);
    inputs_.push_back(&routes_);
    // Kept because the cash in advance handlers rewrite the text of this box and colour it.
    terms_ = &text(fterms);
    return Group{"Sales and Terms", Fields{{"Sales Rep:", text(fowner)},
                                           {"Terr:", text(fterr)},
                                           {"Distrib:", routes_},
                                           {"Seq:", text(fdistseq)},
                                           {"Preferred Shipper:", text(fshipper)},
                                           {"Terms:", *terms_},
                                           {"Resale Number:", text(fresaleno)},
                                           {"Wood Corners:", yesNo(fbox)}}};
  }

  NumberBox& slideLock() {
    slideLock_ = &number(fslidelock, "99.9999");
    return *slideLock_;
  }

  // Twelve cells fill three rows of four: the headings, the rates and the limits, each row led by
  // its label. A new column needs a cell in every row and a wider matrix.
  Element taxBlock() {
    std::vector<Element> cells{Element(""), Element("State:"), Element("City:"), Element("Othr:"),
                               Element("Tax:")};
    for (const NumberField* rate : {&ftaxrate1, &ftaxrate2, &ftaxrate3})
      cells.emplace_back(number(*rate, "999.99"));
    cells.emplace_back("Limit:");
    for (const NumberField* limit : {&ftaxlimit1, &ftaxlimit2, &ftaxlimit3}) {
      cells.emplace_back(number(*limit, "999,999.99"));
    }
    return Group{"Taxes", Column{Matrix(4, std::move(cells)),
                                 Across{Hint{"( Show Tax Rate as a Percent Value ie. 8.700 = 8.7% )"},
                                        check(ftaxexempt, "Tax Exempt  ( W/O's & Acknowledgments Only )")}}};
  }

  // Three rows of eight cells: a label and the seven series, as headings, quote discounts and
  // wholesale discounts. All rows run through the same list, so a discount stands under its own
  // heading. Another series in that list also needs a wider matrix here.
  Element discountBlock() {
    discountsLabel_.onDoubleClick([this] { unlockWholesale(); });
    std::vector<Element> cells{discountsLabel_};
    for (const SeriesDiscount& pair : kShownSeriesDiscounts) {
      cells.emplace_back(pair.heading == "IGU" ? std::string("IGU's Only") : std::string(pair.heading));
    }
    cells.emplace_back(quotesLabel_);
    for (const SeriesDiscount& pair : kShownSeriesDiscounts) {
      // The boxes are remembered by row, since quote and wholesale discounts are shown and locked
      // separately.
      NumberBox& box = number(pair.quote, "999.99");
      box.named(std::string(pair.heading) + " quotes");
      quoteDiscounts_.push_back(&box);
      cells.emplace_back(box);
    }
    cells.emplace_back(wholesaleLabel_);
    for (const SeriesDiscount& pair : kShownSeriesDiscounts) {
      NumberBox& box = number(pair.wholesale, "999.99");
      box.named(std::string(pair.heading) + " work orders");
      wholesale_.push_back(&box);
      cells.emplace_back(box);
    }
    return Group{"Product Line Discounts", Matrix(8, std::move(cells))};
  }

  Element notesBlock() {
    return Group{"Dealer Account Notes and Remarks:", Column{text(fmsg1), text(fmsg2), text(fmsg3)}};
  }

  // Like text(), but without upper case, so an address keeps the letters as typed.
  TextBox& email() {
    TextBox& box = texts_.emplace_back();
    box.maxLength(femail.width).bind(working(), femail).named("Email Address");
    inputs_.push_back(&box);
    return box;
  }

  Element optionsBlock() {
    screens_.setRows({{"Box and Ship", "B"}, {"Deferred", "D"}, {"None", "N"}});
    screens_.width(18).boundColumn(1).bind(working(), fspecscrn).named("Special Screen Handling");
    inputs_.push_back(&screens_);
    // These three are kept as pointers because the rights differ by database and, for the amount,
    // by whose account is open.
    deferredAmount_ = &number(fdefscramt, "9,999.99");
    preserve_ = &check(fnopresv, "Do Not Apply Preserve on All Window and Door Insulated Glass Units");
    fieldInstall_ = &check(ffieldinst, "Allow \"Field Install\" for unglazed large patio doors");
    specialPrice_.bind(working(), fspcprice);
    return Group{"Orders",
                 Column{check(fdocallout,
                              "Use \"Call Out\" indicator instead of \"Measured Size\" when printing "
                              "Quotes, Work Orders & Acknowledgements"),
                        Across{Fields{{"Special Screen Handling", screens_},
                                      {deferredLabel_,
                                       Across{*deferredAmount_, check(fdsdcnotax, "Non-Taxable"), Space{}}}},
                               Column{*preserve_, *fieldInstall_, specialPrice_}}}};
  }

  void setUpButtons() {
    save_.key(Key::F5).primary().onRun([this] { save(); });
    cancel_.key(Key::F12).onRun([this] { cancel(); });
    // Takes the number from the caller's row, not from the working copy.
    resetCode_.key(Key::F10).accessKey('G').onRun(
        [this] { comgetedtresetcode(session_, dealer_[fdealerno]); });
    items_.onRun([this] { editItems(); });
    // Works on the copy, so it sees what has been typed in this form and not yet saved.
    delivery_.onRun([this] { editdeliverycharges(session_, working()); });
    emails_.onRun([this] { editContacts("femailcon"); });
    faxes_.onRun([this] { editContacts("ffaxcon"); });
    // Hidden on every database, and kept in working order.
    edtDiscount_.onRun([this] { setdealeredtdiscount(session_, working()); });
    showContactButtons();
  }

  // Who may change what.

  bool maySave() const { return session_.login().authorityIn("SUPER ADMIN"); }

  // Whoever may save can type a dealer number only for a new account; an existing one keeps its
  // number. For others, all listed inputs and the Save button are shut.
  void applyAuthority() {
    if (maySave()) {
      number_.enabled(edit_.gDealerNewMode);
      return;
    }
    for (Control* input : inputs_) input->setEnabled(false);
    save_.enabled(false);
  }

  void applyDatabaseKind() {
    // Holds for both kinds of database. Only the plant has a way to lift it.
    active_.readOnly(true);
    if (atPlant_) return applyPlant();
    // Hidden controls are disabled as well, and keep their bindings, so the working copy still
    // carries their values.
    for (Control* control :
         std::initializer_list<Control*>{&resetCode_, &active_, &activeLabel_, &class_, &cash_, &cashLabel_,
                                         fieldInstall_, slideLock_, preserve_, &plant_}) {
      control->setVisible(false);
      control->setEnabled(false);
    }
    showWholesale(false);
    const bool seesDiscounts = compassesrestrictions(session_, "@DISC");
    discountsLabel_.visible(seesDiscounts);
    quotesLabel_.visible(seesDiscounts);
    // Seeing the quote discounts takes the "@DISC" restriction check; changing them takes the
    // right to save too.
    for (NumberBox* box : quoteDiscounts_) box->visible(seesDiscounts).enabled(seesDiscounts && maySave());
    // A login for quotes only may look at the discounts but not change them, even with the right
    // to save.
    if (session_.login().gquotesonly) {
      for (NumberBox* box : quoteDiscounts_) box->enabled(false);
    }
    // True when the signed-in account has its own, already stored record open. A new account never
    // counts as its own.
    const bool ownAccount =
        !edit_.gDealerNewMode && trim(dealer_[fdealerno]) == session_.login().gaccountname;
    // Only ever disables, so the box does not come back to life for a user whom applyAuthority has
    // shut out.
    if (ownAccount) deferredAmount_->enabled(false);
    deferredLabel_.enabled(!ownAccount);
    // Locked for everyone here, until billingCode opens these boxes with the right code.
    for (TextBox* box : billing_) box->enabled(false);
  }

  /// The plant's own controls open whoever looks; without the right to save, nothing they change is stored.
  void applyPlant() {
    for (Control* control : std::initializer_list<Control*>{&class_, &cash_, fieldInstall_, slideLock_})
      control->setEnabled(true);
    wholesaleLabel_.visible(true);
    for (NumberBox* box : wholesale_) box->visible(true).enabled(true);
    emails_.enabled(false);
    faxes_.enabled(false);
  }

  void showWholesale(bool shown) {
    wholesaleLabel_.visible(shown);
    for (NumberBox* box : wholesale_) box->visible(shown).enabled(shown);
  }

  // Bold marks a list that has something in it. It has to be set again after each edit of the
  // contacts.
  void showContactButtons() {
    emails_.bold(!isBlank(working()[femailcon]));
    faxes_.bold(!isBlank(working()[ffaxcon]));
  }

  // The dealer number of a new account.

  bool acceptDealerNumber() {
    // The number of an existing account cannot change, so there is nothing to check.
    if (!edit_.gDealerNewMode) return true;
    const std::string typed = number_.text();
    if (isBlank(typed)) return true;
    const std::string cleaned = cleanedDealerNumber(typed);
    // A leading blank is removed too, and told: the message names spaces.
    if (trimRight(cleaned) != trimRight(typed)) {
      // Trailing blanks do not count as a difference, so a number that is merely padded brings no
      // message.
      number_.setText(trim(cleaned));
      session_.prompts().tell(
          "Invalid Characters",
          "Only characters \"A\" through \"Z\", or \"0\" through \"9\" ( No spaces )\rare "
          "permitted, and the first character cannot be numeric or a space.\r\rThe Dealer "
          "Code has been modified to reflect these retrictions.");
    }
    // A number that cleans to nothing is left for the save to refuse.
    if (isBlank(cleaned)) return true;
    // The cleaned number is the one tested, since that is what will be stored.
    if (isDealerNumberTaken(tables_.kxdlr, cleaned, dealer_)) {
      session_.prompts().tell(" Sorry!", "This Dealer Code has already been used.\r\rPlease select another!");
      number_.setText("");
      // Box and copy are both emptied, so the refused number stays in neither.
      working().set(fdealerno, "");
      return false;
    }
    // Stored before the cash in advance steps, because applyCashTick reads the number from the
    // copy.
    working().set(fdealerno, cleaned);
    validatesubaccountdiscounts(session_, session_.login().gaccountname);
    if (isCashInAdvanceNumber(cleaned)) becomeCashInAdvance();
    return true;
  }

  // Sets flag, box, terms and colours itself. applyCashTick would not do: for a number with a dash
  // it only ticks the box, gives its message and returns before the terms.
  void becomeCashInAdvance() {
    session_.prompts().tell("Dealer Setup",
                            "This account will be considered a Cash in Advance account.\r\r(Any account name "
                            "containing the \"-\" character will be considered a cash in advance account.)");
    edit_.xWPsubacct = true;
    cash_.setChecked(true);
    addCashTerms();
    showCashInAdvance();
    // The plant box is hidden on other databases, so it takes the focus only here.
    if (atPlant_) plant_.focus();
  }

  // Cash in advance.

  void cashChanged() {
    // The flag must be taken over first; applyCashTick decides by it and not by the box.
    edit_.xWPsubacct = cash_.isChecked();
    applyCashTick();
  }

  /// What a tick or a clear of the box does; a dealer number with a dash keeps it ticked and nothing else.
  void applyCashTick() {
    // Tested before the terms are touched, so trying to clear the box of such an account leaves
    // its terms as they are.
    if (isCashInAdvanceNumber(working()[fdealerno])) {
      edit_.xWPsubacct = true;
      cash_.setChecked(true);
      session_.prompts().tell(
          "Dealer Setup",
          "Any dealer # that contains the \"-\" character is considered a Cash in Advance "
          "account.\r\rPlease contact Accounting if this account should no longer be "
          "considered a Cash in Advance account.");
      return;
    }
    if (edit_.xWPsubacct) {
      // A tick replaces all of the terms, and a later clear does not bring them back: "NET 30"
      // ticked and then cleared ends up empty.
      addCashTerms();
    } else {
      // Only the words go: "CASH IN ADVANCE - NET 30" keeps " - NET 30" as it stands.
      working().set(fterms, replaceAll(working()[fterms], kCashInAdvanceTerms, ""));
      terms_->setText(working()[fterms]);
    }
    showCashInAdvance();
  }

  // Leaving the ticked box applies the tick again. For a number without a dash, terms typed in the
  // meantime are therefore replaced by the cash in advance words.
  void leftCash() {
    if (!edit_.xWPsubacct) return;
    session_.prompts().tell("Dealer Setup", "This account will be considered a Cash in Advance account.");
    cash_.setChecked(true);
    applyCashTick();
    plant_.focus();
  }

  void addCashTerms() {
    // Written to the copy and then shown from it, so the box holds what the field took.
    working().set(fterms, std::string(kCashInAdvanceTerms));
    terms_->setText(working()[fterms]);
  }

  void showCashInAdvance() {
    const std::optional<Colour> red =
        edit_.xWPsubacct ? std::optional(kCashInAdvanceRed) : std::optional<Colour>();
    // The cash box and its label turn red only at the plant, as they are hidden elsewhere. The
    // terms turn red on every database.
    cash_.colour(atPlant_ ? red : std::nullopt);
    cashLabel_.colour(atPlant_ ? red : std::nullopt);
    terms_->colour(red);
  }

  // Ship to Dealer.

  void fillShipTo() {
    Row& copy = working();
    // Answering No empties all six ship-to fields, typed ones included.
    if (!copy[fshiptodlr]) {
      for (const TextField* field : {&fscompany, &fsaddr1, &fsaddr2, &fscity, &fsstate, &fszip}) {
        copy.set(*field, "");
      }
    } else {
      // The company is always overwritten, while the other five are filled only where blank. A
      // ship-to street that is already typed stays, and an empty city beside it takes the billing
      // city.
      copy.set(fscompany, copy[fcompany]);
      const std::array<std::pair<const TextField*, const TextField*>, 5> pairs{{{&fsaddr1, &faddr1},
                                                                                {&fsaddr2, &faddr2},
                                                                                {&fscity, &fcity},
                                                                                {&fsstate, &fstate},
                                                                                {&fszip, &fzip}}};
      for (const auto& [shipTo, billing] : pairs) {
        if (isBlank(copy[*shipTo])) copy.set(*shipTo, copy[*billing]);
      }
    }
    // The fields were changed in the copy behind the boxes, so the form has to be drawn again from
    // it.
    refresh();
  }

  // The active account and its held orders.

  void unlockActive() {
    if (!atPlant_) return;
    const std::string typed = trim(fastpass(session_));
    const std::string code = trim(session_.plantSwitches().gedtrestrictedlist);
    // An empty entry never matches, so a plant without a code set cannot be unlocked by typing
    // nothing. Once lifted, the lock stays off until the form closes.
    if (!typed.empty() && typed == code) active_.readOnly(false);
  }

  void activeChanged() {
    const bool active = active_.isChecked();
    // Both flags follow the box, and do so before the question: answering No leaves the held
    // orders alone but keeps the new state in the copy.
    working().set(factive, active);
    working().set(fallow, active);
    const std::string number = trim(working()[fdealerno]);
    const std::string question =
        active
            ? "Do you want to release all orders currently being held in the EDT holding file for dealer " +
                  number + "?"
            : "Do you want to place all orders in the EDT Holding File for dealer " + number + " on hold?";
    if (!session_.prompts().confirm("Dealer Accounts", question)) return;
    Table* held = heldOrders();
    // The opening has already told its failure. The flags stay changed and no order is touched.
    if (!held) return;
    if (active) {
      // Takes the number at full field width, unlike the trimmed one shown in the question.
      releaseDealersOrders(*held, working().padded(fdealerno));
    } else {
      holdDealersOrders(*held, working().padded(fdealerno));
    }
  }

  /// Opened at the first hold or release; a message names it when it cannot be.
  Table* heldOrders() {
    // The table is opened once and kept with the edit, so later changes of the box use the same
    // opening. The pointer is good for as long as the edit holds it.
    if (edit_.heldOrders) return &*edit_.heldOrders;
    try {
      edit_.heldOrders.emplace(openHeldOrders(session_));
    } catch (const TableError& fault) {
      // The optional is still empty after a failure, so the next change of the box tries to open
      // the table again.
      session_.prompts().tell("Dealer Accounts", fault.what(), Icon::Warning);
      return nullptr;
    }
    return &*edit_.heldOrders;
  }

  // Hidden entries.

  void billingCode() {
    // The same code serves both sides: the plant is shown it and passes it on, and elsewhere the
    // user must type it to open the billing address.
    const std::optional<std::int64_t> code = comeditdealeraddresscode(session_);
    if (atPlant_) {
      // Mends: the digit table is a setting, as keys are, and a missing or damaged one gives no code of the
      // day; shown as a code, the plant would pass the dealer a number that unlocks nothing.
      session_.prompts().tell("",
                              code ? "Dealer Code for editing primary address is:  " + std::to_string(*code)
                                   : "The Dealer Code for editing primary addresses is not set.",
                              Icon::None);
      return;
    }
    const std::optional<Value> typed = comget1data(
        session_, {.title = "Enter Pass Code", .start = Decimal(0), .length = 0, .format = "999999999999"});
    // A cancelled prompt, a code that could not be worked out and a wrong number all leave the
    // boxes as they are. The missing code is tested by itself, so no number typed can stand in for
    // it.
    if (!typed || !code || typed->number() != Decimal(*code)) return;
    for (TextBox* box : billing_) box->enabled(true);
  }

  void unlockWholesale() {
    // Nothing to unlock, as at the plant; clicks counted so far are forgotten.
    if (wholesaleLabel_.isVisible()) {
      gDoubleClickCount_ = 0;
      return;
    }
    // The third double click asks for the pass code. The count starts over before the answer is
    // known, so a wrong code takes three more.
    if (++gDoubleClickCount_ < 3) return;
    gDoubleClickCount_ = 0;
    if (isWholeMaintenancePassCode(session_, fastpass(session_))) showWholesale(true);
  }

  // The buttons.

  void editItems() {
    const std::string account = session_.login().gaccountname;
    // The items list is opened by session alone, for the signed-in account, so any other dealer's
    // record is turned away with the account to use instead.
    if (upper(trim(dealer_[fdealerno])) != account) {
      session_.prompts().tell("Dealer List",
                              "You must use the Primary Account when updating the Dealer Items "
                              "List.\r\rIn this case, please use the Dealer Code:   " +
                                  upper(account));
      return;
    }
    editdealeritems(session_);
  }

  void editContacts(std::string_view field) {
    comemailfaxdata(session_, working(), field);
    // The dialog may have filled or emptied the list, which decides whether its button is bold.
    showContactButtons();
  }

  void save() {
    // Stops a save even if it is started some other way than by the disabled button.
    if (!maySave()) return;
    // When the account is not stored the form stays open, with everything typed still in the copy.
    if (!saveAccount(session_, tables_, dealer_, edit_)) return;
    close();
  }

  void cancel() {
    // A wider circle than may save. Anyone outside it is not asked, and the form closes at once.
    const bool asks = session_.login().authorityIn("SUPER ADMIN DEALER STAFF");
    if (asks && !session_.prompts().confirm(
                    "Cancel and Exit", "This will cancel all changes and exit!\r\rDo you want to continue?",
                    Answer::No)) {
      return;
    }
    close();
  }

  Session& session_;
  SettingsTables& tables_;
  Row& dealer_;
  // Declared before the controls, so it is destroyed after them: they are bound to its working
  // copy and its cash flag.
  AccountEdit edit_;
  const bool atPlant_;
  int gDoubleClickCount_ = 0;
  // Pointers only; the controls belong to the lists below or are members of the form.
  std::vector<Control*> inputs_;
  // Lists, because growing one does not move its elements. The layout, inputs_ and the other
  // pointers refer to these boxes, and a vector would leave them dangling.
  std::list<TextBox> texts_;
  std::list<NumberBox> numbers_;
  std::list<CheckBox> checks_;
  std::list<YesNoBox> yesNos_;
  std::vector<TextBox*> billing_;
  std::vector<NumberBox*> quoteDiscounts_;
  std::vector<NumberBox*> wholesale_;
  // This and the next four point into the lists above, and are set while the layout is built.
  TextBox* terms_ = nullptr;
  NumberBox* deferredAmount_ = nullptr;
  CheckBox* preserve_ = nullptr;
  CheckBox* fieldInstall_ = nullptr;
  NumberBox* slideLock_ = nullptr;

  TextBox number_;
  DropDown plant_;
  DropDown class_;
  Label activeLabel_{"Acct Active", TextStyle::Caption};
  CheckBox active_;
  CheckBox cash_;
  Label cashLabel_{"Cash In Advance", TextStyle::Caption};
  Label billingLabel_{"Dealer Billing Address:", TextStyle::Caption};
  DropDown routes_;
  DropDown screens_;
  Label discountsLabel_{"Discounts:", TextStyle::Caption};
  Label quotesLabel_{"Quotes (Retail):", TextStyle::Caption};
  Label wholesaleLabel_{"Work Orders (Wholesale):", TextStyle::Caption};
  Label deferredLabel_{"Deferred Screen Delivery $", TextStyle::Caption};
  CheckBox specialPrice_;
  Button save_{"[F5]  Save and Exit"};
  Button cancel_{"[F12]  Cancel and Exit"};
  Button resetCode_{"[F10]  Get Reset EDT Code"};
  Button items_{"Edit Dealer Items"};
  Button delivery_{"Delivery Charges & Exempt Addresses"};
  Button emails_{"Email Addresses"};
  Button faxes_{"Fax Numbers"};
  Button edtDiscount_{"Set EDT Discount"};
  Button modelDiscounts_{"Model Level Discounts"};
};

}  // namespace

void comsetupdealer(Session& session, SettingsTables& tables, Row& dealer, bool isNew) {
  AccountEditor editor(session, tables, dealer, isNew);
  editor.run();
  // Comes after the run, when saving or cancelling has settled whether the account was stored.
  editor.closeDown();
}

}  // namespace rvde
