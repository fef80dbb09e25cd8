/*
 * Turns keys and clicks into a current row, for a list box and for a drop-down that keeps a list
 * box inside it. `RowBrowser` works out where a key or typed text leads, and `ListBox` moves there
 * and fires its events. `DropDown` lends its keys to the inner list even while that is closed,
 * then takes over the row through `userPicked`. It also remembers the wanted value apart from the
 * row, so the two can be matched again when the rows change.
 */
#include "platform/forms/lists.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"
#include "platform/forms/conversions.h"
#include "platform/forms/desktop.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {
namespace {

constexpr long long kTypingPauseMilliseconds = 1200;

std::string cellOf(const TextRows& rows, int row, int column) {
  const bool exists = row >= 0 && row < std::ssize(rows) && column < std::ssize(rows[row]);
  return exists ? rows[row][column] : std::string();
}

}  // namespace

TextRows oneColumn(const std::vector<std::string>& texts) {
  TextRows rows;
  for (const std::string& text : texts) rows.push_back({text});
  return rows;
}

void RowBrowser::setIndex(int index) {
  // An index outside the rows means that no row is current.
  index_ = index >= 0 && index < rowCount() ? index : kNoRow;
  changed();
  if (View* shown = viewIfAny()) shown->scrollToCurrent();
}

std::optional<int> RowBrowser::rowAfter(KeyStroke stroke) const {
  // A page is one row less than the view holds, so that one row stays in sight: 20 rows in view
  // give a step of 19. Without a view it is 10.
  const int page = viewIfAny() ? std::max(1, viewIfAny()->rowsInView() - 1) : 10;
  const std::pair<KeyStroke, int> moves[] = {
      {Key::Up, index_ - 1},          {Key::Down, index_ + 1}, {Key::PageUp, index_ - page},
      {Key::PageDown, index_ + page}, {ctrl(Key::Home), 0},    {ctrl(Key::End), rowCount() - 1},
  };
  for (const auto& [key, row] : moves) {
    // The clamp stops a move at the ends: PageUp by 10 from row 3 aims at -7 and lands on row 0.
    if (key == stroke && rowCount() > 0) return std::clamp(row, 0, rowCount() - 1);
  }
  return std::nullopt;
}

const std::string& RowBrowser::seek(char typed) {
  const long long now = Desktop::current().now();
  if (now - soughtAt_ > kTypingPauseMilliseconds) sought_.clear();
  soughtAt_ = now;
  return sought_ += typed;
}

std::optional<int> RowBrowser::rowSought(char typed, const std::function<std::string(int)>& textOf) {
  const auto firstFrom = [&](int start) -> std::optional<int> {
    // Wraps round and looks at each row once. With no rows the loop never runs, so the remainder
    // by zero is not reached.
    for (int distance = 0; distance < rowCount(); ++distance) {
      const int row = (start + distance) % rowCount();
      if (beginsWithAnyCase(trimLeft(textOf(row)), sought_)) return row;
    }
    return std::nullopt;
  };
  if (seek(typed).size() > 1) {
    // A longer text may still fit the current row, so the search begins there: after "b" has found
    // "Bern", "be" stays on it. A single letter begins one row further on.
    if (const std::optional<int> row = firstFrom(std::max(0, index_))) return row;
    // What leads nowhere starts a new search, so that one letter pressed again steps through its rows.
    sought_ = typed;
  }
  return firstFrom(index_ + 1);
}

void ListBox::setRows(TextRows rows) {
  rows_ = std::move(rows);
  // When the rows become fewer, the selection moves to the last one: index 7 with 5 new rows
  // becomes 4.
  setIndex(std::min(index_, rowCount() - 1));
}

std::string ListBox::text(int column) const {
  return cellOf(rows_, index_, column);
}

std::vector<RowBrowser::Heading> ListBox::headings() const {
  std::vector<Heading> headings;
  for (const ListColumn& column : columns_) {
    headings.push_back({.text = column.heading,
                        .width = column.width,
                        .align = column.align,
                        .tooltip = column.tooltip,
                        .pixels = column.pixels});
  }
  return headings;
}

std::vector<RowBrowser::Cell> ListBox::cellsOf(int row) const {
  const CellColours colours = rowColours_ ? rowColours_(row) : CellColours();
  std::vector<Cell> cells;
  for (int column = 0; column < std::ssize(columns_); ++column) {
    cells.push_back({.text = cellOf(rows_, row, column), .colours = colours});
  }
  return cells;
}

bool ListBox::userClickedCell(int row, int, Click click) {
  sought_.clear();
  // Only a double click on the row already current activates it; on another row it picks, as a
  // single click does.
  if (click == Click::Double && row == index_) return fire(onActivate_);
  // A click other than the left one on the current row leaves it as it is and fires no pick.
  return (click != Click::Left && row == index_) || pick(row);
}

void ListBox::userClickedHeading(int column, Click click) {
  if (onHeadingClick_) fire([=, handler = onHeadingClick_] { handler(column, click); });
}

void ListBox::userMovedRow(int from, int to) {
  const auto exists = [this](int row) { return row >= 0 && row < rowCount(); };
  if (!onMove_ || from == to || !exists(from) || !exists(to)) return;
  bool allowed = false;
  if (!fire([&, allow = onMove_] { allowed = allow(from, to); }) || !allowed) return;
  // Checked again, since the handler that allowed the move may have changed the rows.
  if (!exists(from) || !exists(to)) return;
  std::vector<std::string> moved = std::move(rows_[from]);
  rows_.erase(rows_.begin() + from);
  // `to` is the row's place in the finished list, so it needs no correction after the erase:
  // moving row 1 to 3 in A B C D gives A C D B.
  rows_.insert(rows_.begin() + to, std::move(moved));
  setIndex(to);
  fire(onPick_);
}

bool ListBox::pick(int row) {
  const bool differs = row != index_;
  setIndex(row);
  // The change event fires only for a different row, the pick event each time. False from either
  // stops the caller.
  return (!differs || fire(onChange_)) && fire(onPick_);
}

bool ListBox::handleKey(KeyStroke stroke) {
  if (onMove_ && (stroke == ctrl(Key::Up) || stroke == ctrl(Key::Down))) {
    userMovedRow(index_, index_ + (stroke.key == Key::Up ? -1 : 1));
    return true;
  }
  if (stroke == Key::Enter && onActivate_ && index_ != kNoRow) {
    fire(onActivate_);
    return true;
  }
  if (!stroke.types()) sought_.clear();
  const bool toEdge = stroke == Key::Home || stroke == Key::End;
  // `rowAfter` knows the edges only as Ctrl+Home and Ctrl+End, so plain Home and End are turned
  // into those.
  const std::optional<int> row =
      stroke.types() ? rowSought(stroke.character, [this](int at) { return cellOf(rows_, at, 0); })
                     : rowAfter(toEdge ? ctrl(stroke) : stroke);
  if (row && *row != index_) pick(*row);
  // A key that leads to the row already current still counts as handled, such as Down on the last
  // row.
  return row.has_value();
}

DropDown::DropDown() {
  list_.onClick([this] { userPicked(list_.index()); });
}

DropDown& DropDown::setRows(TextRows rows) {
  list_.setRows(std::move(rows));
  findWanted();
  changed();
  return *this;
}

DropDown& DropDown::boundColumn(int column) {
  boundColumn_ = column;
  findWanted();
  changed();
  return *this;
}

void DropDown::setIndex(int index) {
  const int before = std::exchange(index_, index >= 0 && index < rowCount() ? index : kNoRow);
  const std::optional<std::string> wanted = index_ == kNoRow ? std::nullopt : std::optional(text());
  const bool shownAsItWas = before == index_ && wanted_ == wanted;
  wanted_ = wanted;
  if (!shownAsItWas) changed();
  store();
}

std::string DropDown::text(int column) const {
  return cellOf(rows(), index_, column);
}

void DropDown::load(const Value& value) {
  // Kept even when no row has this value, so that rows set later can still be matched to it.
  wanted_ = value.isNull() ? std::nullopt : std::optional(asText(value));
  findWanted();
}

void DropDown::findWanted() {
  const auto isWanted = [this](int row) {
    return wanted_ && row >= 0 && row < rowCount() && sameText(cellOf(rows(), row, boundColumn_), *wanted_);
  };
  // A current row that still matches is kept; otherwise, of several rows with the same value, the
  // first would always win.
  if (isWanted(index_)) return;
  index_ = kNoRow;
  for (int row = 0; row < rowCount() && index_ == kNoRow; ++row) {
    if (isWanted(row)) index_ = row;
  }
}

void DropDown::open() {
  if (open_ || isReadOnly() || !isUsable()) return;
  std::vector<ListColumn> columns(shownColumns_);
  for (int column = 0; column < shownColumns_; ++column) {
    for (int row = 0; row < rowCount(); ++row) {
      // Each column is at least one character wider than its longest text, so "Oslo" asks for 5.
      const int length = static_cast<int>(trimRight(cellOf(rows(), row, column)).size());
      columns[column].width = std::max(columns[column].width, length + 1);
    }
    if (column < std::ssize(columnPixels_)) columns[column].pixels = columnPixels_[column];
  }
  // As many lines as rows, from 1 up to `shownRows_`: with 8 allowed, 3 rows give 3 lines, 40 give
  // 8 and none gives 1. The inner maximum keeps the upper bound of the clamp from falling below
  // the lower.
  list_.columns(std::move(columns)).lines(std::clamp(rowCount(), 1, std::max(shownRows_, 1)));
  list_.sought_.clear();
  Desktop::current().setOpenList(this);
  // `close` leaves this set, because the keys act differently once the list has been dropped.
  dropped_ = true;
  show(open_, true);
  list_.setIndex(index_);
}

void DropDown::close() {
  if (!open_) return;
  show(open_, false);
  Desktop::current().setOpenList(nullptr);
}

void DropDown::userOpened() {
  // The handler runs before `open` measures the columns, so it can still fill the rows.
  if (!open_ && !isReadOnly() && fire(onOpen_)) open();
}

bool DropDown::userPicked(int row) {
  // Closed first, so that the handlers below run with the list already out of the way, and a
  // read-only box closes too.
  close();
  if (isReadOnly() || row == kNoRow) return true;
  if (row != index_) {
    index_ = row;
    wanted_ = text();
    if (!chosen()) return false;
  }
  return fire(onPick_);
}

bool DropDown::claims(KeyStroke stroke) const {
  const bool afterDrop = dropped_ && arrowsMoveFocus_;
  // These are the states in which `handleKey` uses Esc and Enter itself.
  return (open_ || afterDrop) && (stroke == Key::Escape || stroke == Key::Enter);
}

bool DropDown::handleKey(KeyStroke stroke) {
  if (open_) return handleKeyWhileOpen(stroke);
  if (stroke == Key::Space || stroke == alt(Key::Down)) {
    userOpened();
    return true;
  }
  if (dropped_ && arrowsMoveFocus_ && handleKeyAfterDrop(stroke)) return true;
  const bool isArrow = stroke == Key::Up || stroke == Key::Down;
  const bool sideArrowsMove = arrowsMoveFocus_ && !(dropped_ && sideArrowsStayAfterDrop_);
  if (sideArrowsMove && form() && (stroke == Key::Left || stroke == Key::Right)) {
    stroke == Key::Left ? form()->focusPrevious() : form()->focusNext();
    return true;
  }
  if (isReadOnly() || (isArrow && arrowsMoveFocus_ && !dropped_)) return false;
  // The inner list moves from its own index, which may be stale, so it is first set to this box's
  // row.
  list_.setIndex(index_);
  if (!list_.handleKey(stroke)) return false;
  if (list_.index() != index_) userPicked(list_.index());
  return true;
}

/// Enter moves on and Esc is swallowed. Up and Down are left to the closed list, which chooses with them.
bool DropDown::handleKeyAfterDrop(KeyStroke stroke) {
  if (stroke == Key::Escape) return true;
  if (stroke != Key::Enter || !form()) return false;
  form()->focusNext();
  return true;
}

bool DropDown::handleKeyWhileOpen(KeyStroke stroke) {
  if (stroke == Key::Escape || stroke == alt(Key::Up)) {
    close();
    return true;
  }
  const bool movesOn = stroke == Key::Enter || stroke.key == Key::Tab;
  // Space picks the row unless a search is under way; then it belongs to the text, as in "New
  // York".
  if (!movesOn && !(stroke == Key::Space && list_.sought_.empty())) {
    list_.handleKey(stroke);
    return true;
  }
  // Handlers of the pick may have moved the focus already, and then Enter or Tab must not move it
  // a second time.
  if (userPicked(list_.index()) && movesOn && hasFocus()) {
    stroke.shift ? form()->focusPrevious() : form()->focusNext();
  }
  return true;
}

}  // namespace rvde::forms
