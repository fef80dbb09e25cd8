/*
 * Edits the parts in a wide grid, where a changed part number can also rename the part in the
 * bills of material. Parts and bills are both buffered, so edits and renames wait together until
 * saveAll commits them in one transaction or cancelAll reverts them. Entering a part-number cell
 * records its old number, validation compares the typed one with it, and the bills are changed at
 * that point. An edit also raises a flag, and leaving the cell then stamps the row with the time
 * and workstation.
 */
#include "costing/ui/parts_master_form.h"

#include <algorithm>
#include <set>

#include "costing/part_numbers.h"
#include "costing/ui/cycle_count_codes_form.h"
#include "platform/base/clock.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/tables/transaction.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "session/session.h"
#include "session/workstation_identity.h"

namespace rvde {
namespace {

using namespace forms;

// Ties a grid column, counted from 0 in the order of columns(), to the index that sorts it and the
// label shown for it. Moving a column means changing these numbers too.
struct SortChoice {
  int column;
  const Tag* tag;
  std::string_view label;
};

// Misspelt labels are kept: the plant's people know them so.
const SortChoice kSorts[] = {
    {0, &kxitm::FPARTNO, "Records Sorted by:  Manufacturers Part Number"},
    {1, &kxitm::FALTCODE, "Records Sorted by:  VADI Part Number"},
    {2, &kxitm::FDESC, "Records Sorted by:  Part Description"},
    {3, &kxitm::FPRIVENDOR, "Records Sorted by:  Primary Vendor Name"},
    {23, &kxitm::FLOCATION, "Records Sorted by:  Part Storage Location"},
    {18, &kxitm::FCATEGORY, "Records Sorted by:  Part Primary Category"},
    {24, &kxitm::FNONSTOCK, "Records Sorted by:  Part Stock or Non-Stock Status"},
    {25, &kxitm::FCCDAY, "Records Sorted by:  Part Cycle Count Day of Week"},
};

// The texts of the column the parts are sorted by.
constexpr Colour kSortedText{0, 0, 255};

// The place of "Sub Category" in columns(), counted from 0: the part number is 0, "Category" is 18
// and this is 19. A column put in before it shifts this number, kCycleCountColumn and the sort
// choices.
constexpr int kSubCategoryColumn = 19;
// A bill of material names its part in its first 15 columns, so neither part number may be longer.
constexpr int kLongestPartNumber = 15;
constexpr int kCycleCountColumn = 25;

constexpr std::string_view kBillsQuestion =
    "Do you want to accept this change and update any related entries in the \"Bill of Materials\" database?";

class PartsMaster : public Form {
 public:
  // The codes are opened without buffering and take no part in save or cancel: cancelling the form
  // does not revert changes made to them in the codes form.
  explicit PartsMaster(const Session& session)
      : Form(session.caption("Parts Master")),
        session_(session),
        parts_(session.open(kxitm::table, {.buffered = true})),
        bills_(session.open(kxbom::table, {.buffered = true})),
        codes_(session.open(rvcyclecount::table)) {
    setSize(1380, 800);
    layOut(Column{
        Across{sortLabel_, Space{}, Fields{{"Last Update", stamped_}, {"By", stampedBy_}}},
        grid_,
        Buttons{save_, cancel_},
    });
    for (TextBox* box : {&stamped_, &stampedBy_}) box->readOnly().tabStop(false).width(24);
    // The part numbers stay in view while the other columns scroll.
    grid_.named("parts").columns(stampedOnLeaving(columns())).frozenColumns(2).marksSortedByLettering();
    grid_.onHeadingClick([this](int column) { sortBy(column); });
    grid_.onCellChange([this] { showStamp(); });
    save_.key(Key::F2).accessKey('S').primary().onRun([this] { saveAll(); });
    cancel_.key(Key::F12).accessKey('C').cancels().onRun([this] { cancelAll(); });
    // Must come after the columns are set, since it colours one of them; it is also what first
    // gives the grid its rows.
    sortBy(0);
  }

 private:
  std::vector<DataColumn> columns() {
    using namespace kxitm;
    // One list for all the unit columns, gathered from five fields, so a unit used in one of them
    // is offered in the others.
    const TextRows units = distinct({forderui, fissueunit, fusageai, funitname, flistui});
    const auto edited = [this](Row&) { rowEdited_ = true; };
    // A number that is 0 shows as nothing.
    const auto number = [&](std::string heading, const NumberField& field) {
      // The field is captured by value, because the column keeps this function after the call that
      // made it has ended.
      return DataColumn{
          .heading = std::move(heading),
          .field = field,
          .value =
              [field](const Row& row) { return row[field] == 0 ? Value(std::string()) : Value(row[field]); },
          .align = Align::Right,
          .editable = true,
          .onEdited = edited};
    };
    const auto list = [&](std::string heading, const TextField& field, TextRows choices, int width = 10) {
      return DataColumn{.heading = std::move(heading),
                        .field = field,
                        .width = width,
                        .kind = CellKind::List,
                        .editable = true,
                        .choices = std::move(choices),
                        .onEdited = edited};
    };
    // A combo takes a value that is not among its choices too.
    const auto combo = [&](std::string heading, const TextField& field, TextRows choices, int width = 10) {
      // Built as a list and then changed in kind, so both share the handler that marks the row as
      // edited.
      DataColumn column = list(std::move(heading), field, std::move(choices), width);
      column.kind = CellKind::Combo;
      return column;
    };
    return {
        {.heading = "   Manufacturers     Part #   ",
         .field = fpartno,
         .width = 16,
         .editable = true,
         .upperCase = true,
         .validate = [this](Row& row, const Value& value) { return acceptPartNumber(row, value.text()); },
         .store = [](Row& row, const Value& value) { row.set(fpartno, partNumberOf(value.text())); },
         .onEdited = edited,
         .onEnter = [this](Row& row) { previousPart_ = upper(trim(row[fpartno])); }},
        {.heading = "Quellmont Window Part #",
         .field = faltcode,
         .width = 16,
         .editable = true,
         .upperCase = true,
         .validate = [this](Row& row, const Value& value) { return acceptOwnNumber(row, value.text()); },
         .store = [](Row& row, const Value& value) { row.set(faltcode, ownNumberOf(value.text())); },
         .onEdited = edited,
         .onEnter = [this](Row& row) { previousOwn_ = upper(trim(row[faltcode])); }},
        {.heading = "Description",
         .field = fdesc,
         .width = 36,
         .editable = true,
         .store = [](Row& row, const Value& value) { row.set(fdesc, trim(value.text())); },
         .onEdited = edited},
        list("Vendor", fprivendor, distinct({fprivendor}), 16),
        list("Order U/I", forderui, units),
        number("Quantity Per Order", forderqt),
        number("Pull From Inventory", fordersz),
        combo("Pull From Inventory U/I", fissueunit, units),
        list("Usage U/M", fusageai, units),
        number("Usage Per Inventory Piece", fpicktouse),
        number("Usage Per Order U/I", fusetoord),
        number("Cost per Order U/I", fcost),
        number("Base Cost", funitcost),
        number("Base Cost Qty", funitper),
        list("Base Cost U/M", funitname, units),
        number("Minimum Quantitly", fminimum),
        number("Maximum Quantitly", fmaximum),
        number("Target Quantitly", ftargetqty),
        withSubCategories(list("Category", fcategory, distinct({fcategory}))),
        list("Sub Category", fsubcat, distinct({fsubcat})),
        number("Selling Markup", flistpct),
        number("Selling Price", fprice),
        list("Selling U/M", flistui, units),
        {.heading = "Location",
         .field = flocation,
         .editable = true,
         .store = [](Row& row, const Value& value) { row.set(flocation, trim(value.text())); },
         .onEdited = edited},
        {.heading = "Non Stock", .field = fnonstock, .editable = true, .onEdited = edited},
        withCodesForm(combo("Cycle Count Day", fccday, cycleCodes(), 16)),
    };
  }

  /// A row edited is stamped as the grid moves on to another cell, and a key typed into a cell counts as an
  /// edit whether or not what it makes is stored.
  std::vector<DataColumn> stampedOnLeaving(std::vector<DataColumn> columns) {
    // Wraps each column's own typing and leaving handlers instead of replacing them. The old
    // handler is moved into the new one before the assignment takes place, and may be empty, so it
    // is tested before it is called.
    for (DataColumn& column : columns) {
      column.onTyping = [this, typing = std::move(column.onTyping)](Row& row) {
        rowEdited_ = true;
        if (typing) typing(row);
      };
      column.onLeave = [this, leaving = std::move(column.onLeave)](Row& row) {
        // The column's own handler goes first, so that an edit it makes still gets into this
        // stamp.
        if (leaving) leaving(row);
        if (rowEdited_) stamp(row);
      };
    }
    return columns;
  }

  /// A cycle-count day keeps the description of the code chosen, which it shows first. A double click on it
  /// opens the codes, and the list then offers them as they are.
  DataColumn withCodesForm(DataColumn day) {
    // The description is stored because cycleCodes puts it first in each choice and the code
    // second; swapping them there would change what the parts hold.
    day.storesFirstChoiceColumn = true;
    day.onDoubleClick = [this](Row&) { editCodes(); };
    return day;
  }

  /// A category's choice offers that category's sub-categories.
  DataColumn withSubCategories(DataColumn category) {
    // This replaces the handler that list() gave the column, so it has to mark the row as edited
    // itself; without that, a category picked from the list might go unstamped.
    category.onEdited = [this](Row& row) {
      rowEdited_ = true;
      grid_.column(kSubCategoryColumn).choices = subCategoriesOf(trim(row[kxitm::fcategory]));
    };
    // Entering the cell sets the choices as well, as another row may have another category
    // although nothing was edited.
    category.onEnter = [this](Row& row) {
      grid_.column(kSubCategoryColumn).choices = subCategoriesOf(trim(row[kxitm::fcategory]));
    };
    return category;
  }

  // Goes through all the parts and keeps the non-blank sub-categories found under this category,
  // sorted and without repeats. The category must be passed trimmed, as it is compared with a
  // trimmed value; an empty one finds the sub-categories of parts that have no category.
  TextRows subCategoriesOf(const std::string& category) const {
    std::set<std::string> values;
    for (const Row& part : parts_.rows()) {
      const std::string value = trim(part[kxitm::fsubcat]);
      if (!value.empty() && trim(part[kxitm::fcategory]) == category) values.insert(value);
    }
    TextRows rows;
    for (const std::string& value : values) rows.push_back({value});
    return rows;
  }

  static std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (const char each : text) {
      if (each != ' ') kept += each;
    }
    return kept;
  }

  /// What a manufacturer's part-number cell takes of what is typed.
  static std::string partNumberOf(std::string_view typed) {
    // Trimmed before it is cut, so leading blanks do not use up the 15 characters. Blanks inside
    // stay: " ab 12 " becomes "AB 12".
    return left(upper(trim(typed)), kLongestPartNumber);
  }

  /// What the plant's own part-number cell takes of what is typed.
  static std::string ownNumberOf(std::string_view typed) {
    // Blanks inside go too, and before the cut: " ab 12 " becomes "AB12". Validation and storing
    // both call this, so the number checked is the number stored.
    return left(withoutBlanks(upper(typed)), kLongestPartNumber);
  }

  /// The values the parts already have, for the lists.
  TextRows distinct(std::initializer_list<TextField> fields) const {
    // The set drops repeats, within one field and across several, and puts the values in order.
    std::set<std::string> values;
    for (const Row& part : parts_.rows()) {
      for (const TextField& field : fields) {
        const std::string value = trim(part[field]);
        if (!value.empty()) values.insert(value);
      }
    }
    TextRows rows;
    for (const std::string& value : values) rows.push_back({value});
    return rows;
  }

  // Each choice has two columns, the description and then the code, in the order of the codes.
  TextRows cycleCodes() const {
    TextRows rows;
    for (const Row& code : codes_.rows(rvcyclecount::FCYCLECODE)) {
      rows.push_back({trim(code[rvcyclecount::fcycledesc]), trim(code[rvcyclecount::fcyclecode])});
    }
    return rows;
  }

  void sortBy(int column) {
    const auto choice = std::find_if(std::begin(kSorts), std::end(kSorts),
                                     [column](const SortChoice& each) { return each.column == column; });
    // A heading without a sort choice does nothing: a click on column 5 leaves the order as it is,
    // while column 23 sorts by location.
    if (choice == std::end(kSorts)) return;
    grid_.setRows(parts_, parts_.rows(*choice->tag));
    grid_.markSorted(column);
    // The colours of all columns are cleared first, since the column sorted before is not
    // remembered.
    for (int each = 0; each < grid_.columnCount(); ++each) grid_.column(each).colours = nullptr;
    grid_.column(column).colours = [](const Row&) { return CellColours{.text = kSortedText}; };
    sortLabel_.setText(std::string(choice->label));
    showStamp();
  }

  void stamp(Row& part) {
    part.set(kxitm::flastupdat, session_.clock().now());
    part.set(kxitm::fsysname, workstationIdentity());
    // The flag belongs to the form, not to the row, so it is lowered here; otherwise the next cell
    // left would be stamped without an edit.
    rowEdited_ = false;
  }

  // Called when the current cell changes and after a sort, so the boxes follow the current row.
  // Without a row both are emptied; with a blank update time that box is empty, while the
  // workstation is still shown.
  void showStamp() {
    const std::optional<Row> part = grid_.currentRow();
    const bool stampedOnce = part && !(*part)[kxitm::flastupdat].isBlank();
    stamped_.setText(stampedOnce ? (*part)[kxitm::flastupdat].text() : std::string());
    stampedBy_.setText(part ? trim((*part)[kxitm::fsysname]) : std::string());
  }

  bool refuse(const std::string& text) {
    session_.prompts().tell("New Part Number", text, Icon::None);
    // Always false, which lets the validation return the message's result directly.
    return restore(previousPart_);
  }

  /// A refused number gives way to the one the cell had when it got the focus; the cell stays open on it.
  bool restore(const std::string& previous) {
    if (grid_.editor()) grid_.editor()->setValue(previous);
    return false;
  }

  /// A manufacturer's number is unique and never blank. While the part has no number of its own, the bills
  /// name it by this one, and follow it when the user agrees.
  bool acceptPartNumber(Row& part, std::string_view typed) {
    const std::string entry = partNumberOf(typed);
    // Compared after tidying, so typing the same number in small letters or with blanks around it
    // asks nothing and leaves the bills alone.
    if (entry == previousPart_) return true;
    // The number is checked before the user is asked about the bills, so a number that is taken or
    // blank never reaches them.
    switch (validatenewpartnumber(parts_, entry, kxitm::FPARTNO, part.number())) {
      case PartNumberCheck::Taken:
        return refuse("Part Number " + entry +
                      " is already being used. Please enter a new, unique, Part Number.");
      case PartNumberCheck::Blank:
        return refuse("The Part Number cannot be blank. Please enter a new, unique, non-blank Part Number.");
      case PartNumberCheck::Free:
        break;
    }
    // With a number of the plant's own, the bills name the part by that one and need no change.
    // With no previous number, as on a part not yet named, there is nothing in the bills to
    // follow.
    if (!isBlank(part[kxitm::faltcode]) || previousPart_.empty()) return acceptedPart(entry);
    if (!session_.prompts().confirm(
            "Update Manufacturers Part #",
            "You are changing the Manufacturers Part Number, and it is currently being used by the \"Bill of "
            "Materials\" database.\r\r" +
                std::string(kBillsQuestion))) {
      return restore(previousPart_);
    }
    // Renames in the buffered bills, from the previous number to the new one; nothing is committed
    // until the parts are saved.
    updatebompartnumber(bills_, entry, part[kxitm::faltcode], previousPart_, &session_.prompts());
    return acceptedPart(entry);
  }

  bool acceptedPart(const std::string& entry) {
    // The accepted number becomes the one to compare with. If A is changed to B and then to C
    // without leaving the cell, the second rename starts from B, which the bills now hold.
    previousPart_ = entry;
    return true;
  }

  /// The plant's own number may be shared by several vendors' parts; changing it renames it in the bills.
  bool acceptOwnNumber(Row& part, std::string_view typed) {
    // No check for uniqueness is made here, unlike for the manufacturer's number, and refusing the
    // question puts the old number back.
    const std::string entry = ownNumberOf(typed);
    if (entry == previousOwn_) return true;
    if (!session_.prompts().confirm("Update Quellmont Window Part #",
                                    "You are changing the Quellmont Window Part Number, and it is currently "
                                    "being used by the \"Bill of "
                                    "Materials\" database.\r\r" +
                                        std::string(kBillsQuestion))) {
      return restore(previousOwn_);
    }
    // The name the bills use at present. A part M100 with no number of its own is in the bills as
    // M100, so giving it Q7 renames M100 to Q7; changing Q7 to Q8 later renames Q7.
    const std::string named = previousOwn_.empty() ? upper(trim(part[kxitm::fpartno])) : previousOwn_;
    updatebompartnumber(bills_, entry, part[kxitm::fpartno], named, &session_.prompts());
    previousOwn_ = entry;
    return true;
  }

  void saveAll() {
    // The cell still being edited must be accepted first, as its validation can refuse the number
    // or rename it in the bills. If it is refused, nothing is saved.
    if (!acceptEntry()) return;
    Transaction transaction;
    // Both tables go in one transaction, so a renamed part and the bills that name it are stored
    // together. On failure the form stays open with the edits still buffered, and saving can be
    // tried again.
    if (!transaction.add(parts_) || !transaction.add(bills_) || !transaction.commit()) {
      session_.prompts().tell("Parts Master",
                              "The parts could not be stored. They are kept here as they stand.", Icon::Stop);
      return;
    }
    accept();
  }

  void cancelAll() {
    // The bills are reverted with the parts, because renames are made in their buffer as soon as a
    // number is accepted.
    parts_.revert();
    bills_.revert();
    close();
  }

  void editCodes() {
    // The form works on this same open table, so the choices read again below include codes just
    // added and leave out those just deleted.
    rveditcyclecount(session_, &codes_);
    grid_.column(kCycleCountColumn).choices = cycleCodes();
    grid_.refresh();
  }

  const Session& session_;
  Table parts_;
  Table bills_;
  Table codes_;
  // The manufacturer's number in capitals and trimmed, taken on entering its cell and moved on
  // when a new one is accepted. It serves as the value to restore and as the old name in the
  // bills.
  std::string previousPart_;
  std::string previousOwn_;
  // Raised by typing or by an edit, and lowered once the row has been stamped on leaving the cell.
  bool rowEdited_ = false;
  Label sortLabel_{"", TextStyle::Heading};
  TextBox stamped_;
  TextBox stampedBy_;
  DataGrid grid_;
  Button save_{"[F2]   Save"};
  Button cancel_{"[F12]   Cancel"};
};

}  // namespace

void partsMaster(const Session& session) {
  PartsMaster form(session);
  form.run();
}

}  // namespace rvde
