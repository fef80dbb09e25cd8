/*
 * Shows a line box and a memo box as Qt editors that draw their own field under Qt's text. Control
 * state flows down through update(), which ends in showText() and touches the text only where it
 * differs. What the user types flows back through report(), which posts it to the desktop with the
 * text as it stood at that moment. Each view keeps a reference to its box and each editor reads
 * the box's style while painting, so the box must outlive both.
 */
#include <algorithm>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCharFormat>

#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"
#include "platform/forms/text_boxes.h"

namespace rvde::forms {
namespace {

using namespace theme;
using Attachment = LineBox::Attachment;

constexpr int kAttachmentWidth = 20;

/// Below the box and, where that would run off the screen, leftwards from its right edge or above it: a date
/// box at the right of a form keeps its whole month in sight.
QPoint calendarCorner(const QWidget& box, const QSize& calendar) {
  // All in screen coordinates. QRect's right() and bottom() are the last pixel inside, hence the +
  // 1 below. A box from x 900 to 999 on a screen ending at 1023, with a calendar 250 wide: 900 +
  // 250 passes 1024, so the corner moves to 999 + 1 - 250 = 750.
  const QRect area(box.mapToGlobal(QPoint(0, 0)), box.size());
  QPoint corner = area.bottomLeft();
  const QScreen* screen = box.screen();
  if (screen == nullptr) return corner;
  const QRect room = screen->availableGeometry();
  if (corner.x() + calendar.width() > room.right() + 1) {
    corner.setX(std::max(room.left(), area.right() + 1 - calendar.width()));
  }
  // The max() keeps the top of the calendar on the screen when there is too little room above the
  // box as well.
  if (corner.y() + calendar.height() > room.bottom() + 1) {
    corner.setY(std::max(room.top(), area.top() - calendar.height()));
  }
  return corner;
}

// The base is transparent because the editor draws its field first, and an opaque one would cover
// it. Setting a colour without a group sets it for every group, so the disabled text colour has to
// come after the general one.
void colourText(QWidget& editor, const Control& control) {
  QPalette palette = editor.palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Text, fieldTextColour(control, true));
  palette.setColor(QPalette::Disabled, QPalette::Text, fieldTextColour(control, false));
  palette.setColor(QPalette::PlaceholderText, kFaint);
  editor.setPalette(palette);
}

class LineEditor : public QLineEdit {
 public:
  explicit LineEditor(const LineBox& box) : box_(box) {
    setFrame(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
  }

  // Without an attachment the area has no width and so contains no point, which is what pressed()
  // relies on. With one, an editor 120 wide has it from x 97 to 116, clear of the frame.
  int attachmentWidth() const { return box_.style().attachment == Attachment::None ? 0 : kAttachmentWidth; }
  QRect attachmentArea() const { return {width() - attachmentWidth() - 3, 0, attachmentWidth(), height()}; }

  // The caps keep a very long field from claiming the whole form. Ten characters with an
  // attachment come to 86 + 16 + 20 = 122 pixels.
  QSize sizeHint() const override { return sizeFor(std::min(box_.style().usualLength, 32)); }
  QSize minimumSizeHint() const override { return sizeFor(std::min(box_.style().usualLength, 8)); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      // This painter must be gone before QLineEdit paints, since a widget takes one active painter
      // at a time; the inner block ends it.
      QPainter painter(this);
      drawField(painter, rect(), box_, isEnabled());
      if (isEnabled() && !isReadOnly()) paintAttachment(painter, attachmentArea());
    }
    QLineEdit::paintEvent(event);
  }

 private:
  QSize sizeFor(int characters) const {
    return {charactersWide(characters) + 16 + attachmentWidth(), kControlHeight};
  }

  void paintAttachment(QPainter& painter, const QRect& area) const {
    if (box_.style().attachment == Attachment::Spinner) {
      drawChevron(painter, area.translated(0, -4), false, kCaption);
      drawChevron(painter, area.translated(0, 4), true, kCaption);
    } else if (box_.style().attachment == Attachment::Calendar) {
      // A sheet of 13 by 12 pixels: the dark band along its top is 11 by 3, inside the border, and
      // the small square marks a day.
      const QRect sheet(area.center().x() - 6, area.center().y() - 5, 13, 12);
      drawPanel(painter, sheet, kCard, kCaption, 2);
      painter.fillRect(sheet.adjusted(1, 1, -1, -8), kCaption);
      painter.fillRect(QRect(sheet.left() + 7, sheet.top() + 6, 3, 3), kAccent);
    }
  }

  const LineBox& box_;
};

class LineBoxView : public View {
 public:
  explicit LineBoxView(LineBox& box) : View(box, new LineEditor(box)), box_(box) {
    // textEdited comes from the user's editing and not from setText(), so update() needs no guard
    // against its own changes here, unlike the memo box.
    QObject::connect(&editor(), &QLineEdit::textEdited, [this](const QString& text) {
      report([this, typed = fromQt(text)] { box_.userTyped(typed); });
    });
  }

  Growth growth() const override {
    // Only a text box without a size of its own takes up spare width; numbers, dates and sized
    // boxes keep to theirs.
    const bool stretches = dynamic_cast<TextBox*>(&box_) && !box_.look().isSized();
    if (!stretches) return {};
    return {box_.style().usualLength > 10 ? Growth::Across::Grows : Growth::Across::Fills};
  }

  bool sendKey(KeyStroke stroke) override {
    // Alt+Down counts as handled even where the box is read-only and openCalendar() does nothing.
    if (stroke != alt(Key::Down) || box_.style().attachment != Attachment::Calendar)
      return forwardKey(stroke);
    openCalendar();
    return true;
  }

  void selectText(bool all) override { all ? editor().selectAll() : editor().setCursorPosition(0); }

  bool pressed(const QPoint& at, Click click) override {
    const bool byLeftButton = click == Click::Left || click == Click::Double;
    // True means that the press was not used here; false, that the attachment took it.
    if (!byLeftButton || !editor().attachmentArea().contains(at)) return true;
    if (auto* number = dynamic_cast<NumberBox*>(&box_)) {
      // The upper half steps up and the lower half down: at a height of 24, y 0 to 11 gives 1 and
      // the rest -1.
      number->userStepped(at.y() < editor().height() / 2 ? 1 : -1);
    } else {
      openCalendar();
    }
    return false;
  }

  // Qt has placed the cursor by then, or selected what the mouse was dragged over.
  void released(const QPoint& at) override {
    // A selection made by dragging is kept; only a plain click selects the whole text.
    const bool selects = box_.style().selectsOnClick && box_.hasFocus() && editor().rect().contains(at);
    if (selects && !editor().hasSelectedText()) editor().selectAll();
  }

 private:
  LineEditor& editor() const { return static_cast<LineEditor&>(widget()); }
  int attachmentWidth() const override { return editor().attachmentWidth(); }

  void update() override {
    colourText(editor(), box_);
    editor().setFont(font(box_.look().bold));
    // The right margin includes the attachment, so that long text stops short of it.
    editor().setTextMargins(5, 0, 5 + attachmentWidth(), 0);
    editor().setAlignment(qt(box_.look().align));
    editor().setReadOnly(box_.isReadOnly());
    editor().setEchoMode(box_.style().password ? QLineEdit::Password : QLineEdit::Normal);
    editor().setPlaceholderText(qt(box_.style().placeholder));
    showText(qt(box_.text()));
  }

  void showText(const QString& text) {
    // Setting equal text would still lose the cursor's place and the selection.
    if (text == editor().text()) return;
    // The cursor is kept by its distance from the end, so that text reformatted in front of it
    // does not shift it. With "1234" and the cursor after the 2, two characters follow; in "1,234"
    // it lands at 5 - 2 = 3, again after the 2. Text shorter than that distance puts it at the
    // start.
    const qsizetype afterCursor = editor().text().size() - editor().cursorPosition();
    editor().setText(text);
    if (box_.isEdited()) {
      editor().setCursorPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - afterCursor)));
    } else {
      selectText(box_.hasFocus());
    }
  }

  void openCalendar() {
    if (box_.isReadOnly()) return;
    // The editor is the parent, but the popup flag makes the calendar a window of its own, and
    // closing it deletes it.
    auto* calendar = new QCalendarWidget(&editor());
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    // An empty format takes away the red that Qt gives to weekends.
    for (const auto day : {Qt::Saturday, Qt::Sunday}) calendar->setWeekdayTextFormat(day, QTextCharFormat());
    // The cast is unchecked: a box that gets here must be a DateBox. A blank date leaves the
    // calendar at its own default, today.
    const Date date = static_cast<DateBox&>(box_).date();
    if (!date.isBlank()) calendar->setSelectedDate({date.year(), date.month(), date.day()});
    const auto take = [this, calendar](QDate day) {
      report(
          [this, day] { static_cast<DateBox&>(box_).userPicked(Date(day.year(), day.month(), day.day())); });
      calendar->close();
    };
    // clicked serves the mouse and activated the Enter key, so both lead to the same choice.
    QObject::connect(calendar, &QCalendarWidget::clicked, take);
    QObject::connect(calendar, &QCalendarWidget::activated, take);
    // The size must be settled before calendarCorner() can judge whether the calendar fits.
    calendar->adjustSize();
    calendar->move(calendarCorner(editor(), calendar->size()));
    calendar->show();
    calendar->setFocus();
  }

  LineBox& box_;
};

class MemoEditor : public QPlainTextEdit {
 public:
  explicit MemoEditor(const MemoBox& box) : box_(box) {
    setFrameShape(QFrame::StyledPanel);
    setContentsMargins(kMemoMargin, kMemoMargin, kMemoMargin, kMemoMargin);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The viewport lies over the field, and filling it would hide what event() has drawn.
    viewport()->setAutoFillBackground(false);
  }

  QSize sizeHint() const override {
    // Heights count in half lines, and none given stands for 16, or eight lines. With a line
    // spacing of 15, that is 16 * 15 / 2 + 16 = 136 pixels.
    const int halfLines = box_.style().halfLines;
    return {360, heightOf(halfLines > 0 ? halfLines : 16)};
  }
  QSize minimumSizeHint() const override { return {80, heightOf(2)}; }

 protected:
  bool event(QEvent* event) override {
    // A paint event that arrives here is for the frame; the text is painted through the viewport.
    // Answering it replaces Qt's frame by the common field.
    if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
    QPainter painter(this);
    drawField(painter, rect(), box_, isEnabled());
    return true;
  }

 private:
  int heightOf(int halfLines) const { return halfLines * fontMetrics().lineSpacing() / 2 + 16; }

  const MemoBox& box_;
};

class MemoBoxView : public View {
 public:
  explicit MemoBoxView(MemoBox& box) : View(box, new MemoEditor(box)), box_(box) {
    QObject::connect(&editor(), &QPlainTextEdit::textChanged, [this] {
      // textChanged also follows setPlainText(), so without this the box's own text would come
      // back to it as typed.
      if (syncing_) return;
      const QString lineEnd = box_.style().lineFeeds ? "\r\n" : "\r";
      report(
          [this, typed = fromQt(editor().toPlainText().replace('\n', lineEnd))] { box_.userTyped(typed); });
    });
    QObject::connect(&editor(), &QPlainTextEdit::cursorPositionChanged, [this] {
      // Qt counts a line end as one character, while a box with line feeds holds two. In "ab\ncd"
      // with the cursor after the c, 4 becomes 5. This goes to the box at once, not through
      // report().
      const QString before = editor().toPlainText().left(editor().textCursor().position());
      const qsizetype lineFeeds = box_.style().lineFeeds ? before.count('\n') : 0;
      box_.cursorMoved(static_cast<int>(before.size() + lineFeeds));
    });
  }

  Growth growth() const override { return {Growth::Across::Grows, box_.style().halfLines == 0}; }
  bool sendKey(KeyStroke stroke) override { return forwardKey(stroke); }
  void scrollToCurrent() override { editor().moveCursor(QTextCursor::End); }

 private:
  MemoEditor& editor() const { return static_cast<MemoEditor&>(widget()); }

  void update() override {
    syncing_ = true;
    QFont type = box_.style().fixedPitch ? fixedPitchFont(box_.look().bold) : font(box_.look().bold);
    editor().setFont(type);
    const Qt::ScrollBarPolicy bars = box_.style().scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    editor().setVerticalScrollBarPolicy(bars);
    editor().setHorizontalScrollBarPolicy(bars);
    colourText(editor(), box_);
    // A memo with a set number of half lines stays at the height of its size hint; one without
    // shares in the spare height.
    editor().setSizePolicy(QSizePolicy::Expanding,
                           growth().tall ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    editor().setTextInteractionFlags(box_.isReadOnly()
                                         ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
    showText(qt(box_.text()));
    syncing_ = false;
  }

  void showText(const QString& text) {
    // Both sides have plain "\n" line ends, as qt() turns the box's into them, so the comparison
    // does not fail over line ends alone.
    const QString before = editor().toPlainText();
    if (text == before) return;
    const qsizetype afterCursor = before.size() - editor().textCursor().position();
    editor().setPlainText(text);
    // Otherwise the cursor stays at the start, where setPlainText() leaves it.
    if (!box_.hasFocus() || box_.isReadOnly()) return;
    QTextCursor cursor = editor().textCursor();
    cursor.setPosition(static_cast<int>(std::max<qsizetype>(0, text.size() - afterCursor)));
    editor().setTextCursor(cursor);
  }

  MemoBox& box_;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<View> LineBox::makeView() {
  return std::make_unique<LineBoxView>(*this);
}

std::unique_ptr<View> MemoBox::makeView() {
  return std::make_unique<MemoBoxView>(*this);
}

}  // namespace rvde::forms
