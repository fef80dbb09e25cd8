#include <QBoxLayout>
#include <QCloseEvent>
#include <QPainter>
#include <QPainterPath>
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

}  // namespace

/// The title bar and the body. Only a dialog's can be dragged.
class FormFrame::Card : public QWidget {
 public:
  explicit Card(Form& shown) : form(shown) {
    const int edge = isDialog() ? 1 : 0;
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(edge, form.placement_ == Placement::OwnWindow ? 0 : kTitleHeight, edge,
                            isDialog() ? kRadius : 0);
    box->addWidget(&form.body().view().widget());
    setAttribute(Qt::WA_OpaquePaintEvent, !isDialog());
    if (form.placement_ == Placement::Screen) box->setSizeConstraint(QLayout::SetNoConstraint);
  }

  Form& form;

  /// How far the user has dragged it from the middle.
  QPoint offset;

  void follow() {
    const bool closable = isDialog() && form.canBeClosed();
    if (title_ == form.caption() && closable_ == closable) return;
    title_ = form.caption();
    closable_ = closable;
    if (isWindow()) setWindowTitle(qt(title_));
    update();
  }

  QSize sizeWithin(const QSize& room) const {
    const int titleWidth = textWidth(qt(title_).trimmed(), theme::font(true, 14)) + 72;
    const int width = std::min(room.width(), std::max({sizeHint().width(), form.leastWidth_, titleWidth}));
    const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    return {width, std::min(room.height(), std::max(height, form.leastHeight_))};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    isDialog() ? paintDialog(painter) : painter.fillRect(rect(), kWindow);
    if (form.placement_ == Placement::OwnWindow) return;
    if (!isDialog()) painter.fillRect(0, 0, width(), kTitleHeight, kAccent);
    painter.setFont(theme::font(true, 14));
    painter.setPen(kCard);
    painter.drawText(QRect(isDialog() ? 18 : kMargin + 2, 0, width(), kTitleHeight), Qt::AlignVCenter,
                     qt(title_).trimmed());
    painter.setFont(theme::font(false, 22));
    if (closable_) painter.drawText(closeBox(), Qt::AlignCenter, QChar(u'\u00D7'));
  }

  void mousePressEvent(QMouseEvent* event) override {
    grabbedAt_ = event->globalPosition().toPoint() - offset;
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (isDialog() && !closeBox().contains(event->pos()))
      offset = event->globalPosition().toPoint() - grabbedAt_;
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (closable_ && closeBox().contains(event->pos())) askToClose();
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    askToClose();
  }

 private:
  bool isDialog() const { return form.placement_ == Placement::Dialog; }
  QRect closeBox() const { return {width() - kTitleHeight - 2, 0, kTitleHeight, kTitleHeight}; }

  void askToClose() {
    Desktop::current().queueMouse([body = ControlRef(&form.body())] {
      if (body && !Desktop::current().isBlocked(*body->form())) body->form()->requestClose();
    });
  }

  void paintDialog(QPainter& painter) const {
    QPainterPath outline;
    outline.addRoundedRect(rect(), kRadius, kRadius);
    const auto fillPart = [&](const QRect& part, const QColor& colour) {
      painter.setClipRect(part);
      painter.fillPath(outline, colour);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    fillPart(rect().adjusted(0, kTitleHeight, 0, 0), kWindow);
    fillPart({0, 0, width(), kTitleHeight}, kAccent);
    // The footer's band runs on into the rounded corners.
    const QLayout& parts = *form.body().view().widget().layout();
    const int band = parts.count() > 1 ? parts.itemAt(1)->geometry().height() + kRadius - 1 : 0;
    fillPart({0, height() - band, width(), band}, kBand);
    painter.setClipping(false);
  }

  std::string title_;
  bool closable_ = false;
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
    for (int spread = kShadow - 4; spread > 0; --spread) {
      const QRect shade = card_.geometry().adjusted(-spread, 3 - spread, spread, 3 + spread);
      drawPanel(painter, shade, Qt::transparent, QColor(20, 30, 46, (kShadow - 3 - spread) * 2),
                kRadius + spread, 4);
    }
  }

 private:
  Card& card_;
};

FormFrame::FormFrame(Form& form) : form_(form), card_(new Card(form)) {
  outermost_.reset(form.placement_ == Placement::Dialog ? static_cast<QWidget*>(new Backdrop(*card_))
                                                        : card_);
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
  }
  arrange();
  outermost_->show();
  outermost_->raise();
  if (!outermost_->window()->isActiveWindow()) outermost_->window()->activateWindow();
}

void FormFrame::hide() {
  outermost_->hide();
}

void FormFrame::arrange() {
  if (!form_.visible_) return;
  card_->follow();
  if (outermost_->isWindow()) return;
  const QRect room = outermost_->parentWidget()->rect();
  outermost_->setGeometry(room);
  if (form_.placement_ == Placement::Screen) return;

  QRect place({}, card_->sizeWithin(room.size() - QSize(16, 16)));
  // A little above the middle is where the eye takes the middle to be.
  const QPoint corner =
      QPoint((room.width() - place.width()) / 2, (room.height() - place.height()) * 9 / 20) + card_->offset;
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
