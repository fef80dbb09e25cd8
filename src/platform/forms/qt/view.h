#pragma once

#include "platform/forms/control.h"

class QPoint;
class QRect;
class QWidget;

namespace rvde::forms {

/// What an arrangement may give a control beyond the size it asks for.
struct Growth {
  enum class Across { Fixed, Fills, Grows };
  Across across = Across::Fixed;
  bool tall = false;
};

/// The widget that shows one control.
///
/// Qt never calls a handler: what the user does is queued, and reaches the view or the control once Qt has
/// returned. So a widget can be deleted at any time, and no exception passes through Qt.
class View {
 public:
  virtual ~View();

  /// The view that a widget is part of, if any.
  static View* of(const QWidget* widget);

  Control& control() const { return control_; }
  QWidget& widget() const { return *widget_; }

  /// Shows the control's state.
  void sync();

  /// Takes the widget out of the arrangement that it was in.
  void detach();
  void prepareToPlace();

  /// Gives it the text cursor, and scrolls it into view when it has just arrived.
  void showFocus(bool arrived);
  void scrollIntoView();
  void scrollAreaBy(int pixels);
  int scrollAreaTop() const;
  int topInScrollArea() const;
  void repaintNow();

  virtual void childChanged() {}
  virtual Growth growth() const { return {}; }

  /// Lets the widget edit its text. True when it had a use for the key.
  virtual bool sendKey(KeyStroke) { return false; }
  virtual void selectText(bool /*all*/) {}
  virtual void scrollToCurrent() {}
  virtual int rowsInView() const { return 1; }

  /// Where a row's cell, a heading (row `kNoRow`), a tab or a choice lies, scrolled into view.
  virtual QRect placeOf(int row, int column);

  /// The mouse, in the widget's coordinates. `pressed` answers whether the click event is to follow.
  virtual bool focusesOnPress() const { return true; }
  virtual bool pressed(const QPoint&, Click) { return true; }
  virtual void dragged(const QPoint&) {}
  virtual void released(const QPoint&) {}

 protected:
  View(Control& control, QWidget* widget);

  virtual void update() = 0;
  virtual int attachmentWidth() const { return 0; }
  virtual QWidget& focusWidget() { return *widget_; }

  /// Types a key into a Qt text editor.
  bool forwardKey(KeyStroke stroke);

  /// Runs once Qt has returned, unless the control is gone by then.
  void report(Action action) const;

 private:
  bool isPage() const;

  Control& control_;
  std::unique_ptr<QWidget> widget_;
  bool hidden_ = false;
  int fixedWidth_ = 0;
  int fixedHeight_ = 0;
};

}  // namespace rvde::forms
