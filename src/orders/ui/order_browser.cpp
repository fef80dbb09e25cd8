/*
 * Runs the search window: it lists the orders, sorts and narrows them, and moves to the one
 * sought. The constructor wires the controls, lays them out, fills the list and only then seeks
 * the start value. After that the handlers work through three shared things: search_, which
 * supplies the rows and the matches, sort_, which list() reads whenever it refills the grid, and
 * remembered_, the order that F4 goes back to. A choice ends in select(), and combrowwom hands it
 * to the caller.
 */
#include "orders/ui/order_browser.h"

#include "deferred_screens/ui/screen_tracking_form.h"
#include "orders/ui/order_summary.h"
#include "platform/base/text.h"
#include "session/database.h"
#include "session/session.h"

namespace rvde {
namespace {

using namespace forms;

// The grid has one more column than this, the replication references. Indexes from this count up
// have no search box and no entry in kSearchColumns, so the handlers test a grid column against it
// before they use it.
constexpr int kSearchColumnCount = kSearchColumns.size();

bool holdsNumbers(int column) {
  return kSearchColumns[column].keys == SearchColumn::Keys::Numbers;
}

}  // namespace

OrderBrowser::OrderBrowser(const OrderTables& tables, std::string_view startValue, ListColumn column)
    : Form("", Placement::Screen),
      tables_(tables),
      session_(tables.session()),
      search_(tables),
      sort_(usualSortBy(column)) {
  setUpGrid();
  setUpSearchBoxes();
  setUpFind();
  setUpChoices();
  setUpKeys();
  arrange();
  list();
  startAt(trim(startValue), column);
  session_.prompts().clearNotice();
}

OrderBrowser::Sort OrderBrowser::usualSortBy(int column) {
  return {column, holdsNumbers(column)};
}

void OrderBrowser::setUpGrid() {
  grid_.onHeadingClick([this](int column) { clickHeading(column); })
      .onKey([this](KeyStroke stroke) { return handleGridKey(stroke); })
      .onRightClick([this] { showSummary(); });
  // A double click selects only in a searchable column, and not on an order on hold.
  grid_.onDoubleClick([this] {
    if (!currentIsOnHold() && grid_.currentColumn() < kSearchColumnCount) select();
  });
  grid_.onSearch([this](const std::string& typed) {
    if (grid_.currentColumn() < kSearchColumnCount) seek(grid_.currentColumn(), typed);
  });
}

void OrderBrowser::setUpSearchBoxes() {
  for (int column = 0; column < kSearchColumnCount; ++column) {
    boxes_[column]
        .upperCase()
        .maxLength(kSearchColumns[column].field.width)
        .onFocusGained([this, column] { enterSearchBox(column); })
        .onChange([this, column] { searchAsTyped(column); })
        .onKey([this, column](KeyStroke stroke) { return handleSearchBoxKey(column, stroke); });
  }
  boxes_[kNumber].digitsOnly();
}

void OrderBrowser::setUpFind() {
  // Only one kind of search shows at a time: coming here empties the boxes, and enterSearchBox
  // empties this text in turn.
  findText_.onFocusGained([this] { clearSearchBoxes(); });
  find_.accessKey('F').onRun([this] { findFrom(0); });
  findNext_.accessKey('N').onRun([this] { findFrom(grid_.index() + 1); });
  goTop_.accessKey('T').onRun([this] { grid_.setIndex(0); });
}

void OrderBrowser::setUpChoices() {
  // A pick narrows the list only once the user leaves the dealer list, so Ctrl+D there still selects from the
  // list as it was.
  dealers_.enabled(false).onFocusLost([this] { applyDealerFilter(); });
  // Ticking or clearing the box refilters at once; when it is cleared, the dealer passed on is
  // empty.
  oneDealer_.onChange([this] {
    dealers_.enabled(oneDealer_.isChecked());
    applyDealerFilter();
  });
  byEditDate_.onChange([this] { toggleEditDateSort(); });

  const bool tracksScreens = session_.database().gplantdatabase && !tables_.isQuotes();
  screens_.visible(tracksScreens).accessKey('D').onRun([this] { trackScreens(); });
  // Held orders keep the button and its access key but not F1.
  if (!tables_.isHeld()) screens_.key(Key::F1);
}

void OrderBrowser::setUpKeys() {
  // A search box has searched as it was typed, so these keys leave it as it stands; taking it in first would
  // bring the focus back to it, and that re-entry would sort its column afresh.
  const HalfTyped asItStands = HalfTyped::Ignore;
  key(
      Key::F2, [this] { findText_.enter(); }, asItStands);
  key(
      Key::F3,
      [this] {
        // The boxes are disabled while the list is in order of edit date, so F3 then does nothing.
        if (!byEditDate_.isChecked()) boxes_[sort_.column].enter();
      },
      asItStands);
  key(
      Key::F4, [this] { returnToGrid(); }, asItStands);
  // With the dealer list disabled, F5 goes to the check box that enables it.
  key(
      Key::F5, [this] { dealers_.isEnabled() ? dealers_.enter() : oneDealer_.enter(); }, asItStands);
  key(
      Key::F8, [this] { find_.enter(); }, asItStands);
  key(
      Key::F9, [this] { findNext_.enter(); }, asItStands);
  key(
      Key::F10, [this] { goTop_.enter(); }, asItStands);
  key(
      ctrl('I'), [this] { showSummary(); }, asItStands);
  key(
      ctrl('D'), [this] { select(); }, asItStands);
  // The help line offers F12 to escape, so it leaves as Esc does.
  key(
      Key::F12, [this] { close(); }, HalfTyped::Ignore);
  closeOnEscape();
}

// A start column of numbers is sought among the primary order numbers, whichever column it is.
// Only the job name and P.O. boxes take the start value themselves; for any other column it goes
// into the number box. Focus waits until the form has opened, and gaining it runs enterSearchBox,
// which spares the text of the box entered.
void OrderBrowser::startAt(std::string_view value, int column) {
  if (!value.empty()) seek(holdsNumbers(column) ? kNumber : column, value);
  TextBox& box = boxes_[column == kJobName || column == kPurchaseOrder ? column : kNumber];
  box.setText(value);
  onOpened([&box] { box.focus(); });
}

// Listing and sorting.

void OrderBrowser::list() {
  // The edit-date order overrides sort_: it always runs newest first, and no heading is marked as
  // sorted.
  const bool newestEditFirst = byEditDate_.isChecked();
  const Rows rows =
      search_.sortedBy(newestEditFirst ? kxwom::FLASTEDIT : kSearchColumns[sort_.column].sortTag);
  grid_.setRows(tables_.headers(), sort_.descending || newestEditFirst ? rows.backwards() : rows);
  grid_.markSorted(newestEditFirst ? kNoRow : sort_.column,
                   sort_.descending ? DataGrid::Sorted::Descending : DataGrid::Sorted::Ascending);
}

void OrderBrowser::sortBy(Sort sort) {
  if (sort == sort_) return;
  sort_ = sort;
  list();
}

void OrderBrowser::clickHeading(int column) {
  if (byEditDate_.isChecked() || column >= kSearchColumnCount) return;
  // Taken before the list is refilled, so that F4 can return to the order the user was on.
  remembered_ = grid_.currentRow();
  // A second click on the same heading turns the order round; a new heading starts in its usual
  // one. A text column thus goes ascending, descending, ascending.
  sortBy(column == sort_.column ? Sort{column, !sort_.descending} : usualSortBy(column));
}

void OrderBrowser::toggleEditDateSort() {
  for (TextBox& box : boxes_) box.enabled(!byEditDate_.isChecked());
  // Set directly and not through sortBy, which would return without refilling when the list was
  // already sorted this way, and the change of check box would not show.
  sort_ = usualSortBy(kNumber);
  list();
  grid_.setIndex(0);
  goToCell(kNumber);
}

void OrderBrowser::applyDealerFilter() {
  // The filter is kept in search_, so it still holds when the list is sorted again.
  search_.keepToDealer(oneDealer_.isChecked() ? dealers_.text() : "");
  list();
}

// Searching.

void OrderBrowser::enterSearchBox(int column) {
  clearSearchBoxes(column);
  findText_.setText("");
  remembered_ = grid_.currentRow();
  sortBy(usualSortBy(column));
}

// The default, kNoRow, equals no column and so clears every box.
void OrderBrowser::clearSearchBoxes(int kept) {
  for (int column = 0; column < kSearchColumnCount; ++column) {
    if (column != kept) boxes_[column].setText("");
  }
}

void OrderBrowser::searchAsTyped(int column) {
  // The numbers that begin alike then follow the match downwards.
  if (holdsNumbers(column)) sortBy({column, false});
  // An emptied number box starts over: nothing is remembered and the list goes to its top, which
  // is the lowest number after the ascending sort above.
  if (column == kNumber && isBlank(boxes_[column].text())) {
    remembered_.reset();
    grid_.setIndex(0);
  } else {
    seek(column, boxes_[column].text());
  }
}

// Tries for a match first and settles for the nearest order otherwise. Only a match replaces
// remembered_, so after a near miss F4 goes back to the order marked before it.
void OrderBrowser::seek(int column, std::string_view text) {
  std::optional<Row> found = search_.match(kSearchColumns[column], text);
  if (found) {
    remembered_ = found;
  } else {
    found = search_.nearest(kSearchColumns[column], text);
  }
  // Past every key the list stands at its end, with no current order.
  if (!found || !grid_.setCurrentRow(*found)) grid_.setIndex(kNoRow);
}

// Looks down the list as it is now sorted and filtered, without wrapping round: Find Next on row 4
// starts at row 5. When nothing mentions the text, the current row stays.
void OrderBrowser::findFrom(int firstRow) {
  const std::string sought = trim(findText_.text());
  if (sought.empty()) return;
  for (int row = firstRow; row < grid_.rowCount(); ++row) {
    if (!mentions(grid_.rowAt(row), sought)) continue;
    grid_.setIndex(row);
    remembered_ = grid_.currentRow();
    return;
  }
}

// Moving between the boxes and the list.

bool OrderBrowser::handleSearchBoxKey(int column, KeyStroke stroke) {
  // Tab from the job name (5) or job address (6) goes to the dealer box (0), and Shift+Tab from
  // the dealer box goes to the job name, so this ring passes the job address by.
  if (stroke == Key::Tab && column >= kJobName) {
    boxes_[kDealer].enter();
  } else if (stroke == shift(Key::Tab) && column == kDealer) {
    boxes_[kJobName].enter();
  } else if (stroke == Key::Enter) {
    goToCell(column);
  } else if (stroke == ctrl(Key::Home) || stroke == ctrl(Key::End) || stroke == ctrl(Key::Down)) {
    // Ctrl+Down enters the grid on the row where it stands; the other two go to the first or last
    // row beforehand.
    if (stroke != ctrl(Key::Down)) grid_.setIndex(stroke == ctrl(Key::Home) ? 0 : grid_.rowCount() - 1);
    remembered_ = grid_.currentRow();
    goToCell(column);
  } else {
    return false;
  }
  return true;
}

bool OrderBrowser::handleGridKey(KeyStroke stroke) {
  // While a cell is being edited, its editor gets every key, Enter included.
  if (grid_.editor() != nullptr) return false;
  const bool isCommand = stroke == Key::Enter || stroke == ctrl(Key::Up);
  // On an order on hold, Enter and Ctrl+Up are swallowed; other keys answer false and go on to the
  // grid.
  if (currentIsOnHold() || !isCommand) return isCommand;

  if (stroke == Key::Enter) {
    select();
  } else if (grid_.currentColumn() < kSearchColumnCount) {
    remembered_ = grid_.currentRow();
    boxes_[grid_.currentColumn()].enter();
  }
  return true;
}

void OrderBrowser::goToCell(int column) {
  grid_.setCurrentColumn(column);
  grid_.enter();
}

void OrderBrowser::returnToGrid() {
  if (remembered_) grid_.setCurrentRow(*remembered_);
  if (!byEditDate_.isChecked()) goToCell(sort_.column);
}

// The current order.

bool OrderBrowser::currentIsOnHold() const {
  // An empty list position counts as not on hold, and no alert is asked for.
  const std::optional<Row> header = grid_.currentRow();
  return header && onholdalert(session_.prompts(), *header);
}

void OrderBrowser::select() {
  selection_ = grid_.currentRow();
  // Without a current order the window stays open.
  if (selection_) accept();
}

void OrderBrowser::showSummary() {
  if (const std::optional<Row> header = grid_.currentRow()) quickworkorderheaderdisplay(tables_, *header);
}

void OrderBrowser::trackScreens() {
  const std::optional<Row> header = grid_.currentRow();
  processdeferredscreens(tables_, header ? ScreenTrackingStart{(*header)[fwkorderno], "RVDLRPROF", "OE-EDIT"}
                                         : ScreenTrackingStart());
}

// No caller asks for the barcode scan-status view, so the window has no such mode.
std::optional<Row> combrowwom(const OrderTables& tables, std::string_view startValue) {
  OrderBrowser browser(tables, startValue);
  browser.run();
  // Copied into the result before the browser is destroyed; empty when the user left without
  // selecting.
  return browser.selection();
}

}  // namespace rvde
