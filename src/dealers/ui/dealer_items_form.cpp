#include "dealers/ui/dealer_items_form.h"

#include "dealers/ui/item_import_form.h"
#include "platform/base/format.h"
#include "platform/forms/forms.h"
#include "schema/dealer_lists.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/session.h"
#include "widgets/small_dialogs.h"

namespace rvde {
namespace {

using namespace forms;
namespace item = dealeritems;

constexpr std::string_view kImportHelp =
    "The import file is a plain text file with any name and the extension \".csv\". A spreadsheet program "
    "makes one when you save as comma-delimited CSV.\r\r"
    "Every line holds four parts, separated by commas, in this order:\r\r"
    "1. Category: the part number that you use on the accessory line, for example \"LABOR\".\r"
    "2. Code: a code of your own, different for each line.\r"
    "3. Description.\r"
    "4. Amount: what is posted to the order line. Use digits and at most one period, and no commas, for "
    "example 1275.35.\r\r"
    "The file has no line of column names. Letters may be in either case: the category and the code are "
    "taken in capitals, and the description as it is written.\r\r"
    "Two sample lines:\r\r"
    "LABOR,L100,Install one retrofit window,185.00\r"
    "LABOR,L200,Install one patio door,420.00\r";

void dealeritemsimportfilehelp(const Session& session) {
  comshowformulahelp(session, kImportHelp, "Help on the Dealer Items Import File");
}

bool isOfAccount(const Session& session, const Row& row) {
  return trim(row[item::facctname]) == session.login().gaccountname;
}

/// With an accessory it only offers the items; without one it maintains them.
class DealerItemsForm : public Form {
 public:
  DealerItemsForm(Session& session, std::optional<Row> accessory)
      : Form(session.caption("Edit Dealer Items for Quotes ")),
        session_(session),
        items_(session.open(item::table)),
        accessory_(std::move(accessory)) {
    if (accessory_) setCaption(caption() + " - " + trim((*accessory_)[fwkorderno]));
    setSize(900, 600);
    staysOnTop();
    layOut(Column{
        Fields{{"Search for Code:", Across{search_, Space{}}}},
        grid_,
        entries_,
        Buttons{add_, delete_, import_, exit_},
    });
    setUpList();
    setUpEntries();
    add_.enabled(!accessory_).onRun([this] { add(); });
    delete_.enabled(!accessory_).onRun([this] { remove(); });
    import_.visible(!accessory_).onRun([this] { import(); });
    exit_.cancels().onRun([this] { leave(); });
    list();
    grid_.focus();
  }

  void startAt(RowNumber number) { grid_.setCurrentRow(items_.row(number)); }

 private:
  void setUpList() {
    search_.named("search").upperCase().width(24).maxLength(item::fcode.width).onFocusLost([this] {
      search();
    });
    grid_.columns({{.heading = "Item Type", .field = item::fcategory, .width = 16},
                   {.heading = "Code", .field = item::fcode, .width = 16},
                   {.heading = "Description", .field = item::fdesc, .width = 46},
                   {.heading = "Amount", .field = item::fprice, .width = 12}});
    grid_.onChange([this] { showItem(); }).onActivate([this] { pick(); });
  }

  void setUpEntries() {
    entries_.visible(!accessory_)
        .layOut(Across{Captioned{"Item Type", type_}, Captioned{"Code", code_},
                       Grow{Captioned{"Description", description_}}, Captioned{"Amount", amount_}});
    writeOnLeaving(type_.upperCase().width(16), item::fcategory);
    writeOnLeaving(code_.upperCase().width(16), item::fcode);
    writeOnLeaving(description_.width(44), item::fdesc);
    amount_.bind([this] { return grid_.currentRow(); }, item::fprice).onEntered([this] { grid_.refresh(); });
  }

  void writeOnLeaving(TextBox& box, const TextField& field) {
    box.maxLength(field.width).onFocusLost([this, &box, &field] {
      box.setText(upper(trim(box.text())));
      if (std::optional<Row> row = grid_.currentRow()) row->set(field, box.text());
      grid_.refresh();
    });
  }

  Rows shown(const Rows& rows) const {
    return accessory_ ? rows : rows.where([this](const Row& row) { return isOfAccount(session_, row); });
  }

  void list() {
    grid_.setRows(items_, shown(items_.rows(order_)));
    showItem();
  }

  void showItem() {
    const Row row = grid_.currentRow().value_or(Row(items_.layout()));
    entries_.enabled(grid_.rowCount() > 0).refresh();
    type_.setText(row[item::fcategory]);
    code_.setText(row[item::fcode]);
    description_.setText(row[item::fdesc]);
  }

  void pick() {
    const std::optional<Row> row = grid_.currentRow();
    if (!accessory_ || !row) return;
    accessory_->set(famount, 0);
    accessory_->set(fdescript, trim((*row)[item::fcode]) + " " + trim((*row)[item::fdesc]));
    accessory_->set(fnetaddon, (*row)[item::fprice]);
    accept();
  }

  void search() {
    const std::string code = trim(search_.text());
    // An empty box finds the first code, and the list is put in type order all the same.
    const std::optional<Row> found = shown(items_.rowsBeginning(item::FCODE, code)).first();
    std::optional<Row> current = found;
    if (!found) {
      session_.prompts().tell("", "Cannot find Code" + code, Icon::None);
      // The first row of the list as it stands before it is put in type order.
      current = shown(items_.rows(order_)).first();
    }
    order_ = item::CATCODE;
    list();
    if (!current || !grid_.setCurrentRow(*current)) grid_.setIndex(0);
    showItem();
    if (!found) return;
    grid_.setCurrentColumn(1);
    grid_.focus();
  }

  void add() {
    Row row(items_.layout());
    row.set(item::facctname, session_.login().gaccountname);
    const Row added = items_.append(row);
    list();
    grid_.setCurrentRow(added);
    showItem();
    type_.focus();
  }

  void remove() {
    std::optional<Row> row = grid_.currentRow();
    if (!row) return;
    const std::string question =
        fmt::format("Delete Item Type {} Code {} ?\r\r{}", trim((*row)[item::fcategory]),
                    trim((*row)[item::fcode]), trim((*row)[item::fdesc]));
    if (!session_.prompts().confirm("Delete Dealer Item", question)) return;
    const int index = grid_.index();
    row->remove();
    list();
    grid_.setIndex(std::min(index, grid_.rowCount() - 1));
    showItem();
    grid_.focus();
  }

  void import() {
    importdealeritems(session_, [this] { dealeritemsimportfilehelp(session_); });
    // Settles: the import's own rule governs the list after it: the items come back in the order of type and
    // code, still limited to the account's own, so another account's items neither show here nor fall to the
    // clean-up of empty rows on Exit.
    order_ = item::CATCODE;
    grid_.setRows({});
    list();
  }

  void leave() {
    // Mends: the list that offers items to an accessory is there only to be read, and it shows every
    // account's items; removing its empty rows on Exit would take away a row that another account's user has
    // just added and is still filling in, since an added row stays empty until its fields are left.
    if (!accessory_) {
      if (!acceptEntry()) return;
      for (Row& row : shown(items_.rows())) {
        if (isBlank(row[item::fcode] + row[item::fdesc]) && row[item::fprice] == 0) row.remove();
      }
    }
    close();
  }

  Session& session_;
  Table items_;
  std::optional<Row> accessory_;
  Tag order_ = item::FCODE;
  TextBox search_;
  DataGrid grid_;
  Panel entries_;
  TextBox type_;
  TextBox code_;
  TextBox description_;
  NumberBox amount_;
  Button add_{"Add New Item"};
  Button delete_{"Delete Existing Item"};
  Button import_{"Import Items"};
  Button exit_{"Exit"};
};

}  // namespace

void editdealeritems(Session& session) {
  DealerItemsForm(session, std::nullopt).run();
}

DealerItemOffer pickDealerItem(Session& session, Row accessory) {
  const std::string type = trim(accessory[fpartno]);
  // Settles: the dealer items' own rule for offering them governs: an accessory is offered the logged-in
  // account's own items, a type serving the part number it begins with. The tag joins account and type with
  // nothing between, so its key alone would also offer account DEMO2's items of type LAB to DEMO's part 2LAB.
  const auto serves = [&](const Row& row) {
    return isOfAccount(session, row) && beginsWithAnyCase(trim(row[item::fcategory]), type);
  };
  const Table items = session.open(item::table);
  const std::string key = upper(session.login().gaccountname + type);
  const std::optional<Row> first = items.rowsBeginning(item::ACCTCAT, key).where(serves).first();
  if (!first) return DealerItemOffer::NoItems;
  DealerItemsForm form(session, std::move(accessory));
  form.startAt(first->number());
  return form.run() ? DealerItemOffer::Picked : DealerItemOffer::Closed;
}

}  // namespace rvde
