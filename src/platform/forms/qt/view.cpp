/*
 * Ties a control to the Qt widget that shows it. A property on the widget leads back to its view,
 * so that of() can find the view from any widget inside it. sync() carries the control's state
 * into the widget and leaves the rest to update() of the derived view, while report() posts the
 * user's doings to the desktop. The focus, scrolling and key functions act on the widget when
 * called, without the queue.
 */
#include "platform/forms/qt/view.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>

#include "platform/forms/desktop.h"
#include "platform/forms/qt/key_events.h"
#include "platform/forms/qt/theme.h"

namespace rvde::forms {
namespace {

constexpr char kViewProperty[] = "view";

/// The padding and the border of a box, beside its characters.
constexpr int kFrameWidth = 16;

/// The nearest that holds the widget.
const QScrollArea* scrollArea(const QWidget& widget) {
  for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
    if (const auto* area = qobject_cast<const QScrollArea*>(outer)) return area;
  }
  return nullptr;
}

}  // namespace

View::View(Control& control, QWidget* widget) : control_(control), widget_(widget) {
  // of() casts the pointer straight back to View, so it must be stored as a View and not as a
  // derived class. With no focus policy, clicks and Tab do not move Qt's focus; showFocus() does
  // that.
  widget->setProperty(kViewProperty, QVariant::fromValue<void*>(this));
  widget->setFocusPolicy(Qt::NoFocus);
}

View::~View() {
  // An empty value removes the property, so that of() cannot return a view that has gone.
  widget_->setProperty(kViewProperty, {});
}

View* View::of(const QWidget* widget) {
  // Inner widgets, such as the viewport of a memo, have no property of their own and are found
  // through their parents.
  for (; widget; widget = widget->parentWidget()) {
    if (void* view = widget->property(kViewProperty).value<void*>()) return static_cast<View*>(view);
  }
  return nullptr;
}

void View::sync() {
  const Look& look = control_.look();
  widget_->setEnabled(control_.isEnabled());
  if (!look.tooltip.empty() || !widget_->toolTip().isEmpty()) widget_->setToolTip(theme::qt(look.tooltip));
  // The two are opposites, so being equal means that the widget is out of step. Pages of a Tabs
  // control are left out.
  if (hidden_ == control_.isVisible() && !isPage()) {
    hidden_ = !hidden_;
    // Showing a widget without a parent would open it as a window, so only the flag changes until
    // it is placed.
    if (hidden_ || widget_->parentWidget()) widget_->setHidden(hidden_);
  }
  update();
  // Pixels win over characters, and 0 leaves the width free. Ten characters without an attachment
  // give 86 + 16 = 102.
  const int width = look.pixels > 0  ? look.pixels
                    : look.width > 0 ? theme::charactersWide(look.width) + kFrameWidth + attachmentWidth()
                                     : 0;
  // Limits are set only on a change, which spares the layout needless work.
  if (width != fixedWidth_) {
    fixedWidth_ = width;
    widget_->setMinimumWidth(width);
    widget_->setMaximumWidth(width > 0 ? width : QWIDGETSIZE_MAX);
  }
  if (look.pixelsHigh != fixedHeight_) {
    fixedHeight_ = look.pixelsHigh;
    widget_->setMinimumHeight(fixedHeight_);
    widget_->setMaximumHeight(fixedHeight_ > 0 ? fixedHeight_ : QWIDGETSIZE_MAX);
  }
  widget_->update();
}

bool View::isPage() const {
  return dynamic_cast<Tabs*>(control_.parent()) != nullptr;
}

void View::detach() {
  // Without a parent the widget is hidden, and it is no longer deleted along with its former
  // parent.
  widget_->setParent(nullptr);
}

void View::prepareToPlace() {
  // A layout shows what is put into it, unless it was ever hidden on purpose.
  widget_->setAttribute(Qt::WA_WState_ExplicitShowHide, hidden_);
}

void View::showFocus(bool arrived) {
  // With this reason a text box keeps its selection while a message has the keyboard.
  if (widget_->window()->focusWidget() != &focusWidget()) focusWidget().setFocus(Qt::PopupFocusReason);
  if (arrived && control_.scrollsOnArrival()) scrollIntoView();
}

// A control that gets the focus is brought into view with a margin of two rows.
void View::scrollIntoView() {
  // Goes on through every enclosing area, innermost first, so each outer one measures the place
  // after the inner has scrolled.
  for (QWidget* outer = widget_->parentWidget(); outer; outer = outer->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(outer);
    if (!area) continue;
    const QPoint middle = widget_->mapTo(area->widget(), widget_->rect().center());
    area->ensureVisible(0, middle.y(), 0, widget_->height() / 2 + 2 * kControlHeight);
  }
}

void View::scrollAreaBy(int pixels) {
  for (QWidget* outer = widget_->parentWidget(); outer; outer = outer->parentWidget()) {
    auto* area = qobject_cast<QScrollArea*>(outer);
    // Only the nearest area moves, and its scroll bar keeps the value within its range.
    if (area) return area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + pixels);
  }
}

int View::scrollAreaTop() const {
  const QScrollArea* area = scrollArea(*widget_);
  return area ? area->verticalScrollBar()->value() : 0;
}

int View::topInScrollArea() const {
  const QScrollArea* area = scrollArea(*widget_);
  // Measured within the area's contents, so scrolling does not change it and it compares directly
  // with scrollAreaTop().
  return area ? widget_->mapTo(area->widget(), QPoint()).y() : 0;
}

QRect View::placeOf(int, int) {
  return widget_->rect();
}

void View::repaintNow() {
  widget_->repaint();
}

bool View::forwardKey(KeyStroke stroke) {
  const QtKey key = qtKeyOf(stroke);
  QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
  // event() is protected in the widget but public in QObject, hence the cast. The key reaches the
  // widget whether or not it has the focus.
  static_cast<QObject&>(*widget_).event(&event);
  return event.isAccepted() || stroke.types();
}

void View::report(Action action) const {
  // The action runs later, and is dropped if the reference to the control is empty by then.
  Desktop::current().post([control = ControlRef(&control_), action = std::move(action)] {
    if (control) action();
  });
}

}  // namespace rvde::forms
