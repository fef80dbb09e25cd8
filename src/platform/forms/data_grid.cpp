/*
 * Shows rows as cells of text, ticks and buttons, and turns clicks and keys into moves, edits and
 * events. Rows are either numbers looked up in a table or a list the grid holds itself, and
 * `rowAt` hides which. User moves pass through `moveTo`, which first finishes an open edit, then
 * fires the leaving, change and entering events in that order. An edit lives in a temporary editor
 * that `startEditing` makes; `finishEditing` hands its value to `storeInCell`, while `stopEditing`
 * throws it away. Since a handler may destroy the grid or replace its rows, the results of `fire`
 * decide whether a method may go on.
 */
#include "platform/forms/data_grid.h"

#include <algorithm>

#include "platform/base/number_text.h"
#include "platform/base/on_leaving.h"
#include "platform/base/text.h"
#include "platform/forms/conversions.h"
#include "platform/forms/desktop.h"
#include "platform/forms/qt/view.h"
#include "platform/forms/text_boxes.h"
#include "platform/tables/table.h"

namespace rvde::forms {
namespace {

constexpr Colour kSortedTint{206, 231, 255};
constexpr int kWidestUnlessGiven = 30;

bool isOfType(const DataColumn& column, FieldType type) {
  return column.field && column.field->type == type;
}

// A kind set on the column wins, then choices, then a logical field. A logical field with a
// computed `value` stays text, as what is shown need not be a logical then.
CellKind kindOf(const DataColumn& column) {
  if (column.kind != CellKind::Text) return column.kind;
  if (!column.choices.empty()) return CellKind::List;
  return isOfType(column, FieldType::Logical) && !column.value ? CellKind::Check : CellKind::Text;
}

bool showsNumbers(const DataColumn& column) {
  return column.decimals || (column.field && holdsNumbers(*column.field));
}

// The first rule that fits decides: a button captioned "Edit" gets 4 + 3 = 7 characters, a field
// 50 wide is held to 30, and a computed column without a field gets 12.
int widthOf(const DataColumn& column) {
  if (column.width > 0) return column.width;
  if (kindOf(column) == CellKind::Button) return static_cast<int>(column.caption.size()) + 3;
  if (kindOf(column) == CellKind::Check) return 3;
  if (isOfType(column, FieldType::Date)) return 10;
  if (isOfType(column, FieldType::DateTime)) return 21;
  if (isOfType(column, FieldType::Memo)) return kWidestUnlessGiven;
  return column.field && column.choices.empty() ? std::min(column.field->width, kWidestUnlessGiven) : 12;
}

Align alignOf(const DataColumn& column) {
  if (kindOf(column) == CellKind::Check || kindOf(column) == CellKind::Button) return Align::Centre;
  return column.align.value_or(showsNumbers(column) ? Align::Right : Align::Left);
}

Value valueOf(const DataColumn& column, const Row& row) {
  if (column.value) return column.value(row);
  return column.field ? row.value(*column.field) : Value();
}

/// The column of a choice that the cell stores.
const std::string& storedOf(const DataColumn& column, const std::vector<std::string>& choice) {
  // Front and back are the same text in a choice of one column. A choice must hold at least one
  // text.
  return column.storesFirstChoiceColumn ? choice.front() : choice.back();
}

std::string textOf(const DataColumn& column, const Row& row) {
  if (kindOf(column) == CellKind::Button) return column.caption;
  const Value value = valueOf(column, row);
  if (kindOf(column) == CellKind::Check) return asLogical(value) ? "Y" : "N";
  // Compares what the cell stores, but answers what the user is to read. A value that matches no
  // choice falls through and is shown as it is.
  for (const std::vector<std::string>& choice : column.choices) {
    if (sameText(storedOf(column, choice), asText(value))) return choice.front();
  }
  if (value.type() != Value::Type::Number || !showsNumbers(column)) return asText(value);
  // The field is there when `decimals` is not given, because `showsNumbers` is then true only
  // through the field.
  const int decimals = column.decimals ? *column.decimals : column.field->decimals;
  return decimals == 2 ? groupedNumber(value.number()) : value.number().text(decimals);
}

// Each colour is taken from above where it is set there, and from below otherwise. Bold and italic
// add up, so the upper layer cannot take them away.
CellColours over(CellColours above, const CellColours& below) {
  return {above.text ? above.text : below.text, above.background ? above.background : below.background,
          above.bold || below.bold, above.italic || below.italic};
}

bool dropsDown(CellKind kind) {
  return kind == CellKind::List || kind == CellKind::Combo;
}

/// What a combo stores for a typed text: the value of the choice shown so, or else the text itself.
Value typedIntoCombo(const DataColumn& column, const std::string& typed) {
  for (const std::vector<std::string>& choice : column.choices) {
    // Blanks around the typed text are ignored only in the comparison; a text that matches no
    // choice is stored just as typed.
    if (sameText(choice.front(), trim(typed))) return storedOf(column, choice);
  }
  return typed;
}

std::unique_ptr<Input> editorFor(const DataColumn& column, const Row& row, bool typing) {
  // The editor works on a copy, and so takes the field's length and decimals without writing to the row.
  const auto fitted = [&](auto editor) -> std::unique_ptr<Input> {
    if (column.field) editor->bind(row.copy(), *column.field).bind(Binding());
    // Where a column has both a field and a computed value, the editor starts from the field,
    // which is what gets stored.
    editor->setValue(column.field ? row.value(*column.field) : valueOf(column, row));
    return editor;
  };
  const CellKind kind = kindOf(column);
  // Typing into a combo needs a plain text box, filled with the shown text. `finishEditing` turns
  // that text back into the stored value through `typedIntoCombo`. Opened without typing, a combo
  // gets the list below.
  if (kind == CellKind::Combo && typing) {
    auto box = std::make_unique<TextBox>();
    if (column.upperCase) box->upperCase();
    box->setValue(textOf(column, row));
    return box;
  }
  if (dropsDown(kind)) {
    auto list = std::make_unique<DropDown>();
    // The first choice sets the number of columns for all. With 3 columns the bound one is index
    // 2, or 0 when the first is stored, which agrees with `storedOf`.
    const int columns = column.choices.empty() ? 1 : static_cast<int>(column.choices.front().size());
    list->setRows(column.choices)
        .boundColumn(column.storesFirstChoiceColumn ? 0 : columns - 1)
        .shownColumns(columns);
    return fitted(std::move(list));
  }
  if (showsNumbers(column)) return fitted(std::make_unique<NumberBox>(column.decimals.value_or(0)));
  if (isOfType(column, FieldType::Date)) return fitted(std::make_unique<DateBox>());
  auto box = std::make_unique<TextBox>();
  if (column.upperCase) box->upperCase();
  return fitted(std::move(box));
}

}  // namespace

DataGrid::DataGrid() = default;
DataGrid::~DataGrid() = default;

DataGrid& DataGrid::columns(std::vector<DataColumn> columns) {
  // The editor was made for a column of the old set, so it goes before that set does. What was
  // typed in it is not stored.
  stopEditing();
  columns_ = std::move(columns);
  if (table_) bindPlaces(table_->layout());
  if (!table_ && !rows_.empty()) bindPlaces(rows_.front().layout());
  // Starts at the first visible column, or at 0 when there is none.
  return show(column_, columnBeside(-1, 1).value_or(0));
}

void DataGrid::setRows(const Table& table, const Rows& rows) {
  // Remembers the row by its number, which means something only within the same table. It must be
  // read before `numbers_` is replaced.
  const RowNumber current = table_ == &table && index_ != kNoRow ? numbers_[index_] : 0;
  numbers_ = rows.numbers();
  table_ = &table;
  rows_.clear();
  bindPlaces(table.layout());
  showFrom(std::ranges::find(numbers_, current) - numbers_.begin());
}

void DataGrid::setRows(std::vector<Row> rows) {
  // Rows held here are found again by comparing them whole, so a row whose values differ in the
  // new list is not found, and the first becomes current.
  const std::optional<Row> current = table_ ? std::nullopt : currentRow();
  rows_ = std::move(rows);
  table_ = nullptr;
  numbers_.clear();
  if (!rows_.empty()) bindPlaces(rows_.front().layout());
  showFrom(current ? std::ranges::find(rows_, *current) - rows_.begin() : 0);
}

void DataGrid::bindPlaces(const Layout& layout) {
  const std::span<const Field> fields = layout.fields();
  for (DataColumn& column : columns_) {
    // A place past the last field leaves `field` as it was: with 3 fields, place 2 binds the third
    // and place 3 binds nothing.
    if (column.place && *column.place < fields.size()) column.field = fields[*column.place];
  }
}

// Takes the result of a search, where an index equal to the row count means not found and leads to
// the first row. An open edit is dropped, not stored, and no event is fired here.
void DataGrid::showFrom(std::ptrdiff_t index) {
  stopEditing();
  setIndex(index < rowCount() ? static_cast<int>(index) : 0);
}

int DataGrid::rowCount() const {
  return static_cast<int>(table_ ? numbers_.size() : rows_.size());
}

Row DataGrid::rowAt(int index) const {
  // `at` throws for an index out of range, `kNoRow` included, so callers check for a current row
  // first.
  return table_ ? table_->row(numbers_.at(index)) : rows_.at(index);
}

std::optional<Row> DataGrid::currentRow() const {
  return index_ == kNoRow ? std::nullopt : std::optional(rowAt(index_));
}

bool DataGrid::setCurrentRow(const Row& row) {
  const auto index = table_ ? std::ranges::find(numbers_, row.number()) - numbers_.begin()
                            : std::ranges::find(rows_, row) - rows_.begin();
  // Not found, and nothing has been touched yet: the current row and an open edit stay.
  if (index == rowCount()) return false;
  showFrom(index);
  return true;
}

void DataGrid::setCurrentColumn(int column) {
  stopEditing();
  // The inner `max` keeps the upper bound at 0 or more when there are no columns, as `clamp` needs
  // bounds in order.
  column_ = std::clamp(column, 0, std::max(0, columnCount() - 1));
  setIndex(index_);
}

std::string DataGrid::cellText(int row, int column) const {
  return textOf(columns_.at(column), rowAt(row));
}

void DataGrid::markSorted(int column, Sorted direction) {
  sorted_ = direction;
  show(sortedColumn_, column);
}

std::vector<RowBrowser::Heading> DataGrid::headings() const {
  std::vector<Heading> headings;
  for (const DataColumn& column : columns_) {
    // The headings made so far count the columns passed, so their number is the index of this one.
    // With `kNoRow`, which is -1, no column matches.
    const bool isSorted = std::ssize(headings) == sortedColumn_;
    // 1 marks ascending, -1 descending and 0 no mark. Lettering takes the place of the mark, so it
    // gives 0 as well.
    const int sorted = !isSorted || letteringMarksSort_ ? 0 : sorted_ == Sorted::Ascending ? 1 : -1;
    Heading heading{column.heading, widthOf(column), alignOf(column),       column.tooltip,
                    column.visible, sorted,          column.headingPicture, 0,
                    column.wraps};
    if (letteringMarksSort_) {
      heading.lettering = isSorted ? Heading::Lettering::BoldItalic : Heading::Lettering::Plain;
    }
    headings.push_back(std::move(heading));
  }
  return headings;
}

std::vector<RowBrowser::Cell> DataGrid::cellsOf(int index) const {
  const Row row = rowAt(index);
  const CellColours ofRow = rowColours_ ? rowColours_(row) : CellColours();
  std::vector<Cell> cells;
  for (const DataColumn& column : columns_) {
    // A hidden column still gets a cell, with empty text, so that a cell's position stays equal to
    // its column's index.
    Cell cell{column.visible ? textOf(column, row) : "", kindOf(column)};
    cell.checked = cell.kind == CellKind::Check && cell.text == "Y";
    cell.colours = column.colours ? over(column.colours(row), ofRow) : ofRow;
    if (std::ssize(cells) == sortedColumn_ && !letteringMarksSort_)
      cell.colours = over(cell.colours, {.background = kSortedTint});
    cells.push_back(std::move(cell));
  }
  return cells;
}

bool DataGrid::userClickedCell(int row, int column, Click click) {
  sought_.clear();
  // Must be asked before `moveTo`, which makes the clicked cell the current one.
  const bool wasCurrent = row == index_ && column == column_;
  if (!moveTo(row, column)) return false;
  const ControlRef self(this);
  if (click == Click::Double && columns_[column_].onDoubleClick) {
    // The handler replaces what a double click does, so an edit still open in this cell is dropped
    // before it runs.
    stopEditing();
    return fireForCell(&DataColumn::onDoubleClick) && self.get() != nullptr;
  }
  const CellKind kind = kindOf(columns_[column_]);
  const bool atOnce = kind == CellKind::Check || kind == CellKind::Button;
  // A check box or button acts on the first click. Other cells only become current then, and open
  // on a left click once they are current.
  if (click == Click::Left && (atOnce || wasCurrent)) operateCell();
  // A double click opens the cell for editing; only if that cannot be done does it activate the
  // row.
  if (click == Click::Double && !atOnce && !operateCell()) fire(onActivate_);
  return self.get() != nullptr;
}

void DataGrid::userClickedHeading(int column, Click click) {
  if (!finishEditing()) return;
  // Copied, because the handler may replace the columns while it runs.
  const auto ofColumn = columns_.at(column).onHeadingClick;
  if (ofColumn && !fire([&] { ofColumn(click); })) return;
  // A column's own heading handler does not keep a left click from the grid's handler, but it does
  // keep a double click from it.
  const bool sorts = click == Click::Left || (click == Click::Double && !ofColumn);
  if (sorts && onHeadingClick_) fire([column, handler = onHeadingClick_] { handler(column); });
}

// While a cell is being edited, Esc and Enter belong to the edit, and so are taken before the form
// sees them.
bool DataGrid::claims(KeyStroke stroke) const {
  return editor_ && (stroke == Key::Escape || stroke == Key::Enter);
}

// An open editor has first call on a key. What it leaves, such as Tab, goes on to the moves, and
// moving stores the edit. Only then can a key operate the cell, start an edit or seek a row.
bool DataGrid::handleKey(KeyStroke stroke) {
  if (editor_ && handleEditorKey(stroke)) return true;
  // A key that types nothing ends the search, so the next character begins a new one.
  if (!stroke.types()) sought_.clear();
  if (index_ == kNoRow || columns_.empty()) return false;
  if (handleMovingKey(stroke)) return true;

  const CellKind kind = kindOf(columns_[column_]);
  if (kind != CellKind::Text && (stroke == Key::Space || stroke == alt(Key::Down))) {
    // The key counts as dealt with even where the cell may not be edited, so Space does not turn
    // into a search there.
    operateCell();
    return true;
  }
  if (!stroke.types() && stroke != Key::Backspace && stroke != Key::Delete) return false;
  if (canEditCell() && kind != CellKind::Check && kind != CellKind::Button) {
    // The key that opens the editor is also passed on to it, so the first character typed is not
    // lost.
    startEditing(true);
    noteTyping(stroke);
    editor_->handleKey(stroke);
  } else if (stroke.types()) {
    search(stroke.character);
  }
  return true;
}

bool DataGrid::handleEditorKey(KeyStroke stroke) {
  if (stroke == Key::Escape) {
    stopEditing();
    return true;
  }
  auto* list = dynamic_cast<DropDown*>(editor_.get());
  if (stroke != Key::Enter && stroke.key != Key::Tab) {
    noteTyping(stroke);
    return editor_->handleKey(stroke);
  }
  // Enter or Tab on an open list takes the row highlighted in it. Without this step the list's
  // earlier choice would be stored.
  if (list && list->isOpen()) list->setIndex(list->list().index());
  // Tab is left to `handleMovingKey`, whose move finishes the edit.
  if (stroke != Key::Enter) return false;
  // Once stored, Enter also does what it does outside an edit: it activates or goes to the next
  // cell. The handlers run by storing may have emptied the grid, hence the check for a row.
  if (finishEditing() && index_ != kNoRow) handleMovingKey(stroke);
  return true;
}

bool DataGrid::handleMovingKey(KeyStroke stroke) {
  if (const std::optional<int> row = rowAfter(stroke)) {
    moveTo(*row, column_);
  } else if (stroke == Key::Left || stroke == Key::Right) {
    // At the outermost visible column this is a move to the same cell, which does nothing, yet the
    // key is used up.
    moveTo(index_, columnBeside(column_, stroke == Key::Left ? -1 : 1).value_or(column_));
  } else if (stroke == Key::Home || stroke == Key::End) {
    moveTo(index_, (stroke == Key::Home ? columnBeside(-1, 1) : columnBeside(columnCount(), -1)).value_or(0));
  } else if (stroke == Key::Enter && onActivate_) {
    fire(onActivate_);
  } else if (stroke == Key::Enter || stroke == Key::Tab || stroke == shift(Key::Tab)) {
    const auto isEditable = [](const DataColumn& column) { return column.editable || column.editableIf; };
    // One column that may be edited is enough, and `editableIf` counts without being asked about a
    // row. With none, the key is left unhandled and Tab can leave the grid.
    const bool editable = !isReadOnly() && std::ranges::any_of(columns_, isEditable);
    return editable && moveAlong(stroke.shift ? -1 : 1);
  } else {
    return false;
  }
  return true;
}

bool DataGrid::canEditCell() const {
  const DataColumn& column = columns_[column_];
  if (isReadOnly()) return false;
  // Where `editableIf` is given it decides alone, and `editable` is not looked at. The cell must
  // exist: callers check for a row and columns first.
  return column.editableIf ? column.editableIf(rowAt(index_)) : column.editable;
}

/// Presses, ticks or opens the current cell. False when it is not for that.
bool DataGrid::operateCell() {
  const DataColumn& column = columns_[column_];
  if (kindOf(column) == CellKind::Button) {
    fireForCell(&DataColumn::onPress);
  } else if (!canEditCell()) {
    return false;
  } else if (kindOf(column) == CellKind::Check) {
    storeInCell(!asLogical(valueOf(column, rowAt(index_))));
  } else {
    startEditing();
  }
  return true;
}

void DataGrid::noteTyping(KeyStroke stroke) {
  const std::function<void(Row&)>& handler = columns_[column_].onTyping;
  if (!handler || !(stroke.types() || stroke == Key::Backspace || stroke == Key::Delete)) return;
  // Runs before the editor takes the key, and gets the row that the edit began on.
  Row row = rowAt(editedRow_);
  handler(row);
}

void DataGrid::search(char typed) {
  if (onSearch_) {
    // The sought text and the handler are both copied into the action, so neither depends on the
    // grid while it runs.
    fire([sought = seek(typed), handler = onSearch_] { handler(sought); });
  } else if (const auto row = rowSought(typed, [this](int at) { return cellText(at, column_); })) {
    moveTo(*row, column_);
  }
}

void DataGrid::startEditing(bool typing) {
  if (editor_) return;
  editor_ = editorFor(columns_[column_], rowAt(index_), typing);
  // Lets `finishEditing` notice that another row has become current since.
  editedRow_ = index_;
  setIndex(index_);
  editor_->view().selectText(true);
  if (auto* list = dynamic_cast<DropDown*>(editor_.get())) {
    // Storing destroys the list, so it waits until the list has finished with the click.
    list->onPick([this] {
      Desktop::current().post([this, self = ControlRef(this)] {
        // The posted action may run after the grid is gone; the reference is then empty and
        // nothing is done.
        if (self) finishEditing();
      });
    });
    list->open();
  }
}

void DataGrid::stopEditing() {
  // Without an editor there is no redraw either, so callers may call this at any time.
  if (!editor_) return;
  editor_.reset();
  changed();
}

/// Stores what is being typed, if anything. False when that is refused, or the grid is gone.
bool DataGrid::finishEditing() {
  // The entry was meant for a row that is no longer current. It is dropped, as storing it would
  // write to the wrong row.
  if (editor_ && editedRow_ != index_) stopEditing();
  if (!editor_) return true;
  auto* list = dynamic_cast<DropDown*>(editor_.get());
  // A cell opened and left untouched counts as no entry, so it is closed without validating,
  // storing or telling `onEdited`. For a list, a chosen row is an entry.
  const bool entered = list ? list->index() != kNoRow : editor_->hasEntry();
  if (!entered) {
    stopEditing();
    return true;
  }
  if (!static_cast<Control&>(*editor_).acceptEntry()) return false;
  const ControlRef self(this);
  // Runs when the method is left. An editor still open then was refused by validation, so it is
  // marked as edited again; the next attempt to leave must not take it for untouched.
  const OnLeaving stillOpen([this, self] {
    if (self && editor_) editor_->edited_ = true;
  });
  const bool typed = !list && kindOf(columns_[column_]) == CellKind::Combo;
  return storeInCell(typed ? typedIntoCombo(columns_[column_], editor_->value().text()) : editor_->value());
}

bool DataGrid::storeInCell(const Value& entered) {
  // A copy, because the handlers below may replace the columns or destroy the grid, and the later
  // steps still need this one.
  const DataColumn column = columns_[column_];
  // Converted before validation, so `validate` and `store` see the type that the field holds.
  const Value value = column.field ? asValueOf(*column.field, entered) : entered;
  Row row = rowAt(index_);
  bool valid = true;
  if (column.validate && !fire([&] { valid = column.validate(row, value); })) return false;
  if (!valid) {
    if (editor_) editor_->view().selectText(true);
    return false;
  }
  const auto store = [&] {
    // A column's own `store` takes over entirely, and the field is not written as well. With
    // neither, nothing is stored, but `onEdited` still follows.
    if (column.store) return column.store(row, value);
    if (column.field) row.setValue(*column.field, value);
  };
  if (!fire(store)) return false;
  // The cell is closed before `onEdited`, so that handler can move or set new rows without an open
  // edit in the way.
  stopEditing();
  // A ticked check box has no editor, and `stopEditing` then redraws nothing, so this call is
  // needed to show it.
  changed();
  return !column.onEdited || fire([&] { column.onEdited(row); });
}

bool DataGrid::acceptEntry() {
  // Leaving the grid goes from the inside out: the edit, the cell's leave event, then the grid's
  // own validation. The first that fails ends the chain. On arrival the grid's event comes before
  // the cell's.
  return finishEditing() && fireForCell(&DataColumn::onLeave) && Control::acceptEntry();
}

bool DataGrid::announceArrival() {
  return Control::announceArrival() && fireForCell(&DataColumn::onEnter);
}

bool DataGrid::fireForCell(RowEvent event) {
  // Nothing to fire counts as success, so that callers can chain this with `&&`.
  if (index_ == kNoRow || columns_.empty() || !(columns_[column_].*event)) return true;
  if (!fire([row = rowAt(index_), handler = columns_[column_].*event]() mutable { handler(row); }))
    return false;
  // The handler may have written to the row, so the cells are shown afresh.
  changed();
  return true;
}

bool DataGrid::moveTo(int row, int column) {
  if (row == index_ && column == column_) return true;
  if (!finishEditing() || !fireForCell(&DataColumn::onLeave)) return false;
  // Checked only after the handlers above, since they may have left fewer rows or columns than
  // there were at the click.
  if (row >= rowCount() || column >= columnCount()) return false;
  const bool otherRow = row != index_;
  column_ = column;
  setIndex(row);
  const bool lives =
      (!otherRow || fire(onChange_)) && fire(onCellChange_) && fireForCell(&DataColumn::onEnter);
  return lives && index_ != kNoRow;
}

/// To the next or the previous cell, over the ends of rows. False at the grid's own ends.
bool DataGrid::moveAlong(int step) {
  if (const std::optional<int> column = columnBeside(column_, step, true)) {
    // The result is ignored on purpose of the answer: true means that the key was used, so a
    // refused entry keeps Tab in the grid.
    moveTo(index_, *column);
    return true;
  }
  if (index_ + step < 0 || index_ + step >= rowCount()) return false;
  // Going forward from the last tab stop of row 4 leads to the first one of row 5; going back from
  // the first leads to the last one of row 3.
  moveTo(index_ + step, columnBeside(step > 0 ? -1 : columnCount(), step, true).value_or(0));
  return true;
}

// Begins beside the given column, so -1 with step 1 finds the first visible column, and
// `columnCount()` with step -1 the last. If column 1 is hidden, a step of 1 from 0 gives 2.
std::optional<int> DataGrid::columnBeside(int column, int step, bool byTab) const {
  for (column += step; column >= 0 && column < columnCount(); column += step) {
    if (columns_[column].visible && (!byTab || columns_[column].tabStop)) return column;
  }
  return std::nullopt;
}

}  // namespace rvde::forms
