#pragma once

#include <QPainter>
#include <QWidget>

#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {

/// A view that draws its control itself.
template <class Shown>
class PaintedView : public View {
 protected:
  explicit PaintedView(Shown& shown) : View(shown, new Surface(*this)), shown_(shown) {
    widget().setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  virtual void paint(QPainter& painter, const QRect& area) = 0;
  virtual QSize usualSize() const = 0;
  virtual QSize leastSize() const { return usualSize(); }

  void update() override {
    const QSize size = usualSize();
    if (std::exchange(size_, size) != size) widget().updateGeometry();
  }

  bool isEnabled() const { return widget().isEnabled(); }

  Shown& shown_;

 private:
  class Surface : public QWidget {
   public:
    explicit Surface(PaintedView& view) : view_(view) {}
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(view_.usualSize()); }
    QSize minimumSizeHint() const override {
      return QWidget::minimumSizeHint().expandedTo(view_.leastSize());
    }

   protected:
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
