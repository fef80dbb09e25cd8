#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/forms/desktop.h"
#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"
#include "platform/forms/qt/window_system.h"

namespace rvde::forms {

using namespace theme;

namespace {

constexpr int kTitleHeight = 38;
constexpr int kShadow = 14;
constexpr int kRadius = 7;
constexpr int kIconSide = 20;
constexpr int kIconRoom = kIconSide + 8;

/// A dialog's background or shadow, for a size of card and title: each message of a kind comes up alike
/// many times.
using PictureKind = std::array<int, 5>;

const QPixmap& keptPicture(const PictureKind& kind, QSize size, qreal ratio,
                           const std::function<void(QPainter&)>& paint) {
  // Kept past the end of the application, whose going would leave a picture nothing to be freed by.
  static auto& pictures = *new std::map<std::pair<PictureKind, qreal>, QPixmap>;
  constexpr size_t kMostPictures = 64;
  const auto key = std::pair(kind, ratio);
  if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
  if (pictures.size() >= kMostPictures) pictures.clear();
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter onPicture(&picture);
  paint(onPicture);
  onPicture.end();
  return pictures.emplace(key, std::move(picture)).first->second;
}

bool haveSameButtons(TitleBar one, const TitleBar& other) {
  one.caption = other.caption;
  return one == other;
}

}  // namespace

/// The title bar and the body. Only a dialog's can be dragged.
class FormFrame::Card : public QWidget {
 public:
  explicit Card(Form& shown) : form(shown) {
    auto* box = new QVBoxLayout(this);
    fitMargins();
    box->addWidget(&form.body().view().widget());
    setAttribute(Qt::WA_OpaquePaintEvent, !isCard());
    if (form.placement_ == Placement::Screen) box->setSizeConstraint(QLayout::SetNoConstraint);
  }

  Form& form;

  /// Of its rounded corners; a form without margins is square, so that its content's corners show.
  int radius() const { return form.flush_ ? 0 : kRadius; }

  /// How far the user has dragged it from the middle.
  QPoint offset;

  void follow() {
    const TitleBar bar = wantedBar();
    if (bar == bar_ && buttonsShown_) return;
    const bool buttonsChange = !buttonsShown_ || !haveSameButtons(bar, bar_);
    const bool iconChanges = bar.icon != bar_.icon;
    bar_ = bar;
    if (isWindow()) setWindowTitle(qt(bar_.caption));
    if (isWindow() && iconChanges)
      setWindowIcon(bar_.icon.empty() ? QIcon() : QIcon(QPixmap::fromImage(icon())));
    if (buttonsChange) {
      fitMargins();
      showButtons();
    }
    update();
  }

  /// A window of its own asks the desktop for its buttons; a dialog draws them itself.
  TitleBar drawnBar() const {
    if (!isWindow()) return bar_;
    const Qt::WindowFlags flags = windowFlags();
    TitleBar drawn{.caption = bar_.caption, .shown = !flags.testFlag(Qt::FramelessWindowHint)};
    if (!windowIcon().isNull()) drawn.icon = bar_.icon;
    drawn.controlBox = flags.testFlag(Qt::WindowSystemMenuHint);
    drawn.closeBox = flags.testFlag(Qt::WindowCloseButtonHint);
    drawn.minimise = flags.testFlag(Qt::WindowMinimizeButtonHint);
    drawn.maximise = flags.testFlag(Qt::WindowMaximizeButtonHint);
    return drawn;
  }

  QSize sizeWithin(const QSize& room) const {
    const int buttons = bar_.minimise ? titleHeight() : 0;
    const int iconRoom = bar_.icon.empty() ? 0 : kIconRoom;
    const int titleWidth =
        hasTitle() ? textWidth(qt(bar_.caption).trimmed(), theme::font(true, 14)) + 72 + buttons + iconRoom
                   : 0;
    const int width = std::min(room.width(), std::max({sizeHint().width(), form.leastWidth_, titleWidth}));
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    return {width, std::min(room.height(), std::max(height, form.leastHeight_))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    isCard() ? paintDialog(painter) : painter.fillRect(rect(), kWindow);
    if (isFrameless()) paintHairline(painter);
    if (!hasTitle()) return;
    if (!isDialog()) painter.fillRect(0, 0, width(), titleHeight(), kAccent);
    int captionLeft = isDialog() ? 18 : kMargin + 2;
    if (!bar_.icon.empty()) {
      const int side = std::min(kIconSide, titleHeight() - 4);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(QRect(captionLeft - 4, (titleHeight() - side) / 2, side, side), icon());
      captionLeft += side + 4;
    }
    painter.setFont(theme::font(true, bar_.halfHeight ? 11 : 14));
    painter.setPen(kCard);
    painter.drawText(QRect(captionLeft, 0, width(), titleHeight()), Qt::AlignVCenter,
                     qt(bar_.caption).trimmed());
    painter.setFont(theme::font(false, bar_.halfHeight ? 15 : 22));
    if (bar_.closeBox) painter.drawText(closeBox(), Qt::AlignCenter, QChar(u'\u00D7'));
    if (bar_.minimise) painter.drawText(minimiseBox(), Qt::AlignCenter, QChar(u'\u2013'));
  }

  void mousePressEvent(QMouseEvent* event) override {
    grabbedAt_ = event->globalPosition().toPoint() - offset;
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (isDialog() && !closeBox().contains(event->pos()) && !minimiseBox().contains(event->pos()))
      offset = event->globalPosition().toPoint() - grabbedAt_;
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (bar_.closeBox && closeBox().contains(event->pos())) askToClose();
    if (bar_.minimise && minimiseBox().contains(event->pos())) window()->showMinimized();
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    askToClose();
  }

 private:
  bool isDialog() const { return form.placement_ == Placement::Dialog; }
  bool isWindowOfItsOwn() const { return form.placement_ == Placement::OwnWindow; }

  /// A rounded card over the main window.
  bool isCard() const { return isDialog() || form.placement_ == Placement::UnderFocus; }
  bool hasTitle() const {
    return form.placement_ == Placement::Dialog || form.placement_ == Placement::Screen;
  }
  int titleHeight() const {
    if (!hasTitle()) return 0;
    return form.halfHeightTitle_ && isDialog() ? kTitleHeight / 2 : kTitleHeight;
  }

  /// The form's icon, read once for each picture it names; a null image when it cannot be read.
  const QImage& icon() const {
    if (iconRead_ != form.icon_) {
      iconRead_ = form.icon_;
      iconImage_ = form.icon_.empty() ? QImage() : QImage(QFile::decodeName(form.icon_.c_str()));
    }
    return iconImage_;
  }

  QRect closeBox() const { return {width() - titleHeight() - 2, 0, titleHeight(), titleHeight()}; }

  /// Beside the close box, whose corner stays empty when it has none: a dash there would read as a close box.
  QRect minimiseBox() const { return closeBox().translated(-titleHeight(), 0); }

  void fitMargins() {
    const int edge = isCard() ? 1 : 0;
    const int bottom = isCard() ? std::max(edge, radius()) : 0;
    layout()->setContentsMargins(edge, titleHeight() + (hasTitle() ? 0 : edge), edge, bottom);
  }

  /// A screen has the main window's title bar, and no buttons of its own; a card under the focus has no
  /// title bar at all.
  TitleBar wantedBar() const {
    const bool shown = hasTitle() || (isWindowOfItsOwn() && form.drawsTitleBar_);
    const bool buttons = shown && form.drawsControlBox_ && form.placement_ != Placement::Screen;
    TitleBar bar{.caption = form.caption(), .shown = shown};
    bar.halfHeight = shown && titleHeight() < kTitleHeight;
    if (shown && !icon().isNull()) bar.icon = form.icon_;
    bar.closeBox = buttons && form.drawsCloseBox_ && form.canBeClosed();
    bar.minimise = buttons && form.minimisable_;
    bar.controlBox = buttons && (bar.closeBox || bar.minimise || !isDialog());
    return bar;
  }

  /// Only a window of its own has the desktop draw them; a new set of buttons hides it until it is shown
  /// again.
  void showButtons() {
    buttonsShown_ = true;
    if (!isWindowOfItsOwn()) return;
    const bool wasShown = isVisible();
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::FramelessWindowHint, !bar_.shown);
    flags.setFlag(Qt::WindowSystemMenuHint, bar_.controlBox);
    flags.setFlag(Qt::WindowCloseButtonHint, bar_.closeBox);
    flags.setFlag(Qt::WindowMinimizeButtonHint, bar_.minimise);
    flags.setFlag(Qt::WindowStaysOnTopHint, form.onTop_);
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !form.takesKeyboard_);
    setAttribute(Qt::WA_ShowWithoutActivating, !form.takesKeyboard_);
    setWindowFlags(flags);
    const int edge = isFrameless() ? 1 : 0;
    layout()->setContentsMargins(edge, edge, edge, edge);
    if (wasShown) show();
  }

  /// Without the desktop's frame, a window of its own would melt into the one behind it.
  bool isFrameless() const { return isWindowOfItsOwn() && !bar_.shown; }

  void paintHairline(QPainter& painter) const {
    painter.setPen(kBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

  void askToClose() {
    Desktop::current().queueMouse([body = ControlRef(&form.body())] {
      if (body && !Desktop::current().isBlocked(*body->form())) body->form()->requestClose();
    });
  }

  /// Its rounded outline, title band and footer band, drawn once for each size and kept.
  void paintDialog(QPainter& painter) const {
    const QLayout& parts = *form.body().view().widget().layout();
    // The footer's band runs on into the rounded corners.
    const int band = parts.count() > 1 ? parts.itemAt(1)->geometry().height() + radius() - 1 : 0;
    const QPixmap& picture =
        keptPicture({width(), height(), band, titleHeight(), radius()}, size(), devicePixelRatioF(),
                    [&](QPainter& onPicture) { paintOutline(onPicture, band); });
    painter.drawPixmap(0, 0, picture);
  }

  void paintOutline(QPainter& painter, int band) const {
    QPainterPath outline;
    outline.addRoundedRect(rect(), radius(), radius());
    const auto fillPart = [&](const QRect& part, const QColor& colour) {
      painter.setClipRect(part);
      painter.fillPath(outline, colour);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    fillPart(rect().adjusted(0, titleHeight(), 0, 0), kWindow);
    if (hasTitle()) fillPart({0, 0, width(), titleHeight()}, kAccent);
    fillPart({0, height() - band, width(), band}, kBand);
    painter.setClipping(false);
  }

 public:
  bool showsCloseBox() const { return drawnBar().closeBox; }

 private:
  TitleBar bar_;
  mutable std::filesystem::path iconRead_;
  mutable QImage iconImage_;
  bool buttonsShown_ = false;
  QPoint grabbedAt_;
};

/// Lies under a dialog: its shadow, and the veil that a modal one draws over the forms behind.
class FormFrame::Backdrop : public QWidget {
 public:
  explicit Backdrop(Card& card) : card_(card) { card.setParent(this); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (card_.form.modal_) painter.fillRect(rect(), QColor(20, 30, 46, 56));
    const QRect around = card_.geometry().adjusted(-kSpread, 3 - kSpread, kSpread, 3 + kSpread);
    const QSize card = card_.size();
    const QPixmap& shadow =
        keptPicture({card.width(), card.height(), -1, 0, card_.radius()}, around.size(), devicePixelRatioF(),
                    [&](QPainter& onPicture) {
                      paintShadow(onPicture, QRect(QPoint(kSpread, kSpread), card), card_.radius());
                    });
    painter.drawPixmap(around.topLeft(), shadow);
  }

 private:
  static constexpr int kSpread = kShadow - 4;

  /// Rings that darken towards the card, drawn once for each size of card and kept.
  static void paintShadow(QPainter& painter, const QRect& card, int radius) {
    for (int spread = kSpread; spread > 0; --spread) {
      const QRect shade = card.adjusted(-spread, -spread, spread, spread);
      drawPanel(painter, shade, Qt::transparent, QColor(20, 30, 46, (kShadow - 3 - spread) * 2),
                radius + spread, 4);
    }
  }

  Card& card_;
};

FormFrame::FormFrame(Form& form) : form_(form), card_(new Card(form)) {
  const bool floats = form.placement_ == Placement::Dialog || form.placement_ == Placement::UnderFocus;
  outermost_.reset(floats ? static_cast<QWidget*>(new Backdrop(*card_)) : card_);
}

FormFrame::~FormFrame() = default;

Form* FormFrame::formOf(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    if (const auto* card = dynamic_cast<const Card*>(widget)) return &card->form;
  }
  return nullptr;
}

QWidget& FormFrame::widget() {
  return *card_;
}

void FormFrame::show() {
  WindowSystem& windows = Desktop::current().windows();
  if (form_.placement_ != Placement::OwnWindow) {
    if (!outermost_->parentWidget()) outermost_->setParent(&windows.mainWindow());
    windows.showMainWindow();
  } else if (!card_->isVisible()) {
    card_->resize(card_->sizeWithin(windows.mainWindow().size()));
    if (form_.centredOnScreen_) centreOnScreen();
  }
  arrange();
  outermost_->show();
  outermost_->raise();
  if (!form_.takesKeyboard_) return;
  if (!outermost_->window()->isActiveWindow()) outermost_->window()->activateWindow();
}

void FormFrame::centreOnScreen() {
  const QScreen* screen = Desktop::current().windows().mainWindow().screen();
  if (screen == nullptr) return;
  card_->follow();
  QRect place({}, card_->sizeWithin(screen->availableGeometry().size()));
  place.moveCenter(screen->availableGeometry().center());
  card_->setGeometry(place);
}

void FormFrame::raiseOnly() {
  outermost_->raise();
}

bool FormFrame::liesOver(const FormFrame& other) const {
  const QWidget* mine = outermost_.get();
  const QWidget* theirs = other.outermost_.get();
  if (mine->isWindow() || theirs->isWindow()) {
    const auto onTop = [](const QWidget* window) {
      return window->isWindow() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    return onTop(mine) && !onTop(theirs);
  }
  if (mine->parentWidget() != theirs->parentWidget() || mine->parentWidget() == nullptr) return false;
  const QObjectList& stack = mine->parentWidget()->children();
  return stack.indexOf(mine) > stack.indexOf(theirs);
}

void FormFrame::hide() {
  const bool hadKeys = outermost_->isWindow() && outermost_->isActiveWindow();
  outermost_->hide();
  // Without a window manager the keyboard goes to no window when this one goes, and stays dead until a
  // click; so it is handed to the window of the form in front now.
  if (!hadKeys) return;
  const Form* below = Desktop::current().front();
  QWidget& next = below ? *below->frame_->card_->window() : Desktop::current().windows().mainWindow();
  if (next.isVisible()) next.activateWindow();
}

QPoint FormFrame::cornerWithin(const QRect& room, const QSize& size) const {
  Control* anchor = form_.anchor_.get();
  const bool anchored = form_.placement_ == Placement::UnderFocus || form_.placement_ == Placement::Dialog;
  if (anchored && anchor != nullptr) {
    const QWidget& under = anchor->view().widget();
    const int drop = form_.anchorDrop_.value_or(under.height() + 2);
    const QPoint below = under.mapTo(outermost_->parentWidget(), QPoint(0, drop));
    return {std::clamp(below.x(), 0, std::max(0, room.width() - size.width())),
            std::clamp(below.y(), 0, std::max(0, room.height() - size.height()))};
  }
  // A little above the middle is where the eye takes the middle to be.
  return QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) * 9 / 20) + card_->offset;
}

bool FormFrame::showsCloseBox() const {
  return card_->showsCloseBox();
}

TitleBar FormFrame::titleBar() const {
  return card_->drawnBar();
}

void FormFrame::arrange() {
  if (!form_.visible_) return;
  card_->follow();
  if (outermost_->isWindow()) return;
  const QRect room = outermost_->parentWidget()->rect();
  outermost_->setGeometry(room);
  if (form_.placement_ == Placement::Screen) return;

  QRect place({}, card_->sizeWithin(room.size() - QSize(16, 16)));
  const QPoint corner = cornerWithin(room, place.size());
  place.moveTo(std::max(80 - place.width(), std::min(corner.x(), room.width() - 80)),
               std::max(0, std::min(corner.y(), room.height() - kTitleHeight)));
  const QRegion mask =
      form_.modal_ ? QRegion() : QRegion(place.adjusted(-kShadow, -kShadow, kShadow, kShadow + 3));
  if (place == card_->geometry() && mask == outermost_->mask()) return;
  card_->setGeometry(place);
  outermost_->setMask(mask);
  outermost_->update();
}

}  // namespace rvde::forms
