#pragma once

#include "platform/forms/lists.h"

namespace rvde {
class Rows;
class Table;
}  // namespace rvde

namespace rvde::forms {

/// One column of a grid, written with the names of the members it needs:
///
///     {.heading = "Model", .field = fmodelno},
///     {.heading = "Sell $", .field = fnetprice, .editable = true, .onEdited = [this](Row& row) {...}},
///     {.heading = "Size", .value = sizeText, .width = 18},
struct DataColumn {
  std::string heading;

  /// What is shown: a field, or a computed value. With both, `value` is shown and `field` is edited.
  std::optional<Field> field;
  std::function<Value(const Row&)> value;

  /// In characters; a field's own width unless given. Spare room is shared out among the text columns.
  int width = 0;

  /// Numbers stand right and all else left, unless given.
  std::optional<Align> align;

  /// Of a number; a field's own unless given.
  std::optional<int> decimals;

  /// A logical field is a check box, and a column with `choices` a list, without saying so. A combo drops
  /// its choices down as a list does, and also takes what is typed: a choice's shown text stores its value.
  CellKind kind = CellKind::Text;
  bool editable = false;
  std::function<bool(const Row&)> editableIf;
  bool upperCase = false;

  /// Shows its text on as many lines as the rows are high, broken at line ends and between words.
  bool wraps = false;

  /// Tab and Enter pass over the cell when false; a click and the arrow keys still reach it.
  bool tabStop = true;

  /// Of a list or combo cell: the text shown first, and the value stored last. With several columns the
  /// open list shows them all.
  TextRows choices;

  /// Of a list or combo cell of several columns: stores the first column of the chosen row, not the last.
  bool storesFirstChoiceColumn = false;

  /// Of a button cell.
  std::string caption;
  std::string tooltip;
  bool visible = true;
  std::function<CellColours(const Row&)> colours;

  /// Sees what was entered before it is stored. False keeps the cell open.
  std::function<bool(Row&, const Value&)> validate;

  /// Stores what was entered, in place of writing it to `field`.
  std::function<void(Row&, const Value&)> store;

  /// The cell was edited or ticked, and stored.
  std::function<void(Row&)> onEdited;

  /// A key was typed into the cell, whether or not what it makes is stored in the end.
  std::function<void(Row&)> onTyping;

  /// The user moved into the cell, or out of it, edited or not.
  std::function<void(Row&)> onEnter;
  std::function<void(Row&)> onLeave;

  /// A button cell was clicked, or Space was pressed on it.
  std::function<void(Row&)> onPress;

  /// In place of what a double click does to the cell.
  std::function<void(Row&)> onDoubleClick;
  std::function<void(Click)> onHeadingClick;

  /// A picture drawn in the heading in place of its text. The text then only names the column, and shows
  /// where the picture cannot be read.
  std::filesystem::path headingPicture;

  /// Binds the column to the rows' field at this place, from 0, as the rows come: a host's cursor is then
  /// read by the place of its fields, whatever they are named. `field` stands until then, and where the rows
  /// have no field at that place.
  std::optional<std::size_t> place;
};

/// Rows of a table, of which it reads only those in view.
///
/// Typing in an editable cell edits it, and Esc takes that back; in any other it seeks a row by that column.
/// Enter goes to the next cell, unless there is an activate handler. Tab goes through the cells of a grid
/// that can be edited, and out of any other. The change event tells of another current row.
class DataGrid : public Chained<DataGrid, RowBrowser> {
 public:
  DataGrid();
  ~DataGrid() override;

  DataGrid& columns(std::vector<DataColumn> columns);

  /// To change one; `refresh` then shows the change.
  DataColumn& column(int index) { return columns_.at(index); }
  int columnCount() const { return static_cast<int>(columns_.size()); }

  /// The first so many columns stay in place when the grid scrolls sideways.
  DataGrid& frozenColumns(int count) { return show(frozen_, count); }
  int frozenColumns() const override { return frozen_; }

  /// So many rows high. Without this it takes the room it is given.
  DataGrid& lines(int count) { return show(lines_, count); }

  /// Every row so many lines of text high, for a column that wraps.
  DataGrid& textLines(int count) { return show(textLines_, std::max(1, count)); }
  using RowBrowser::textLines;

  DataGrid& scrollBars(ScrollBars bars) { return show(scrollBars_, bars); }
  using RowBrowser::scrollBars;

  /// Headings exactly so many pixels high, whatever their lines.
  DataGrid& headingPixels(int pixels) { return show(headingPixels_, pixels); }
  using RowBrowser::headingPixels;

  /// Every row exactly so many pixels high, whatever its lines of text.
  DataGrid& rowPixels(int pixels) { return show(rowPixels_, pixels); }
  using RowBrowser::rowPixels;

  /// Shows these rows of a table that outlives their showing. The current row stays current if it is among
  /// them; otherwise the first is. Call it again after rows were added, deleted or re-keyed.
  void setRows(const Table& table, const Rows& rows);
  void setRows(std::vector<Row> rows);

  int rowCount() const override;
  Row rowAt(int index) const;
  std::optional<Row> currentRow() const;

  /// False when the row is not shown.
  bool setCurrentRow(const Row& row);

  int currentColumn() const override { return column_; }
  void setCurrentColumn(int column);

  /// As shown.
  std::string cellText(int row, int column) const;

  DataGrid& rowColours(std::function<CellColours(const Row&)> colours) {
    return show(rowColours_, std::move(colours));
  }

  /// Marks the column that the rows are sorted by, and tints it. `kNoRow` marks none.
  enum class Sorted { Ascending, Descending };
  void markSorted(int column, Sorted direction = Sorted::Ascending);

  /// The sorted column is marked only by its heading, in bold italic among plain ones: no sort mark, no tint.
  DataGrid& marksSortedByLettering() { return show(letteringMarksSort_, true); }

  /// Enter or a double click on a cell that cannot be edited.
  DataGrid& onActivate(Action handler) { return assign(onActivate_, std::move(handler)); }

  /// The user moved to another cell, in the same row or not.
  DataGrid& onCellChange(Action handler) { return assign(onCellChange_, std::move(handler)); }

  /// A left click on any heading.
  DataGrid& onHeadingClick(std::function<void(int column)> handler) {
    return assign(onHeadingClick_, std::move(handler));
  }

  /// Replaces the search through the cells' texts, as with a seek in a tag. It gets all typed so far.
  DataGrid& onSearch(std::function<void(const std::string& typed)> handler) {
    return assign(onSearch_, std::move(handler));
  }

  /// Shows the rows' values as they are now.
  void refresh() override { changed(); }

  /// What its view shows and reports.
  Input* editor() const { return editor_.get(); }
  std::vector<Heading> headings() const override;
  std::vector<Cell> cellsOf(int row) const override;
  bool userClickedCell(int row, int column, Click click) override;
  void userClickedHeading(int column, Click click) override;

 protected:
  bool claims(KeyStroke stroke) const override;
  bool handleKey(KeyStroke stroke) override;
  bool hasEntry() const override { return editor_ != nullptr; }
  bool acceptEntry() override;
  void dropEntry() override { stopEditing(); }
  bool announceArrival() override;

 private:
  using RowEvent = std::function<void(Row&)> DataColumn::*;

  bool canEditCell() const;
  bool handleEditorKey(KeyStroke stroke);
  void noteTyping(KeyStroke stroke);
  bool handleMovingKey(KeyStroke stroke);
  bool operateCell();
  void search(char typed);
  void startEditing(bool typing = false);
  void stopEditing();
  bool finishEditing();
  bool storeInCell(const Value& value);
  bool fireForCell(RowEvent event);
  bool moveTo(int row, int column);
  bool moveAlong(int step);
  std::optional<int> columnBeside(int column, int step, bool byTab = false) const;
  void showFrom(std::ptrdiff_t index);
  void bindPlaces(const Layout& layout);

  std::vector<DataColumn> columns_;
  const Table* table_ = nullptr;
  std::vector<RowNumber> numbers_;
  std::vector<Row> rows_;
  int column_ = 0;
  int editedRow_ = kNoRow;
  int sortedColumn_ = kNoRow;
  int frozen_ = 0;
  Sorted sorted_ = Sorted::Ascending;
  bool letteringMarksSort_ = false;
  std::unique_ptr<Input> editor_;
  std::function<CellColours(const Row&)> rowColours_;
  Action onCellChange_;
  std::function<void(int)> onHeadingClick_;
  std::function<void(const std::string&)> onSearch_;
};

}  // namespace rvde::forms
