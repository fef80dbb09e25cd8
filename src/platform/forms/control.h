#pragma once

// What all controls share. A control's state is plain data, and a view shows it once the control is placed.
//
// Events come from the user alone: nothing set in code fires one, and neither does a message box or another
// form that comes and goes. Each `on...` replaces the handler before it. A handler may do anything: show a
// message, run another form, close its own, or destroy its own control or page.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/keys.h"
#include "platform/graphics/shapes.h"

namespace rvde::forms {

class Control;
class Form;
class View;

using Action = std::function<void()>;

/// Answers true when it has dealt with the key, which then goes no further.
using KeyHandler = std::function<bool(KeyStroke)>;

enum class Align { Left, Centre, Right };
enum class Click { Left, Right, Middle, Double };

/// The index of "nothing is chosen". Rows, columns and pages count from 0.
inline constexpr int kNoRow = -1;

/// How high a control of one line is, in pixels.
inline constexpr int kControlHeight = 26;

/// The theme's colours for text that must stand out.
inline constexpr Colour kAccentColour{21, 101, 192};
inline constexpr Colour kAlertColour{190, 36, 36};

/// Points at a control, and at nothing once that is destroyed.
class ControlRef {
 public:
  ControlRef(const Control* control = nullptr);

  Control* get() const { return cell_ ? *cell_ : nullptr; }
  Control* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<Control*> cell_;
};

/// How a control looks, beyond what it holds.
struct Look {
  std::optional<Colour> text;
  std::optional<Colour> background;
  bool bold = false;
  Align align = Align::Left;

  /// In characters. With 0 the control takes the room it is given.
  int width = 0;

  /// Exactly so many pixels wide, frame and all, in place of `width`.
  int pixels = 0;

  /// Exactly so many pixels high, frame and all. With 0 the control is as high as its kind makes it.
  int pixelsHigh = 0;
  std::string tooltip;

  bool isSized() const { return width > 0 || pixels > 0; }
};

/// Any control. The setters, which chain, are those of `Chained` below.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  /// As set on this control itself.
  bool isEnabled() const { return enabled_; }
  bool isVisible() const { return visible_; }
  bool isReadOnly() const { return readOnly_; }

  /// With its containers taken into account: in view, and in view and enabled.
  bool isShown() const;
  bool isUsable() const;

  void setEnabled(bool enabled);
  void setVisible(bool visible);

  /// A read-only control still takes the focus, keys and clicks.
  void setReadOnly(bool readOnly);

  /// The control's own text where it has one, as a label, button or check box does; otherwise the text of
  /// the label that stands before it in `Fields`.
  std::string caption() const;
  void setCaption(std::string caption);

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  const Look& look() const { return look_; }

  bool hasFocus() const;

  /// Takes the focus quietly, turning to its tab page if need be. Only an entry that the user left half
  /// typed is finished first, with its events; if that is refused the focus stays and the answer is false.
  bool focus();

  /// Takes the focus as if the user had moved it here: with validate, focus lost and focus gained.
  bool enter();

  /// Reads the bindings of this control and of all in it again.
  virtual void refresh();

  /// In pixels: where its top lies on the sheet that the `Scroll` it stands in moves; 0 outside one.
  int topInScroll();

  bool scrollsOnArrival() const { return scrollsOnArrival_; }
  void setScrollsOnArrival(bool on) { scrollsOnArrival_ = on; }

  /// Nothing until it is placed.
  Form* form() const;
  Control* parent() const { return parent_; }

  /// The controls placed directly in this one, in tab order.
  const std::vector<Control*>& children() const { return children_; }

  /// This control and all in it, at any depth, in tab order.
  std::vector<Control*> family();

  /// For the layer itself and its test driver.
  View& view();

 protected:
  Control();

  virtual std::unique_ptr<View> makeView() = 0;
  virtual bool takesFocus() const { return true; }
  virtual bool shows(const Control& /*child*/) const { return true; }
  virtual void reveal(Control& /*child*/) {}

  /// The keys that the control wants even before the form, such as Esc while its list is open.
  virtual bool claims(KeyStroke) const { return false; }
  virtual bool handleKey(KeyStroke) { return false; }

  /// Whether the user has typed something that is not yet accepted.
  virtual bool hasEntry() const { return false; }

  /// Validates and stores. False keeps the focus here.
  virtual bool acceptEntry();
  virtual void dropEntry() {}
  virtual void focusArrived() {}
  virtual void focusLeft() {}

  /// Fires the events of the user's arrival. Answers as `fire` does.
  virtual bool announceArrival() { return fire(onFocusGained_); }

  /// Brings the view up to date.
  void changed();
  View* viewIfAny() const { return view_.get(); }

  /// Runs a handler. False when the control has been destroyed or cleared away meanwhile; the caller must
  /// then leave it alone.
  bool fire(Action handler);

  void adopt(Control& child);
  void release(Control& child);

  std::optional<std::string> caption_;
  Look look_;
  bool tabStop_ = true;
  Action onChange_;

 private:
  template <class, class>
  friend class Chained;
  friend class Arranger;
  friend class Button;
  friend class ControlRef;
  friend class DataGrid;
  friend class Desktop;
  friend class Form;
  friend class Label;
  friend class Panel;

  std::shared_ptr<Control*> self_;
  Control* parent_ = nullptr;
  Form* rootOf_ = nullptr;
  std::vector<Control*> children_;
  std::unique_ptr<View> view_;

  /// The label that stands before it, and the same again where that is to hide with it.
  ControlRef label_;
  ControlRef follower_;
  std::string name_;
  std::string tag_;
  bool enabled_ = true;
  bool visible_ = true;
  bool readOnly_ = false;
  bool scrollsOnArrival_ = true;
  bool retired_ = false;
  int runningHandlers_ = 0;
  Action onFocusGained_;
  Action onFocusLost_;
  std::function<bool()> onValidate_;
  KeyHandler onKey_;
  std::array<Action, 4> onClick_;
};

/// The setters of every control. Each answers the control itself, and each works at any time.
template <class Self, class Base = Control>
class Chained : public Base {
 public:
  Self& enabled(bool on = true) { return this->setEnabled(on), self(); }
  Self& visible(bool on = true) { return this->setVisible(on), self(); }
  Self& readOnly(bool on = true) { return this->setReadOnly(on), self(); }

  /// Whether Tab stops here. A click reaches it either way.
  Self& tabStop(bool on) { return assign(this->tabStop_, on); }

  /// Whether the user's moving the focus here brings it into view. A screen that scrolls by a rule of its
  /// own turns this off, and scrolls in the focus event.
  Self& scrollsOnArrival(bool on) { return this->setScrollsOnArrival(on), self(); }

  /// What a journey calls a control that has no caption.
  Self& named(std::string name) { return assign(this->name_, std::move(name)); }

  /// A note for the screen's own use.
  Self& tagged(std::string tag) { return assign(this->tag_, std::move(tag)); }

  /// Nothing gives the theme's colour back.
  Self& colour(std::optional<Colour> text) { return restyle(this->look_.text, text); }
  Self& background(std::optional<Colour> colour) { return restyle(this->look_.background, colour); }
  Self& bold(bool on = true) { return restyle(this->look_.bold, on); }
  Self& align(Align side) { return restyle(this->look_.align, side); }
  Self& width(int characters) { return restyle(this->look_.width, characters); }
  Self& pixelsWide(int pixels) { return restyle(this->look_.pixels, pixels); }
  Self& pixelsHigh(int pixels) { return restyle(this->look_.pixelsHigh, pixels); }
  Self& tooltip(std::string text) { return restyle(this->look_.tooltip, std::move(text)); }

  Self& onFocusGained(Action handler) { return assign(this->onFocusGained_, std::move(handler)); }

  /// The user typed a character, ticked the box, or chose another row or page.
  Self& onChange(Action handler) { return assign(this->onChange_, std::move(handler)); }

  /// The user is leaving, changed or not. False keeps the focus here, and what was typed is not stored.
  Self& onValidate(std::function<bool()> handler) { return assign(this->onValidate_, std::move(handler)); }
  Self& onFocusLost(Action handler) { return assign(this->onFocusLost_, std::move(handler)); }

  /// Sees a key after the form and before the control itself. A container sees the keys of all in it.
  Self& onKey(KeyHandler handler) { return assign(this->onKey_, std::move(handler)); }

  Self& onClick(Action handler) { return on(Click::Left, std::move(handler)); }
  Self& onRightClick(Action handler) { return on(Click::Right, std::move(handler)); }
  Self& onMiddleClick(Action handler) { return on(Click::Middle, std::move(handler)); }
  Self& onDoubleClick(Action handler) { return on(Click::Double, std::move(handler)); }

 protected:
  template <class Member, class Given>
  Self& assign(Member& member, Given&& given) {
    member = std::forward<Given>(given);
    return self();
  }

  template <class Member, class Given>
  Self& show(Member& member, Given&& given) {
    member = std::forward<Given>(given);
    this->changed();
    return self();
  }

  /// As `show`, but a look that stays as it was is not shown again.
  template <class Member, class Given>
  Self& restyle(Member& member, Given&& given) {
    if (member == given) return self();
    return show(member, std::forward<Given>(given));
  }

  Self& self() { return static_cast<Self&>(*this); }

 private:
  Self& on(Click click, Action handler) {
    return assign(this->onClick_[static_cast<size_t>(click)], std::move(handler));
  }
};

}  // namespace rvde::forms
