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
    layOut(Column{
        Hint{"Use the Search Text boxes to help locate desired dealer."},
        Element("[F3]  Begin typing in either of the following fields to start an incremental search."),
        Fields{{"Dealer #", code_}, {"Company Name", name_}},
        Element(
            "[F2]  Enter a key word or search string, then press \"Find\"  -  \"Find Next\"  -  \"Go Top\""),
        Across{searchText_, find_, findNext_, goTop_, Space{}},
        grid_,
        Hint{"Move to the Grid and use the Arrow Keys, [Page Up] or [Page Down] to move if needed."},
        Hint{
            "While inside the Grid and desired dealer highlighted, press [Enter] or double click to select."},
        Hint{"Press [Esc], [F12] or click on the Close Box [X], to escape."},
        Buttons{create_, delete_, showDeleted_, showInactive_, exit_},
    });
    setUpSearchBoxes();
    setUpGrid();
    setUpButtons();
    setUpKeys();
    open(near);
  }

  std::optional<Row> result() const { return result_; }

 private:
  /// "Data Entry Settings" holds them; without it the search opens its own.
  SettingsTables* heldOrOwnTables(Session& session) {
    if (SettingsTables* held = settingsTables(session)) return held;
    own_ = std::make_unique<SettingsTables>(session);
    return own_.get();
  }

  // Opening and listing.

  void open(std::string_view near) {
    filter_ = startingFilter();
    listRows();
    const std::optional<Row> start = firstFrom(kxdlr::FDEALERNO, trim(near));
    if (start) grid_.setCurrentRow(*start);
    code_.focus();
  }

  ListFilter startingFilter() const {
    if (session_.database().gplantdatabase) return ListFilter::ActiveOnly;
    if (session_.work().gdoctype == OrderKind::WorkOrder) return ListFilter::AccountsActive;
    return ListFilter::None;
  }

  bool passesFilter(const Row& dealer) const {
    if (!maintaining_ && offered_ && !offered_(dealer)) return false;
    if (filter_ == ListFilter::None) return true;
    if (!dealer[kxdlr::factive]) return false;
    if (filter_ == ListFilter::ActiveOnly) return true;
    const std::string& account = session_.login().gaccountname;
    return trim(dealer[kxdlr::fdealerno]) == account || trim(dealer[kxdlr::fmstracct]) == account;
  }

  Rows shown(const Rows& rows) const {
    const Rows visible = deletedShown_ ? rows.includingDeleted() : rows;
    return visible.where([this](const Row& dealer) { return passesFilter(dealer); });
  }

  void listRows() {
    grid_.setRows(dealers_, shown(dealers_.rows(*order_)));
    updateDeleteButton();
  }

  /// The first listed dealer whose key is at or after `text`.
  std::optional<Row> firstFrom(const Tag& tag, std::string_view text) const {
    return shown(dealers_.rowsFrom(tag, std::string(text))).first();
  }

  // Incremental search.

  void setUpSearchBoxes() {
    code_.named("dealer number search").upperCase().maxLength(kxdlr::fdealerno.width).width(14);
    name_.named("company name search").upperCase().maxLength(kxdlr::fcompany.width).width(36);
    searchText_.named("search text").width(36);
    code_.onFocusGained([this] { useOrder(kxdlr::FDEALERNO, name_); });
    name_.onFocusGained([this] { useOrder(kxdlr::FCOMPANY, code_); });
    code_.onChange([this] { seek(code_); });
    name_.onChange([this] { seek(name_); });
    code_.onKey([this](KeyStroke stroke) { return enterGrid(stroke, code_, kNumberColumn); });
    name_.onKey([this](KeyStroke stroke) { return enterGrid(stroke, name_, kCompanyColumn); });
    searchText_.onFocusGained([this] {
      code_.setText("");
      name_.setText("");
    });
    searchText_.onFocusLost([this] { findText_ = trim(searchText_.text()); });
  }

  void useOrder(const Tag& tag, TextBox& other) {
    other.setText("");
    searchText_.setText("");
    if (order_ == &tag) return;
    order_ = &tag;
    const std::optional<Row> current = grid_.currentRow();
    listRows();
    if (current) grid_.setCurrentRow(*current);
  }

  void seek(const TextBox& box) {
    const std::optional<Row> found = firstFrom(*order_, trim(box.text()));
    if (found) grid_.setCurrentRow(*found);
    updateDeleteButton();
  }

  bool enterGrid(KeyStroke stroke, TextBox& box, int column) {
    if (stroke != Key::Enter) return false;
    box.setText("");
    grid_.setCurrentColumn(column);
    grid_.focus();
    return true;
  }

  // The grid.

  void setUpGrid() {
    grid_.named("dealers").columns({
        {.heading = "[F4] Dealer #", .field = kxdlr::fdealerno, .width = 14},
        {.heading = "Company Name", .field = kxdlr::fcompany},
        {.heading = "Active", .field = kxdlr::factive, .width = 7},
        {.heading = "Deleted",
         .value = [](const Row& dealer) { return Value(dealer.isDeleted()); },
         .width = 8,
         .kind = CellKind::Check,
         .visible = maintaining_},
    });
    grid_.tooltip(
        "Select a Dealer in this grid, then Right-Click or press the Space Bar to view that Dealer's "
        "Information.\rPress \"Ctrl-C\" to view the Dealer Confirmation Template.");
    grid_.onActivate([this] {
      if (grid_.currentColumn() != kActiveColumn) choose();
    });
    grid_.onCellChange([this] { followGrid(); });
    grid_.onRightClick([this] {
      if (grid_.currentColumn() != kActiveColumn) display();
    });
    grid_.onKey([this](KeyStroke stroke) { return gridKey(stroke); });
  }

  bool gridKey(KeyStroke stroke) {
    if (stroke == Key::Space) return display(), true;
    if (grid_.currentColumn() == kActiveColumn) return false;
    if (stroke == ctrl('C')) return editTemplate(Template::Confirmation), true;
    if (stroke == ctrl('I') && grid_.currentColumn() == kCompanyColumn) {
      return editTemplate(Template::Invoice), true;
    }
    return false;
  }

  void followGrid() {
    searchText_.setText("");
    if (const std::optional<Row> dealer = grid_.currentRow()) {
      if (!code_.text().empty()) code_.setText(trim((*dealer)[kxdlr::fdealerno]));
      if (!name_.text().empty()) name_.setText((*dealer)[kxdlr::fcompany]);
    }
    updateDeleteButton();
  }

  void display() {
    if (const std::optional<Row> dealer = grid_.currentRow()) quickdealerdisplay(session_, *dealer);
  }

  void choose() {
    std::optional<Row> dealer = grid_.currentRow();
    if (!dealer) return;
    result_ = dealer;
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
    if (found) grid_.setCurrentRow(*found);
    grid_.refresh();
    updateDeleteButton();
  }

  void findFirst() { findFrom(shown(dealers_.rows(*order_))); }

  void findNext() {
    const std::optional<Row> current = grid_.currentRow();
    findFrom(current ? shown(dealers_.rowsAfter(*order_, *current)) : shown(dealers_.rows(*order_)));
  }

  void goTop() {
    if (grid_.rowCount() > 0) grid_.setIndex(0);
    grid_.refresh();
    updateDeleteButton();
  }

  // The maintenance buttons.

  void setUpButtons() {
    find_.accessKey('F').onRun([this] { findFirst(); });
    findNext_.accessKey('N').onRun([this] { findNext(); });
    goTop_.accessKey('T').onRun([this] { goTop(); });
    create_.accessKey('C').onRun([this] { createDealer(); });
    delete_.accessKey('D').onRun([this] { deleteOrUndelete(); });
    showDeleted_.accessKey('e').onRun([this] { toggleDeleted(); });
    showInactive_.accessKey('I').onRun([this] { toggleInactive(); });
    exit_.accessKey('x').onRun([this] { leave(); });
    for (Button* button : {&create_, &delete_, &showDeleted_, &showInactive_, &exit_}) {
      button->visible(maintaining_).enabled(maintaining_);
    }
  }

  void setUpKeys() {
    key(Key::F2, [this] { searchText_.focus(); });
    key(Key::F3, [this] { code_.focus(); });
    key(Key::F4, [this] {
      grid_.setCurrentColumn(kNumberColumn);
      grid_.focus();
    });
    key(Key::F5, [this] { pressIfUsable(create_); });
    key(Key::F6, [this] { pressIfUsable(showDeleted_); });
    key(Key::F7, [this] { pressIfUsable(showInactive_); });
    key(Key::F8, [this] { findFirst(); });
    key(Key::F9, [this] { findNext(); });
    key(Key::F10, [this] { goTop(); });
    key(Key::F11, [this] {
      if (!delete_.isUsable()) return;
      delete_.focus();
      deleteOrUndelete();
    });
    // Exit is hidden while choosing, and F12 still leaves with what was chosen.
    key(Key::F12, [this] { leave(); });
    key(Key::Escape, [this] {
      result_.reset();
      leave();
    });
    onCloseRequest([this] { leave(); });
  }

  static void pressIfUsable(Button& button) {
    if (button.isUsable()) button.press();
  }

  void toggleInactive() {
    filter_ = filter_ == ListFilter::None ? ListFilter::ActiveOnly : ListFilter::None;
    showInactive_.setCaption(filter_ == ListFilter::None ? "[F7]  Inactive Dealers are Shown"
                                                         : "[F7]  Inactive Dealers are Hidden");
    relist();
  }

  void toggleDeleted() {
    deletedShown_ = !deletedShown_;
    showDeleted_.setCaption(deletedShown_ ? "[F6]  Deleted Dealers are Shown"
                                          : "[F6]  Deleted Dealers are Hidden");
    relist();
  }

  void relist() {
    const std::optional<Row> current = grid_.currentRow();
    listRows();
    if (current) grid_.setCurrentRow(*current);
    updateDeleteButton();
    refresh();
  }

  void updateDeleteButton() {
    if (!maintaining_) return;
    const std::optional<Row> dealer = grid_.currentRow();
    delete_.setCaption(dealer && dealer->isDeleted() ? "[F11]  Un-Delete Dealer" : "[F11]  Delete Dealer");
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
    for (const LogicalField* field : {&kxdlr::fdelchg, &kxdlr::fdelchgreq, &kxdlr::fdelchgtax}) {
      dealer.copyField(*field, account);
    }
  }

  static std::vector<const NumberField*> newDealerNumbers() {
    using namespace kxdlr;
    return {&fqarn5dis,  &fqarn5who,  &f2000dis,  &f2000who,  &ftevkondis, &ftevkonwho, &ftevko2dis,
            &ftevko2who, &fqarn1dis,  &fqarn1who, &fqarn6dis, &fqarn6who,  &fqarn68dis, &fqarn68who,
            &ftevko4dis, &ftevko4who, &fsovradis, &fsovrawho, &fdelchgamt, &fdeltaxamt};
  }

  /// The editor works on the whole list, with deleted dealers hidden.
  void doSysEdit(Row& dealer, bool isNew) {
    const ListFilter filter = filter_;
    const bool deletedShown = deletedShown_;
    filter_ = ListFilter::None;
    deletedShown_ = false;
    hide();
    comsetupdealer(session_, *tables_, dealer, isNew);
    filter_ = filter;
    deletedShown_ = deletedShown;
    listRows();
    if (!dealer.isDeleted() && !(isNew && dealer.isAppended() && !dealer.isPending())) {
      grid_.setCurrentRow(dealer);
    }
    grid_.refresh();
    show();
  }

  // Deleting and undeleting.

  void deleteOrUndelete() {
    std::optional<Row> dealer = grid_.currentRow();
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
    return session_.prompts().confirm("Delete Dealer", std::move(text), Answer::No);
  }

  void undelete(Row& dealer, const std::string& number) {
    if (!ask("Un-Delete Dealer " + number + "?")) return;
    // A live row may have taken the number since, and two rows must never share it.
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
    const std::optional<Row> dealer = grid_.currentRow();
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
      dealerconfirmationtemplate(session_, templates, *row);
    } else {
      dealerinvoicetemplate(session_, templates, *row);
    }
    grid_.focus();
  }

  // Closing.

  void leave() {
    if (maintaining_ && !commitAll()) return;
    order_ = &kxdlr::FDEALERNO;
    close();
  }

  /// A commit that the user gives up on keeps the search open, with its changes pending.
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
  ListFilter filter_ = ListFilter::None;
  bool deletedShown_ = false;
  const Tag* order_ = &kxdlr::FDEALERNO;
  std::string findText_;
  std::optional<Row> result_;

  TextBox code_;
  TextBox name_;
  TextBox searchText_;
  DataGrid grid_;
  Button find_{"[F8]  Find"};
  Button findNext_{"[F9]  Find Next"};
  Button goTop_{"[F10}  Go Top"};
  Button create_{"[F5]  Create a New Dealer"};
  Button delete_{"[F11]  Delete Dealer"};
  Button showDeleted_{"[F6]  Deleted Dealers are Hidden"};
  Button showInactive_{"[F7]  Inactive Dealers are Hidden"};
  Button exit_{"[F12]  Exit"};
};

}  // namespace

std::optional<Row> combrowdlr2(Session& session, std::string_view near, const Rows::Filter& offered) {
  DealerSearch search(session, near, offered);
  search.run();
  return search.result();
}

}  // namespace rvde
