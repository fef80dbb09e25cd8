/*
 * Draws lists, grids and drop-down fields, and passes clicks and row drags on to their controls. A
 * RowsView pairs a RowBrowser with a scrolling widget: update() has the widget copy the headings,
 * work out the column edges and set the scroll bars, and painting and hit testing then share those
 * edges. Cells are fetched from the control row by row while painting, so scrolling needs no copy
 * of the data. The drop-down view paints a closed field and, when its control opens or closes,
 * places the list's own view over the window or detaches it.
 */
#include <map>
#include <string>

#include <QAbstractScrollArea>
#include <QFile>
#include <QFont>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QToolTip>

#include "platform/forms/data_grid.h"
#include "platform/forms/qt/painted_view.h"

namespace rvde::forms {
namespace {

using namespace theme;

constexpr int kHeadingHeight = 28;
constexpr int kHeadingLine = 16;
constexpr int kCellPadding = 6;
// Room left of the first column for the three short lines by which a movable row is dragged.
constexpr int kGripWidth = 16;
constexpr int kFrame = 2;
// A row of several lines: the height each line past the first adds, and the room above the first.
constexpr int kTextLineHeight = 16;
constexpr int kTextLinePadding = 4;

/// Paints the rows that are in view, and asks its control for no others.
class RowsWidget : public QAbstractScrollArea {
 public:
  explicit RowsWidget(const RowBrowser& rows) : rows_(rows) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kFrame);
    // Lets the panel that event() paints on the widget itself show through behind the rows.
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(24);
  }

  /// The cell editor of a grid, which lies over the current cell.
  QWidget* editor = nullptr;

  /// Where a dragged row would land.
  int dropRow = kNoRow;

  // Takes a fresh copy of the headings, which layout, hit testing and painting use until the next
  // call. It must run after the control's headings or number of rows change, or the edges and
  // scroll ranges stay behind.
  void follow() {
    headings_ = rows_.headings();
    // When no heading has a text or a picture the row of headings goes altogether, and rows start
    // at the top.
    hasHeadings_ = std::ranges::any_of(
        headings_, [](const auto& heading) { return !heading.text.empty() || !heading.picture.empty(); });
    headingLines_ = 1;
    for (const auto& heading : headings_)
      headingLines_ = std::max(headingLines_, 1 + static_cast<int>(std::ranges::count(heading.text, '\r')));
    // Comes last, since the number of rows in view depends on the height of the headings found
    // above.
    fit();
  }

  /// A row of several lines grows by a line of text for each line past the first.
  int rowHeight() const {
    // A height fixed by the control wins. Otherwise three lines of text add 2 * 16 pixels to the
    // usual row.
    if (rows_.rowPixels() > 0) return rows_.rowPixels();
    return kRowHeight + (rows_.textLines() - 1) * kTextLineHeight;
  }

  // Counts whole rows: 220 pixels with headings of 28 and rows of 24 hold 8. The least is 1, which
  // keeps the bounds that reveal() clamps to in order.
  int rowsInView() const { return std::max(1, (viewport()->height() - headingHeight()) / rowHeight()); }

  /// In the viewport. Row `kNoRow` is the headings.
  QRect cellArea(int row, int column) const {
    // The vertical bar counts rows and the horizontal one pixels. Scrolled to row 5, with headings
    // of 28 and rows of 24, row 7 starts at 28 + 2 * 24 = 76. The column must exist, as at()
    // throws for one that does not.
    const int top = row == kNoRow ? 0 : headingHeight() + (row - verticalScrollBar()->value()) * rowHeight();
    const int scrolled = column < frozen() ? 0 : horizontalScrollBar()->value();
    return {edges_.at(column) - scrolled, top, edges_.at(column + 1) - edges_.at(column),
            row == kNoRow ? headingHeight() : rowHeight()};
  }

  // Below the last row this gives a number of rowCount() or more, so callers compare or clamp it.
  int rowAt(int y) const {
    return y < headingHeight() ? kNoRow : verticalScrollBar()->value() + (y - headingHeight()) / rowHeight();
  }

  int columnAt(int x) const {
    const int along = x < frozenEdge() ? x : x + horizontalScrollBar()->value();
    // Finds the first right edge beyond the point: with edges 0, 50 and 120, 60 falls in column 1.
    // A hidden column has two equal edges and is passed over. The grip counts as column 0, and the
    // space right of the last column as kNoRow.
    const auto after = std::upper_bound(edges_.begin() + 1, edges_.end(), along);
    return after == edges_.end() ? kNoRow : static_cast<int>(after - edges_.begin()) - 1;
  }

  void reveal(int row, int column) {
    QScrollBar& down = *verticalScrollBar();
    // Scrolls no further than needed: with 8 rows in view from row 0, revealing row 10 moves the
    // top to 3, and a row already in view moves nothing.
    if (row != kNoRow) down.setValue(std::clamp(down.value(), row - rowsInView() + 1, row));
    // Columns that stay in place are in view at any scroll position.
    if (column == kNoRow || column < frozen() || column >= std::ssize(headings_)) return;
    QScrollBar& along = *horizontalScrollBar();
    // Brings the right edge into view, but not at the cost of the left one: a column wider than
    // the view shows its beginning.
    along.setValue(std::min(edges_[column] - frozenEdge(),
                            std::max(along.value(), edges_[column + 1] - viewport()->width())));
  }

  QSize sizeHint() const override {
    int width = gripWidth() + 2 * kFrame + 14;
    for (const auto& heading : headings_)
      width += heading.isOpen() ? 200 * heading.visible : usualWidth(heading);
    // A list that gives no number of lines asks for the height of ten.
    return {std::min(width, 1280), heightOf(rows_.lineCount() > 0 ? rows_.lineCount() : 10)};
  }
  QSize minimumSizeHint() const override { return {80, heightOf(1)}; }

 protected:
  bool event(QEvent* event) override {
    // Paint events for the widget itself come here and replace Qt's frame; those for the viewport
    // arrive in paintEvent().
    if (event->type() != QEvent::Paint) return QAbstractScrollArea::event(event);
    QPainter painter(this);
    const bool focused = rows_.hasFocus() && isEnabled();
    drawPanel(painter, rect(), kCard, focused ? kAccent : kBorder, 4, focused ? 2 : 1);
    return true;
  }

  bool viewportEvent(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    const auto& help = static_cast<QHelpEvent&>(*event);
    const int column = rowAt(help.y()) == kNoRow ? columnAt(help.x()) : kNoRow;
    const bool ofHeading = column != kNoRow && !headings_[column].tooltip.empty();
    // An empty text hides a tip that is still showing, as when the pointer leaves a heading that
    // has one.
    QToolTip::showText(help.globalPos(), ofHeading ? qt(headings_[column].tooltip) : toolTip());
    return true;
  }

  void resizeEvent(QResizeEvent*) override {
    fit();
    // Needs the ranges that fit() has just set, and keeps the current cell in view when the widget
    // shrinks.
    reveal(rows_.index(), rows_.currentColumn());
  }

  void scrollContentsBy(int, int) override {
    // The editor is a child of the viewport and does not move with the painted rows by itself.
    // Everything is painted again because the headings and the columns in place do not scroll
    // along.
    placeEditor();
    viewport()->update();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    // Without headings there are no columns either, and cellArea() would throw for column 0.
    if (headings_.empty()) return;
    const int first = verticalScrollBar()->value();
    // One row more than fit whole, for the one cut off at the bottom.
    for (int row = first; row < std::min(rows_.rowCount(), first + rowsInView() + 1); ++row)
      paintRow(painter, row);
    if (hasHeadings_) paintHeadings(painter);
    if (dropRow == kNoRow) return;
    const QRect target = cellArea(dropRow, 0);
    // The mark runs along the bottom of a target after the current row, and otherwise along its
    // top.
    painter.fillRect(0, dropRow > rows_.index() ? target.bottom() : target.top(), width(), 2, kAccent);
  }

 private:
  using Heading = RowBrowser::Heading;

  /// A heading of two lines, written with a carriage return between them, makes the row of headings taller,
  /// unless its control fixes the height.
  int headingHeight() const {
    if (!hasHeadings_) return 0;
    if (rows_.headingPixels() > 0) return rows_.headingPixels();
    return kHeadingHeight + (headingLines_ - 1) * kHeadingLine;
  }

  int frozen() const {
    // edges_ holds one entry more than there are columns, so this limits the number to those that
    // exist.
    return std::clamp(rows_.frozenColumns(), 0, static_cast<int>(std::ssize(edges_)) - 1);
  }

  /// Where the scrolling columns begin to show; 0 when none stays in place.
  int frozenEdge() const { return frozen() > 0 ? edges_[frozen()] : 0; }

  /// The scrolling columns first, so that those in place cover any that slid under them.
  std::vector<int> paintingOrder() const {
    std::vector<int> order;
    for (int column = frozen(); column < std::ssize(headings_); ++column) order.push_back(column);
    for (int column = 0; column < frozen(); ++column) order.push_back(column);
    return order;
  }

  /// Covers what slid under the columns in place, and marks where they end.
  void coverUnderFrozen(QPainter& painter, int top, int height, const QColor& colour) const {
    if (frozen() == 0) return;
    painter.fillRect(0, top, frozenEdge(), height, colour);
    if (horizontalScrollBar()->value() > 0) painter.fillRect(frozenEdge() - 1, top, 1, height, kBorder);
  }
  int gripWidth() const { return rows_.hasMovableRows() ? kGripWidth : 0; }
  int heightOf(int lines) const { return headingHeight() + lines * rowHeight() + 2 * kFrame; }

  static int leastWidth(const Heading& heading) {
    // A width fixed in pixels is both the least and the usual one, so such a column neither grows
    // nor shrinks.
    if (heading.pixels > 0) return heading.visible ? heading.pixels : 0;
    int ofWords = 0;
    if (heading.picture.empty()) {
      for (const QString& line : qt(heading.text).split('\n'))
        ofWords = std::max(ofWords, textWidth(line, theme::font(true, 12)));
    }
    const int ofPicture = heading.picture.empty() ? 0 : kHeadingHeight - 8;
    // The 14 pixels are those that paintHeadings() takes away for the sort arrow.
    const int ofHeading = std::max(ofWords, ofPicture) + (heading.sorted ? 14 : 0) + 1;
    // Allows 6.5 pixels a character: a width of 10 needs 65, plus 12 of padding, unless the
    // heading is wider. A hidden column takes none.
    return heading.visible ? std::max(ofHeading, std::max(heading.width, 2) * 13 / 2) + 2 * kCellPadding : 0;
  }

  static int usualWidth(const Heading& heading) {
    if (heading.pixels > 0) return leastWidth(heading);
    return heading.visible ? std::max(leastWidth(heading), charactersWide(heading.width) + 2 * kCellPadding)
                           : 0;
  }

  /// Spare room goes to the columns without a width, or else to the texts. A lack of it narrows the texts,
  /// or where there are none all columns: a code, a date or an amount cut short is no use to anyone.
  std::vector<int> columnWidths() const {
    const bool anyOpen =
        std::ranges::any_of(headings_, [](const Heading& h) { return h.visible && h.isOpen(); });
    const auto isText = [](const Heading& h) { return h.align == Align::Left && h.width > 10; };
    const bool anyText = std::ranges::any_of(headings_, isText);
    // What is left once the columns have their usual widths; below zero they do not fit.
    int spare = viewport()->width() - gripWidth();
    for (const Heading& heading : headings_) spare -= usualWidth(heading);
    // The lack is noted once, when the lambda is made, because spare changes while it is handed
    // out below and the rule for sharing must not change with it.
    const auto shareOf = [&, lacking = spare < 0](const Heading& heading) {
      if (heading.pixels > 0) return 0;
      if (lacking) return isText(heading) || !anyText ? usualWidth(heading) - leastWidth(heading) : 0;
      return (anyOpen ? heading.isOpen() : isText(heading) || !anyText) ? usualWidth(heading) : 0;
    };
    int shares = 0;
    for (const Heading& heading : headings_) shares += shareOf(heading);
    std::vector<int> widths;
    for (const Heading& heading : headings_) {
      // Dividing what remains by the shares that remain loses no pixel to rounding: 100 over
      // shares of 100 and 200 gives 33, then 67 * 200 / 200 = 67. When narrowing, a column gives
      // up its share at most: with -50 to spare and a single share of 30 it loses 30, and the
      // other 20 are left to horizontal scrolling.
      const int extra = shares > 0 ? std::max(-shareOf(heading), spare * shareOf(heading) / shares) : 0;
      widths.push_back(usualWidth(heading) + extra);
      spare -= extra;
      shares -= shareOf(heading);
    }
    return widths;
  }

  void fit() {
    // The edges come first: setting a range can move a scroll bar, which places the editor by them
    // at once.
    edges_ = {gripWidth()};
    for (const int width : columnWidths()) edges_.push_back(edges_.back() + width);
    // The last position puts the last row at the bottom: 20 rows with 8 in view scroll to 12 at
    // most.
    verticalScrollBar()->setRange(0, std::max(0, rows_.rowCount() - rowsInView()));
    verticalScrollBar()->setPageStep(rowsInView());
    horizontalScrollBar()->setRange(0, std::max(0, edges_.back() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    placeEditor();
    viewport()->update();
  }

  void placeEditor() {
    if (!editor || rows_.index() == kNoRow) return;
    // One pixel taller than the cell at top and bottom.
    editor->setGeometry(cellArea(rows_.index(), rows_.currentColumn()).adjusted(0, -1, 0, 1));
  }

  void paintHeadings(QPainter& painter) const {
    const int height = headingHeight();
    painter.fillRect(0, 0, width(), height, kBand);
    for (const int column : paintingOrder()) {
      // Column 0 is the first of those in place to be painted, so by now the scrolling ones are
      // drawn and can be covered. This comes before the test for hidden columns, as a hidden first
      // column must not prevent it.
      if (column == 0) coverUnderFrozen(painter, 0, height, kBand);
      const Heading& heading = headings_[column];
      if (!heading.visible) continue;
      QFont font = theme::font(heading.lettering != Heading::Lettering::Plain, 12);
      font.setItalic(heading.lettering == Heading::Lettering::BoldItalic);
      painter.setFont(font);
      QRect area = cellArea(kNoRow, column).adjusted(kCellPadding, 0, -kCellPadding, 0);
      // Zero means unsorted; the sign chooses which way the arrow points.
      if (heading.sorted) {
        drawChevron(painter, {area.right() - 9, 0, 10, height}, heading.sorted < 0, kAccent);
        area.adjust(0, 0, -14, 0);
      }
      // A picture stands in place of the text, and one that cannot be read gives way to it.
      if (const QImage& picture = headingPicture(heading.picture); !picture.isNull()) {
        drawHeadingPicture(painter, area, picture);
        continue;
      }
      painter.setPen(heading.sorted ? kAccent : kCaption);
      painter.drawText(area, qt(heading.align), qt(heading.text));
    }
  }

  /// Read once for each file, for as long as the grid lives.
  const QImage& headingPicture(const std::filesystem::path& file) const {
    static const QImage kNone;
    if (file.empty()) return kNone;
    auto found = pictures_.find(file);
    // A file that cannot be read is kept as a null image, so it is not tried again at each
    // painting.
    if (found == pictures_.end())
      found = pictures_.emplace(file, QImage(QFile::decodeName(file.c_str()))).first;
    return found->second;
  }

  /// As large as the band allows and no larger than it is drawn, so that a small sign stays sharp.
  static void drawHeadingPicture(QPainter& painter, const QRect& area, const QImage& picture) {
    const int side = std::min(kHeadingHeight - 8, area.width());
    QSize size = picture.size();
    // Pictures are made smaller but not larger: one of 60 by 30 in an area 100 wide becomes 40 by
    // 20, while one of 16 by 16 stays as it is.
    if (size.height() > side || size.width() > area.width())
      size.scale(area.width(), side, Qt::KeepAspectRatio);
    QRect place({}, size);
    place.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture);
  }

  std::vector<RowBrowser::Cell> cellsOf(int row) const {
    try {
      return rows_.cellsOf(row);
    } catch (const std::exception& fault) {
      // Nothing may be thrown through Qt, and a message for each row painted would never end.
      return {{.text = fault.what(), .colours = {.text = kAlertColour}}};
    }
  }

  QColor markOf(bool active) const {
    const std::optional<RowBrowser::RowMarks>& marks = rows_.rowMarks();
    if (!marks) return active ? kSelection : kIdleSelection;
    return qt(active ? marks->focused : marks->idle);
  }

  void paintRow(QPainter& painter, int row) const {
    const QRect band(0, cellArea(row, 0).top(), width(), rowHeight());
    // Rows that belong to no form count as having the focus.
    const bool active = rows_.hasFocus() || !rows_.form();
    const bool current = row == rows_.index() && (active || rows_.marksRowWithoutFocus());
    const QColor rowBackground = !current ? kCard : markOf(active);
    if (current) painter.fillRect(band, rowBackground);
    const std::vector<RowBrowser::Cell> cells = cellsOf(row);
    for (const int column : paintingOrder()) {
      if (column == 0) coverUnderFrozen(painter, band.top(), rowHeight(), rowBackground);
      if (column >= std::ssize(cells) || !headings_[column].visible) continue;
      const QRect area = cellArea(row, column);
      const auto& background = cells[column].colours.background;
      // The mark of the current row takes precedence over a cell's own background.
      if (background && !current) painter.fillRect(area, qt(*background));
      paintCell(painter, area, cells[column], headings_[column]);
      if (current && active && column == rows_.currentColumn())
        drawPanel(painter, area, Qt::transparent, kAccent, 2);
    }
    // The last number is a height made from a bool: 1 draws a line under the row, and 0 draws none
    // under the current one.
    if (hasHeadings_) painter.fillRect(band.left(), band.bottom(), band.width(), !current, kBand);
    for (int line = 0; gripWidth() > 0 && line < 3; ++line)
      painter.fillRect(5, band.top() + 8 + 3 * line, 7, 1, kFaint);
  }

  void paintCell(QPainter& painter, const QRect& area, const RowBrowser::Cell& cell,
                 const RowBrowser::Heading& heading) const {
    const Align align = heading.align;
    if (cell.kind == CellKind::Check) return drawCheckBox(painter, area, cell.checked, isEnabled());
    QRect room = area.adjusted(kCellPadding, 0, -kCellPadding, 0);
    if (cell.kind == CellKind::Button) drawPanel(painter, area.adjusted(3, 2, -3, -2), kCard, kBorder);
    if (cell.kind == CellKind::List || cell.kind == CellKind::Combo) {
      drawChevron(painter, {room.right() - 9, room.top(), 10, room.height()}, true, kFaint);
      room.adjust(0, 0, -12, 0);
    }
    QFont font = theme::font(rows_.look().bold || cell.colours.bold);
    font.setItalic(cell.colours.italic);
    painter.setFont(font);
    // The cell's own colour holds even when disabled. Otherwise an enabled control uses its look's
    // colour or the usual one, and a disabled one the caption colour.
    painter.setPen(colourOr(cell.colours.text, isEnabled() ? colourOr(rows_.look().text, kText) : kCaption));
    if (heading.wraps) {
      QString lines = qt(cell.text);
      // The pair has to be replaced first, or each "\r\n" would turn into two line breaks.
      lines.replace("\r\n", "\n").replace('\r', '\n');
      painter.save();
      painter.setClipRect(room);
      painter.drawText(room.adjusted(0, kTextLinePadding, 0, 0),
                       (qt(align) & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap, lines);
      painter.restore();
      return;
    }
    const QString text =
        painter.fontMetrics().elidedText(qt(cell.text).replace('\n', ' '), Qt::ElideRight, room.width() + 4);
    painter.drawText(room, qt(align) | Qt::TextSingleLine | Qt::TextDontClip, text);
  }

  const RowBrowser& rows_;
  std::vector<Heading> headings_;
  // Left edge of each column, then the right edge of the last, in pixels before scrolling. It is
  // never empty, so frozen() and columnAt() work even before the first follow().
  std::vector<int> edges_{0};
  bool hasHeadings_ = false;
  int headingLines_ = 1;
  mutable std::map<std::filesystem::path, QImage> pictures_;
};

class RowsView : public View {
 public:
  explicit RowsView(RowBrowser& rows) : View(rows, new RowsWidget(rows)), rows_(rows) {}

  Growth growth() const override { return {Growth::Across::Grows, rows_.lineCount() == 0}; }
  int rowsInView() const override { return area().rowsInView(); }
  void scrollToCurrent() override { area().reveal(rows_.index(), rows_.currentColumn()); }

  QRect placeOf(int row, int column) override {
    // Revealing can scroll, so the area is measured afterwards. It is then moved from the
    // viewport's coordinates to the widget's.
    area().reveal(row, column);
    return area().cellArea(row, column).translated(area().viewport()->pos());
  }

  bool pressed(const QPoint& at, Click click) override {
    const QPoint inside = at - area().viewport()->pos();
    const int row = area().rowAt(inside.y());
    const int column = area().columnAt(inside.x());
    // Set on every press, before the early return, so no row is left over from an earlier one. A
    // press on the headings gives kNoRow and starts no drag.
    draggedRow_ = rows_.hasMovableRows() && click == Click::Left && row < rows_.rowCount() ? row : kNoRow;
    if (column == kNoRow || row >= rows_.rowCount()) return false;
    if (row != kNoRow) return rows_.userClickedCell(row, column, click);
    rows_.userClickedHeading(column, click);
    return false;
  }

  void dragged(const QPoint& at) override {
    // An empty list would give the clamp below an upper bound under its lower one.
    if (draggedRow_ == kNoRow || rows_.rowCount() == 0) return;
    const int row = area().rowAt(at.y() - kFrame);
    // Over the headings the target is the row before the first in view, which reveal() then
    // scrolls to: with row 5 on top, it is row 4.
    const int target =
        std::clamp(row == kNoRow ? area().verticalScrollBar()->value() - 1 : row, 0, rows_.rowCount() - 1);
    // Back on its own row the drag has no target, and letting go there moves nothing.
    area().dropRow = target == draggedRow_ ? kNoRow : target;
    area().reveal(target, kNoRow);
    area().viewport()->update();
  }

  void released(const QPoint&) override {
    // Both are cleared before the control hears of the move, so that whatever it sets off finds
    // the drag ended.
    const int from = std::exchange(draggedRow_, kNoRow);
    const int to = std::exchange(area().dropRow, kNoRow);
    area().viewport()->update();
    if (from != kNoRow && to != kNoRow) rows_.userMovedRow(from, to);
  }

 private:
  RowsWidget& area() const { return static_cast<RowsWidget&>(widget()); }
  // Keys go to the cell editor while a grid has one.
  QWidget& focusWidget() override { return area().editor ? *area().editor : widget(); }

  void update() override {
    const auto* grid = dynamic_cast<DataGrid*>(&rows_);
    area().editor = grid && grid->editor() ? &grid->editor()->view().widget() : nullptr;
    if (area().editor && !area().editor->parentWidget()) {
      // Setting a parent hides a widget, hence the show(). As a child of the viewport the editor
      // can be placed with cellArea() directly.
      area().editor->setParent(area().viewport());
      area().editor->show();
    }
    area().setSizePolicy(QSizePolicy::Expanding, growth().tall ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    const ScrollBars bars = rows_.scrollBars();
    area().setVerticalScrollBarPolicy(bars == ScrollBars::None ? Qt::ScrollBarAlwaysOff
                                                               : Qt::ScrollBarAsNeeded);
    area().setHorizontalScrollBarPolicy(bars == ScrollBars::AsNeeded ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
    // Follows the choice of editor and scroll bars, as it places the one and sets the ranges of
    // the others.
    area().follow();
    // Asks for a new layout just when the wish has changed, and not at every update.
    if (area().sizeHint() != size_) area().updateGeometry();
    size_ = area().sizeHint();
  }

  RowBrowser& rows_;
  QSize size_;
  int draggedRow_ = kNoRow;
};

class DropDownView : public PaintedView<DropDown> {
 public:
  explicit DropDownView(DropDown& dropDown) : PaintedView(dropDown) {}

  Growth growth() const override { return {Growth::Across::Fills}; }

  bool pressed(const QPoint&, Click click) override {
    if (click == Click::Left) shown_.userOpened();
    return true;
  }

 private:
  static constexpr int kArrowWidth = 22;

  int attachmentWidth() const override { return kArrowWidth - 6; }
  QSize leastSize() const override { return {64, kControlHeight}; }

  QSize usualSize() const override {
    size_t longest = 4;
    // Measures the first text of each row; the width allows for at least 4 and at most 36
    // characters, so a choice of 50 is cut short in the field.
    for (const auto& row : shown_.rows()) longest = std::max(longest, row.empty() ? 0 : row.front().size());
    return {charactersWide(std::min(static_cast<int>(longest), 36)) + 12 + kArrowWidth, kControlHeight};
  }

  void update() override {
    PaintedView::update();
    // Acts on a change between open and closed; an update in either state leaves the list where it
    // is.
    if (std::exchange(dropped_, shown_.isOpen()) == shown_.isOpen()) return;
    View& list = shown_.list().view();
    dropped_ ? drop(list.widget()) : list.detach();
  }

  /// Below the field where there is room, and otherwise above it.
  void drop(QWidget& list) const {
    QWidget& window = *widget().window();
    const QRect field(widget().mapTo(&window, QPoint()), widget().size());
    // At least as wide as the field and no larger than the window.
    QRect place(field.bottomLeft() + QPoint(0, 2),
                list.sizeHint().expandedTo({field.width(), 0}).boundedTo(window.size()));
    // With a window 600 high, a field at 560 and a list of 200, the list would end below the
    // window, so it starts at 560 - 1 - 200 = 359. The lower limit of 0 keeps its top in view.
    if (place.bottom() >= window.height()) place.moveTop(std::max(0, field.top() - 1 - place.height()));
    if (place.right() >= window.width()) place.moveRight(window.width() - 1);
    // A child of the window rather than of the field, whose edges would clip it.
    list.setParent(&window);
    list.setGeometry(place);
    list.show();
    list.raise();
  }

  void paint(QPainter& painter, const QRect& area) override {
    drawField(painter, area, shown_, isEnabled());
    const QRect arrow(area.right() - kArrowWidth, 0, kArrowWidth, area.height());
    drawChevron(painter, arrow, true, isEnabled() && !shown_.isReadOnly() ? kCaption : kBorder);
    const QRect room = area.adjusted(7, 0, -kArrowWidth, 0);
    painter.setFont(font(shown_.look().bold));
    painter.setPen(fieldTextColour(shown_, isEnabled()));
    painter.drawText(room, qt(shown_.look().align) | Qt::TextSingleLine, shownText(painter, room.width()));
  }

  /// The choice, cut short to the room. A page of lists is painted again at each turn of line, mostly with
  /// the same choices.
  const QString& shownText(const QPainter& painter, int room) {
    Elision wanted{shown_.text(0), room, painter.font()};
    // The same text, room and font give the same cut, so measuring is skipped.
    if (wanted == elision_) return elided_;
    elided_ = painter.fontMetrics().elidedText(qt(wanted.text).trimmed(), Qt::ElideRight, room);
    // Moved after its last use above; the next call compares with it.
    elision_ = std::move(wanted);
    return elided_;
  }

  // Whatever the cut text depends on must be a member here, or a change of it would leave the old
  // text showing.
  struct Elision {
    std::string text;
    int room = 0;
    QFont font;
    bool operator==(const Elision&) const = default;
  };

  bool dropped_ = false;
  Elision elision_;
  QString elided_;
};

}  // namespace

std::unique_ptr<View> RowBrowser::makeView() {
  return std::make_unique<RowsView>(*this);
}

std::unique_ptr<View> DropDown::makeView() {
  return std::make_unique<DropDownView>(*this);
}

}  // namespace rvde::forms
