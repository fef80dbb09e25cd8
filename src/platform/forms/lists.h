#pragma once

#include <filesystem>

#include "platform/forms/input.h"

namespace rvde::forms {

/// Rows of one or more columns of text.
using TextRows = std::vector<std::vector<std::string>>;

/// One row for each text.
TextRows oneColumn(const std::vector<std::string>& texts);

/// The colours of a row or a cell, nothing meaning the theme's, and whether its text stands out.
struct CellColours {
  std::optional<Colour> text;
  std::optional<Colour> background;
  bool bold = false;
  bool italic = false;
};

/// A list takes only one of its choices; a combo takes them or what is typed.
enum class CellKind { Text, Check, List, Combo, Button };

/// What lists and grids share: a current row that keys and clicks move. Moving it fires the change event,
/// and the click events come once the clicked row is current.
/// Which scroll bars a list brings up when its rows run past it. Without them the keys and the wheel still
/// scroll.
enum class ScrollBars { AsNeeded, DownOnly, None };

class RowBrowser : public Control {
 public:
  virtual int rowCount() const = 0;

  ScrollBars scrollBars() const { return scrollBars_; }

  int index() const { return index_; }

  /// Scrolls the row into view. One that does not exist means `kNoRow`.
  void setIndex(int index);

  /// What its view shows and reports.
  struct Heading {
    std::string text;
    int width = 0;
    Align align = Align::Left;
    std::string tooltip;
    bool visible = true;

    /// 1 for an ascending sort mark, -1 for a descending one.
    int sorted = 0;

    /// Drawn in the middle of the heading in place of its text; one that cannot be read leaves the text.
    std::filesystem::path picture;

    /// Exactly so many pixels, in place of `width`, whatever the room and the heading's words.
    int pixels = 0;

    /// Its cells break their text into lines: at its line ends, and between words where it runs past the
    /// cell.
    bool wraps = false;

    /// Bold unless said otherwise.
    enum class Lettering { Bold, Plain, BoldItalic };
    Lettering lettering = Lettering::Bold;

    /// Takes a share of what room is left.
    bool isOpen() const { return width == 0 && pixels == 0; }
  };
  struct Cell {
    std::string text;
    CellKind kind = CellKind::Text;
    bool checked = false;
    CellColours colours;
  };
  virtual std::vector<Heading> headings() const = 0;
  virtual std::vector<Cell> cellsOf(int row) const = 0;
  virtual int currentColumn() const { return kNoRow; }

  /// Whether the current row stays marked while another control has the focus. It does unless told not to.
  bool marksRowWithoutFocus() const { return marksRowWithoutFocus_; }
  void marksRowWithoutFocus(bool on) {
    marksRowWithoutFocus_ = on;
    changed();
  }

  /// The background of the current row while the browser has the focus and while it has not, where its screen
  /// asks for its own; without it the theme's pair.
  struct RowMarks {
    Colour focused;
    Colour idle;
  };
  const std::optional<RowMarks>& rowMarks() const { return rowMarks_; }
  void marksRowIn(Colour focused, Colour idle) {
    rowMarks_ = RowMarks{focused, idle};
    changed();
  }

  /// So many leading columns stay in place when the rest scroll sideways.
  virtual int frozenColumns() const { return 0; }
  virtual bool hasMovableRows() const { return false; }
  int lineCount() const { return lines_; }

  /// How many lines of text each row is high.
  int textLines() const { return textLines_; }

  /// The height of its row of headings in pixels; 0 for as high as their lines need.
  int headingPixels() const { return headingPixels_; }

  /// The height of each row in pixels; 0 for the theme's row and the lines of text it holds.
  int rowPixels() const { return rowPixels_; }
  virtual bool userClickedCell(int row, int column, Click click) = 0;
  virtual void userClickedHeading(int column, Click click) = 0;
  virtual void userMovedRow(int /*from*/, int /*to*/) {}

 protected:
  std::unique_ptr<View> makeView() override;

  /// The row that an arrow, page or Ctrl+Home/End key leads to.
  std::optional<int> rowAfter(KeyStroke stroke) const;

  /// Adds a character to what the user has been typing, which a pause starts afresh.
  const std::string& seek(char typed);

  /// The next row whose text begins with what the user has been typing.
  std::optional<int> rowSought(char typed, const std::function<std::string(int row)>& textOf);

  int index_ = kNoRow;
  bool marksRowWithoutFocus_ = true;
  std::optional<RowMarks> rowMarks_;
  int lines_ = 0;
  int textLines_ = 1;
  int headingPixels_ = 0;
  int rowPixels_ = 0;
  ScrollBars scrollBars_ = ScrollBars::AsNeeded;
  Action onActivate_;
  std::string sought_;

 private:
  long long soughtAt_ = 0;
};

struct ListColumn {
  std::string heading;

  /// In characters; 0 takes what is left.
  int width = 0;
  Align align = Align::Left;
  std::string tooltip;

  /// Exactly so many pixels, in place of `width`.
  int pixels = 0;
};

/// A list of texts that is always open. Typing finds a row by its first column.
class ListBox : public Chained<ListBox, RowBrowser> {
 public:
  /// Without this it shows its first column and no headings. Further columns of a row are not shown.
  ListBox& columns(std::vector<ListColumn> columns) { return show(columns_, std::move(columns)); }

  /// So many rows high. Without this it takes the room it is given.
  ListBox& lines(int count) { return show(lines_, count); }

  ListBox& scrollBars(ScrollBars bars) { return show(scrollBars_, bars); }
  using RowBrowser::scrollBars;

  /// The index stays where it still exists.
  void setRows(TextRows rows);
  const TextRows& rows() const { return rows_; }
  int rowCount() const override { return static_cast<int>(rows_.size()); }

  /// Of the current row; empty when there is none.
  std::string text(int column = 0) const;

  ListBox& rowColours(std::function<CellColours(int row)> colours) {
    return show(rowColours_, std::move(colours));
  }

  /// A row was clicked, even the current one, or reached by a key. It follows the change event.
  ListBox& onPick(Action handler) { return assign(onPick_, std::move(handler)); }

  /// Enter or a double click on a row.
  ListBox& onActivate(Action handler) { return assign(onActivate_, std::move(handler)); }

  ListBox& onHeadingClick(std::function<void(int column, Click)> handler) {
    return assign(onHeadingClick_, std::move(handler));
  }

  /// Lets the user move rows, by dragging or with Ctrl+Up and Ctrl+Down. `allow` is asked first; the moved
  /// row stays current, and the pick event follows.
  ListBox& onMove(std::function<bool(int from, int to)> allow) { return show(onMove_, std::move(allow)); }

  std::vector<Heading> headings() const override;
  std::vector<Cell> cellsOf(int row) const override;
  bool hasMovableRows() const override { return onMove_ != nullptr; }
  bool userClickedCell(int row, int column, Click click) override;
  void userClickedHeading(int column, Click click) override;
  void userMovedRow(int from, int to) override;

 protected:
  bool handleKey(KeyStroke stroke) override;

 private:
  friend class DropDown;

  bool pick(int row);

  std::vector<ListColumn> columns_{{}};
  TextRows rows_;
  std::function<CellColours(int)> rowColours_;
  Action onPick_;
  std::function<void(int, Click)> onHeadingClick_;
  std::function<bool(int, int)> onMove_;
};

/// One row out of a list that drops down. Closed, it shows the row's first column, and its value is the
/// row's bound column. Space or Alt+Down opens it; there Enter picks and moves on, and Esc only closes it.
class DropDown : public ChainedInput<DropDown> {
 public:
  DropDown();

  /// The row with the same value stays chosen, if there is one.
  DropDown& setRows(TextRows rows);
  DropDown& choices(const std::vector<std::string>& texts) { return setRows(oneColumn(texts)); }
  const TextRows& rows() const { return list_.rows(); }
  int rowCount() const { return list_.rowCount(); }

  DropDown& boundColumn(int column);

  /// How many columns the open list shows; 1 unless set.
  DropDown& shownColumns(int count) { return assign(shownColumns_, count); }

  /// The open list's columns, each exactly so many pixels wide; one left out, or 0, is as wide as its
  /// longest text.
  DropDown& columnPixels(std::vector<int> pixels) { return assign(columnPixels_, std::move(pixels)); }

  /// The most rows that the open list shows at once, 14 unless set; a shorter list shows all of its own.
  DropDown& shownRows(int count) { return assign(shownRows_, count); }
  int shownRows() const { return shownRows_; }

  /// Opens whenever the user moves the focus to it with a key.
  DropDown& opensOnFocus(bool on = true) { return assign(opensOnFocus_, on); }

  /// While it is closed the arrows move between controls, and do not choose another row. Once it has dropped
  /// open since it got the focus, Up and Down choose within it again, Enter moves on and Esc is swallowed.
  DropDown& arrowsMoveFocus(bool on = true) { return assign(arrowsMoveFocus_, on); }

  /// With `arrowsMoveFocus`, Left and Right too are left to the list once it has dropped open.
  DropDown& sideArrowsStayAfterDrop(bool on = true) { return assign(sideArrowsStayAfterDrop_, on); }

  /// `kNoRow` when nothing is chosen, as after setting a value that no row has.
  int index() const { return index_; }
  void setIndex(int index);

  /// The bound column of the chosen row, and any column of it. Empty when there is none.
  std::string text() const { return text(boundColumn_); }
  std::string text(int column) const;
  void setText(std::string_view boundText) { setValue(boundText); }
  Value value() const override { return text(); }

  /// A row was picked, even the one that was chosen already. It follows the change event.
  DropDown& onPick(Action handler) { return assign(onPick_, std::move(handler)); }
  DropDown& onOpen(Action handler) { return assign(onOpen_, std::move(handler)); }

  bool isOpen() const { return open_; }
  void open();
  void close();

  /// What its view shows and reports.
  ListBox& list() { return list_; }
  bool opensOnArrival() const { return opensOnFocus_; }
  void userOpened();
  bool userPicked(int row);

 protected:
  std::unique_ptr<View> makeView() override;
  void load(const Value& value) override;
  bool claims(KeyStroke stroke) const override;
  bool handleKey(KeyStroke stroke) override;
  void focusLeft() override {
    close();
    dropped_ = false;
  }

 private:
  bool handleKeyWhileOpen(KeyStroke stroke);
  bool handleKeyAfterDrop(KeyStroke stroke);
  void findWanted();

  ListBox list_;
  std::optional<std::string> wanted_;
  int index_ = kNoRow;
  int boundColumn_ = 0;
  int shownColumns_ = 1;
  std::vector<int> columnPixels_;
  int shownRows_ = 14;
  bool open_ = false;
  bool opensOnFocus_ = false;
  bool arrowsMoveFocus_ = false;
  bool sideArrowsStayAfterDrop_ = false;
  /// It has dropped open since it got the focus.
  bool dropped_ = false;
  Action onPick_;
  Action onOpen_;
};

}  // namespace rvde::forms
