#include "dealers/ui/dealer_search.h"

#include "dealers/settings_tables.h"
#include "dealers/sub_account.h"
#include "dealers/ui/account_editor.h"
#include "dealers/ui/quick_dealer_display.h"
#include "documents/ui/confirmation_template.h"
#include "invoicing/ui/invoice_template.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "pricing/discount_upkeep.h"
#include "schema/accounts.h"
#include "schema/kxdlr.h"
#include "schema/send_templates.h"
#include "session/commit.h"
#include "session/database.h"
#include "session/login.h"
#include "session/session.h"
#include "session/work_in_hand.h"

namespace rvde {
namespace {

using namespace forms;

enum class ListFilter { None, ActiveOnly, AccountsActive };

constexpr int kNumberColumn = 0;
constexpr int kCompanyColumn = 1;
constexpr int kActiveColumn = 2;

bool findsText(const Row& dealer, std::string_view text) {
  for (const TextField* field : {&kxdlr::fdealerno, &kxdlr::fcompany, &kxdlr::faddr1, &kxdlr::fcity,
                                 &kxdlr::fcontact, &kxdlr::fphone}) {
    if (containsAnyCase(dealer[*field], text)) return true;
  }
  return false;
}

class DealerSearch : public Form {
 public:
  DealerSearch(Session& session, std::string_view near, Rows::Filter offered)
      : Form(session.caption("Dealer Search")),
        session_(session),
        maintaining_(session.work().gsysedit),
        tables_(maintaining_ ? heldOrOwnTables(session) : nullptr),
        dealers_(tables_ ? tables_->kxdlr : session.table(kxdlr::table)),
        offered_(std::move(offered)) {
    setSize(maintaining_ ? 1000 : 800, maintaining_ ? 700 : 600);
    staysOnTop();
    layOut(Column{
        Hint{"Use the Search Text boxes to help locate desired dealer."},
        Element("[F3]  Begin typing in either of the following fields to start an incremental search."),
        Across{Fields{{"Dealer #", txtSearchCode_}, {"Company Name", txtSearchName_}}, Space{}},
        Element(
            "[F2]  Enter a key word or search string, then press \"Find\"  -  \"Find Next\"  -  \"Go Top\""),
        Across{txtSearchText_, find_, findNext_, cmdGoTop_, Space{}},
        grdDlr_,
        Hint{"Move to the Grid and use the Arrow Keys, [Page Up] or [Page Down] to move if needed."},
        Hint{
            "While inside the Grid and desired dealer highlighted, press [Enter] or double click to select."},
        Hint{"Press [Esc], [F12] or click on the Close Box [X], to escape."},
        Buttons{cmdCreate_, cmdDelete_, cmdShowDeleted_, cmdShowInactive_, cmdExit_},
    });
    setUpSearchBoxes();
    setUpGrid();
    setUpButtons();
    setUpKeys();
    open(near);
  }

  std::optional<Row> result() const { return retVal_; }

 private:
  /// "Data Entry Settings" holds them; without it the search opens its own.
  SettingsTables* heldOrOwnTables(Session& session) {
    if (SettingsTables* held = settingsTables(session)) return held;
    own_ = std::make_unique<SettingsTables>(session);
    return own_.get();
  }

  // Opening and listing.

  void open(std::string_view near) {
    gCurrentFilter_ = startingFilter();
    listRows();
    const std::optional<Row> start = firstFrom(kxdlr::FDEALERNO, trim(near));
    if (start) grdDlr_.setCurrentRow(*start);
    txtSearchCode_.focus();
  }

  ListFilter startingFilter() const {
    if (session_.database().gplantdatabase) return ListFilter::ActiveOnly;
    if (session_.work().gdoctype == OrderKind::WorkOrder) return ListFilter::AccountsActive;
    return ListFilter::None;
  }

  bool passesFilter(const Row& dealer) const {
    if (!maintaining_ && offered_ && !offered_(dealer)) return false;
    if (gCurrentFilter_ == ListFilter::None) return true;
    if (!dealer[kxdlr::factive]) return false;
    if (gCurrentFilter_ == ListFilter::ActiveOnly) return true;
    const std::string& account = session_.login().gaccountname;
    return trim(dealer[kxdlr::fdealerno]) == account || trim(dealer[kxdlr::fmstracct]) == account;
  }

  Rows shown(const Rows& rows) const {
    const Rows visible = deletedShown_ ? rows.includingDeleted() : rows;
    return visible.where([this](const Row& dealer) { return passesFilter(dealer); });
  }

  void listRows() {
    grdDlr_.setRows(dealers_, shown(dealers_.rows(*order_)));
    updatedeletedbutton();
  }

  /// The first listed dealer whose key is at or after `text`.
  std::optional<Row> firstFrom(const Tag& tag, std::string_view text) const {
    return shown(dealers_.rowsFrom(tag, std::string(text))).first();
  }

  // Incremental search.

  void setUpSearchBoxes() {
    txtSearchCode_.named("dealer number search").upperCase().maxLength(kxdlr::fdealerno.width).width(14);
    txtSearchName_.named("company name search").upperCase().maxLength(kxdlr::fcompany.width).width(36);
    txtSearchText_.named("search text").width(36);
    txtSearchCode_.onFocusGained([this] { useOrder(kxdlr::FDEALERNO, txtSearchName_); });
    txtSearchName_.onFocusGained([this] { useOrder(kxdlr::FCOMPANY, txtSearchCode_); });
    txtSearchCode_.onChange([this] { seek(txtSearchCode_); });
    txtSearchName_.onChange([this] { seek(txtSearchName_); });
    txtSearchCode_.onKey(
        [this](KeyStroke stroke) { return enterGrid(stroke, txtSearchCode_, kNumberColumn); });
    txtSearchName_.onKey(
        [this](KeyStroke stroke) { return enterGrid(stroke, txtSearchName_, kCompanyColumn); });
    txtSearchText_.onFocusGained([this] {
      txtSearchCode_.setText("");
      txtSearchName_.setText("");
    });
    txtSearchText_.onFocusLost([this] { findText_ = trim(txtSearchText_.text()); });
  }

  void useOrder(const Tag& tag, TextBox& other) {
    other.setText("");
    txtSearchText_.setText("");
    if (order_ == &tag) return;
    order_ = &tag;
    const std::optional<Row> current = grdDlr_.currentRow();
    listRows();
    if (current) grdDlr_.setCurrentRow(*current);
  }

  void seek(const TextBox& box) {
    const std::optional<Row> found = firstFrom(*order_, trim(box.text()));
    if (found) grdDlr_.setCurrentRow(*found);
    updatedeletedbutton();
  }

  bool enterGrid(KeyStroke stroke, TextBox& box, int column) {
    if (stroke != Key::Enter) return false;
    box.setText("");
    grdDlr_.setCurrentColumn(column);
    grdDlr_.focus();
    return true;
  }

  // The grid.

  void setUpGrid() {
    grdDlr_.named("dealers").columns({
        {.heading = "[F4] Dealer #", .field = kxdlr::fdealerno, .width = 14},
        {.heading = "Company Name", .field = kxdlr::fcompany},
        {.heading = "Active", .field = kxdlr::factive, .width = 7},
        {.heading = "Deleted",
         .value = [](const Row& dealer) { return Value(dealer.isDeleted()); },
         .width = 8,
         .kind = CellKind::Check,
         .visible = maintaining_},
    });
    grdDlr_.tooltip(
        "Select a Dealer in this grid, then Right-Click or press the Space Bar to view that Dealer's "
        "Information.\rPress \"Ctrl-C\" to view the Dealer Confirmation Template.");
    grdDlr_.onActivate([this] {
      if (grdDlr_.currentColumn() != kActiveColumn) choose();
    });
    grdDlr_.onCellChange([this] { followGrid(); });
    grdDlr_.onRightClick([this] {
      if (grdDlr_.currentColumn() != kActiveColumn) displaydealer();
    });
    grdDlr_.onKey([this](KeyStroke stroke) { return gridKey(stroke); });
  }

  bool gridKey(KeyStroke stroke) {
    if (stroke == Key::Space) return displaydealer(), true;
    if (grdDlr_.currentColumn() == kActiveColumn) return false;
    if (stroke == ctrl('C')) return editTemplate(Template::Confirmation), true;
    if (stroke == ctrl('I') && grdDlr_.currentColumn() == kCompanyColumn) {
      return editTemplate(Template::Invoice), true;
    }
    return false;
  }

  void followGrid() {
    txtSearchText_.setText("");
    if (const std::optional<Row> dealer = grdDlr_.currentRow()) {
      if (!txtSearchCode_.text().empty()) txtSearchCode_.setText(trim((*dealer)[kxdlr::fdealerno]));
      if (!txtSearchName_.text().empty()) txtSearchName_.setText((*dealer)[kxdlr::fcompany]);
    }
    updatedeletedbutton();
  }

  void displaydealer() {
    if (const std::optional<Row> dealer = grdDlr_.currentRow()) quickdealerdisplay(session_, *dealer);
  }

  void choose() {
    std::optional<Row> dealer = grdDlr_.currentRow();
    if (!dealer) return;
    retVal_ = dealer;
    if (!maintaining_) return close();
    hide();
    doSysEdit(*dealer, false);
    show();
  }

  // Find, Find Next and Go Top.

  void findFrom(const Rows& rows) {
    if (findText_.empty()) return;
    const std::optional<Row> found =
        rows.where([this](const Row& dealer) { return findsText(dealer, findText_); }).first();
    if (found) grdDlr_.setCurrentRow(*found);
    grdDlr_.refresh();
    updatedeletedbutton();
  }

  void findFirst() { findFrom(shown(dealers_.rows(*order_))); }

  void findNext() {
    const std::optional<Row> current = grdDlr_.currentRow();
    findFrom(current ? shown(dealers_.rowsAfter(*order_, *current)) : shown(dealers_.rows(*order_)));
  }

  void gotop() {
    if (grdDlr_.rowCount() > 0) grdDlr_.setIndex(0);
    grdDlr_.refresh();
    updatedeletedbutton();
  }

  // The maintenance buttons.

  void setUpButtons() {
    find_.accessKey('F').onRun([this] { findFirst(); });
    findNext_.accessKey('N').onRun([this] { findNext(); });
    cmdGoTop_.accessKey('T').onRun([this] { gotop(); });
    cmdCreate_.accessKey('C').onRun([this] { createDealer(); });
    cmdDelete_.accessKey('D').onRun([this] { deleteOrUndelete(); });
    cmdShowDeleted_.accessKey('e').onRun([this] { toggleDeleted(); });
    cmdShowInactive_.accessKey('I').onRun([this] { toggleInactive(); });
    cmdExit_.accessKey('x').onRun([this] { leave(); });
    for (Button* button : {&cmdCreate_, &cmdDelete_, &cmdShowDeleted_, &cmdShowInactive_, &cmdExit_}) {
      button->visible(maintaining_).enabled(maintaining_);
    }
  }

  void setUpKeys() {
    key(Key::F2, [this] { txtSearchText_.focus(); });
    key(Key::F3, [this] { txtSearchCode_.focus(); });
    key(Key::F4, [this] {
      grdDlr_.setCurrentColumn(kNumberColumn);
      grdDlr_.focus();
    });
    key(Key::F5, [this] { pressIfUsable(cmdCreate_); });
    key(Key::F6, [this] { pressIfUsable(cmdShowDeleted_); });
    key(Key::F7, [this] { pressIfUsable(cmdShowInactive_); });
    key(Key::F8, [this] { findFirst(); });
    key(Key::F9, [this] { findNext(); });
    key(Key::F10, [this] { gotop(); });
    key(Key::F11, [this] {
      if (!cmdDelete_.isUsable()) return;
      cmdDelete_.focus();
      deleteOrUndelete();
    });
    // Exit is hidden while choosing, and F12 still leaves with what was chosen.
    key(Key::F12, [this] { leave(); });
    key(Key::Escape, [this] {
      retVal_.reset();
      leave();
    });
    onCloseRequest([this] { leave(); });
  }

  static void pressIfUsable(Button& button) {
    if (button.isUsable()) button.press();
  }

  void toggleInactive() {
    gCurrentFilter_ = gCurrentFilter_ == ListFilter::None ? ListFilter::ActiveOnly : ListFilter::None;
    cmdShowInactive_.setCaption(gCurrentFilter_ == ListFilter::None ? "[F7]  Inactive Dealers are Shown"
                                                                    : "[F7]  Inactive Dealers are Hidden");
    // Its letter belongs to the caption it opened with.
    cmdShowInactive_.accessKey('\0');
    relist();
  }

  void toggleDeleted() {
    deletedShown_ = !deletedShown_;
    cmdShowDeleted_.setCaption(deletedShown_ ? "[F6]  Deleted Dealers are Shown"
                                             : "[F6]  Deleted Dealers are Hidden");
    cmdShowDeleted_.accessKey('\0');
    relist();
  }

  void relist() {
    const std::optional<Row> current = grdDlr_.currentRow();
    listRows();
    if (current) grdDlr_.setCurrentRow(*current);
    updatedeletedbutton();
    refresh();
  }

  void updatedeletedbutton() {
    if (!maintaining_) return;
    const std::optional<Row> dealer = grdDlr_.currentRow();
    const bool deleted = dealer && dealer->isDeleted();
    cmdDelete_.setCaption(deleted ? "[F11]  Un-Delete Dealer" : "[F11]  Delete Dealer");
    cmdDelete_.accessKey(deleted ? 'U' : 'D');
  }

  void createDealer() {
    Row dealer = appendDealer();
    doSysEdit(dealer, true);
  }

  Row appendDealer() {
    const Login& login = session_.login();
    std::optional<Row> account = dealers_.findBeginning(kxdlr::FDEALERNO, login.gaccountname);
    if (account) {
      validatesubaccountdiscounts(session_, login.gaccountname);
      account = dealers_.findBeginning(kxdlr::FDEALERNO, login.gaccountname);
    }
    Row dealer = dealers_.append();
    dealer.set(kxdlr::fdateadd, session_.clock().today());
    dealer.set(kxdlr::fdealercod, nextDealerCode());
    dealer.set(kxdlr::fwostat, true);
    dealer.set(kxdlr::factive, true);
    dealer.set(kxdlr::fallow, true);
    // Without an account record the discounts and delivery charges start at 0.00 and off, not blank.
    for (const NumberField* field : newDealerNumbers()) dealer.set(*field, 0);
    for (const LogicalField* field : newDealerSwitches()) dealer.set(*field, false);
    if (account) takeFromAccount(dealer, *account);
    return dealer;
  }

  int nextDealerCode() const {
    const std::optional<Row> highest = dealers_.rows(kxdlr::FDEALERCOD).last();
    return highest ? (*highest)[kxdlr::fdealercod] + 1 : 1;
  }

  void takeFromAccount(Row& dealer, const Row& account) const {
    dealer.set(kxdlr::fwpsubacct, comsetcustomerccode(session_, session_.login().gaccountname));
    if (!session_.database().isPlantOrSecondFirm()) {
      for (const TextField* field :
           {&kxdlr::fcompany, &kxdlr::faddr1, &kxdlr::faddr2, &kxdlr::fcity, &kxdlr::fstate, &kxdlr::fzip}) {
        dealer.copyField(*field, account);
      }
    }
    for (const NumberField* field : newDealerNumbers()) dealer.copyField(*field, account);
    for (const LogicalField* field : newDealerSwitches()) dealer.copyField(*field, account);
  }

  static std::vector<const LogicalField*> newDealerSwitches() {
    return {&kxdlr::fdelchg, &kxdlr::fdelchgreq, &kxdlr::fdelchgtax};
  }

  static std::vector<const NumberField*> newDealerNumbers() {
    using namespace kxdlr;
    return {&fqarn5dis,  &fqarn5who,  &f2000dis,  &f2000who,  &ftevkondis, &ftevkonwho, &ftevko2dis,
            &ftevko2who, &fqarn1dis,  &fqarn1who, &fqarn6dis, &fqarn6who,  &fqarn68dis, &fqarn68who,
            &ftevko4dis, &ftevko4who, &fsovradis, &fsovrawho, &fdelchgamt, &fdeltaxamt};
  }

  /// The editor works on the whole list, with deleted dealers hidden.
  void doSysEdit(Row& dealer, bool isNew) {
    const ListFilter filter = gCurrentFilter_;
    const bool deletedShown = deletedShown_;
    gCurrentFilter_ = ListFilter::None;
    deletedShown_ = false;
    hide();
    comsetupdealer(session_, *tables_, dealer, isNew);
    gCurrentFilter_ = filter;
    deletedShown_ = deletedShown;
    listRows();
    if (!dealer.isDeleted() && !(isNew && dealer.isAppended() && !dealer.isPending())) {
      grdDlr_.setCurrentRow(dealer);
    }
    grdDlr_.refresh();
    show();
  }

  // Deleting and undeleting.

  void deleteOrUndelete() {
    std::optional<Row> dealer = grdDlr_.currentRow();
    if (!dealer) return;
    const std::string number = trim((*dealer)[kxdlr::fdealerno]);
    if (beginsWith(upper(number), session_.login().gaccountname)) return refuseOwnAccount(number);
    if (dealer->isDeleted()) {
      undelete(*dealer, number);
    } else {
      remove(*dealer, number);
    }
    relist();
  }

  void refuseOwnAccount(std::string_view number) const {
    session_.prompts().tell("Sorry!", "Dealer " + upper(number) +
                                          " belongs to an Account that is used\rfor program access and "
                                          "cannot be deleted.\r\r");
  }

  bool ask(std::string text) const {
    return session_.prompts().confirm("Delete Dealer", std::move(text), Answer::No, Icon::None);
  }

  void undelete(Row& dealer, const std::string& number) {
    if (!ask("Un-Delete Dealer " + number + "?")) return;
    // Mends: the editor lets a new account take a deleted one's number, so bringing the deleted one back
    // would leave two live accounts of one number, and orders and settings would go to either of them.
    if (dealers_.find(kxdlr::FDEALERNO, dealer[kxdlr::fdealerno])) {
      session_.prompts().tell("Delete Dealer",
                              "Dealer " + number + " cannot be un-deleted: that Dealer Code is in use.");
      return;
    }
    dealer.recall();
    for (Row& settings :
         tables_->rvdeini.rowsWith(rvdeini::FDEALERNO, dealer[kxdlr::fdealerno]).includingDeleted()) {
      if (settings.isDeleted()) {
        settings.recall();
        break;
      }
    }
  }

  void remove(Row& dealer, const std::string& number) {
    if (!ask("Delete Dealer " + number + "?")) return;
    const std::string key = dealer[kxdlr::fdealerno];
    dealer.remove();
    if (std::optional<Row> settings = tables_->rvdeini.find(rvdeini::FDEALERNO, key)) settings->remove();
    if (!tables_->contemp) return;
    if (std::optional<Row> sending = tables_->contemp->find(contemp::FDEALERNO, key)) sending->remove();
  }

  // Send templates, a plant's SUPER only.

  enum class Template { Confirmation, Invoice };

  void editTemplate(Template kind) {
    if (!session_.database().gplantdatabase || session_.login().gauthority != "SUPER") return;
    const std::optional<Row> dealer = grdDlr_.currentRow();
    if (!dealer) return;
    const TableDefinition& definition = kind == Template::Confirmation ? contemp::table : invtemp::table;
    std::optional<Table> own;
    std::optional<Table>* held = nullptr;
    if (tables_) held = kind == Template::Confirmation ? &tables_->contemp : &tables_->invtemp;
    Table& templates = held && *held ? **held : own.emplace(session_.open(definition));
    std::optional<Row> row = templates.find(contemp::FDEALERNO, (*dealer)[kxdlr::fdealerno]);
    if (!row) {
      row = templates.append();
      row->set(contemp::fdealerno, (*dealer)[kxdlr::fdealerno]);
      row->set(contemp::fconaction, 4);
    }
    if (kind == Template::Confirmation) {
      dealerconfirmationtemplate(session_, templates, *row, TemplateTable::Contemp);
    } else {
      dealerinvoicetemplate(session_, templates, *row);
    }
    grdDlr_.focus();
  }

  // Closing.

  void leave() {
    if (maintaining_ && !commitAll()) return;
    order_ = &kxdlr::FDEALERNO;
    close();
  }

  // Mends: closing quietly on a failed commit would lose the pending deletion and undeletion marks while the
  // search looked closed and done; a commit that fails asks again, and one that the user gives up on keeps
  // the search open with its changes pending.
  bool commitAll() {
    deletedShown_ = false;
    if (!postbuffereddata(session_, tables_->rvdeini)) return false;
    if (!postbuffereddata(session_, tables_->kxdlr)) return false;
    return !tables_->contemp || postbuffereddata(session_, *tables_->contemp);
  }

  Session& session_;
  const bool maintaining_;
  std::unique_ptr<SettingsTables> own_;
  SettingsTables* tables_;
  Table& dealers_;
  Rows::Filter offered_;
  ListFilter gCurrentFilter_ = ListFilter::None;
  bool deletedShown_ = false;
  const Tag* order_ = &kxdlr::FDEALERNO;
  std::string findText_;
  std::optional<Row> retVal_;

  TextBox txtSearchCode_;
  TextBox txtSearchName_;
  TextBox txtSearchText_;
  DataGrid grdDlr_;
  Button find_{"[F8]  Find"};
  Button findNext_{"[F9]  Find Next"};
  // The caption keeps its brace: the button is known and found by this very text.
  Button cmdGoTop_{"[F10}  Go Top"};
  Button cmdCreate_{"[F5]  Create a New Dealer"};
  Button cmdDelete_{"[F11]  Delete Dealer"};
  Button cmdShowDeleted_{"[F6]  Deleted Dealers are Hidden"};
  Button cmdShowInactive_{"[F7]  Inactive Dealers are Hidden"};
  Button cmdExit_{"[F12]  Exit"};
};

}  // namespace

std::optional<Row> combrowdlr2(Session& session, std::string_view near, const Rows::Filter& offered) {
  DealerSearch search(session, near, offered);
  search.run();
  return search.result();
}

}  // namespace rvde
