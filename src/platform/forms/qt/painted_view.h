/*
 * Lets a control draw itself: an inner widget forwards Qt's size queries, tooltip events and paint
 * events to the virtual methods of the view that made it. A subclass supplies at least the
 * painting and the usual size, and `update` tells Qt's layouts when that size has changed.
 */
#pragma once

#include <string>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {

/// A view that draws its control itself.
template <class Shown>
class PaintedView : public View {
 protected:
  // The surface is built before this object's own members, so its constructor may only keep the
  // reference.
  explicit PaintedView(Shown& shown) : View(shown, new Surface(*this)), shown_(shown) {
    widget().setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  virtual void paint(QPainter& painter, const QRect& area) = 0;
  virtual QSize usualSize() const = 0;
  virtual QSize leastSize() const { return usualSize(); }

  /// The tip of the part under the mouse, in place of the control's own; empty where that part has none.
  virtual std::string tipAt(const QPoint&) const { return {}; }

  void update() override {
    const QSize size = usualSize();
    // `size_` starts out invalid, so the first valid size counts as a change too.
    if (std::exchange(size_, size) != size) widget().updateGeometry();
  }

  bool isEnabled() const { return widget().isEnabled(); }

  Shown& shown_;

 private:
  class Surface : public QWidget {
   public:
    explicit Surface(PaintedView& view) : view_(view) {}
    // Takes the larger value in each direction, so a layout inside the widget can still ask for
    // more.
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(view_.usualSize()); }
    QSize minimumSizeHint() const override {
      return QWidget::minimumSizeHint().expandedTo(view_.leastSize());
    }

   protected:
    bool event(QEvent* event) override {
      if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::string tip = view_.tipAt(help->pos());
        if (!tip.empty()) {
          QToolTip::showText(help->globalPos(), theme::qt(tip), this);
          return true;
        }
      }
      return QWidget::event(event);
    }

    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      view_.paint(painter, rect());
    }

   private:
    PaintedView& view_;
  };

  QSize size_;
};

}  // namespace rvde::forms
