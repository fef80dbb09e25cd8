#pragma once

#include "platform/forms/arrangement.h"

namespace rvde::forms {

/// Part of a form that is shown, hidden, enabled or rebuilt as one. A reusable pane derives from it.
///
/// Its focus-lost event fires when the user goes from a control in it to one outside it.
///
/// It takes spare height when its content can use it at the time it is placed, or when it stands in `Grow`.
class Panel : public Chained<Panel> {
 public:
  Panel();
  ~Panel() override;

  /// Replaces what it shows. Controls from `make` live on.
  void layOut(const Element& content);

  /// Adds below what is there. Fields that follow one another share their alignment.
  void add(const Element& content);
  void addField(const Element& caption, const Element& content);

  /// A new control, to be placed, that lives until the panel is cleared.
  template <class Made, class... Arguments>
  Made& make(Arguments&&... arguments) {
    auto made = std::make_shared<Made>(std::forward<Arguments>(arguments)...);
    made_.push_back(made);
    return *made;
  }

  /// Empties it. Controls from `make` fire nothing more, but are destroyed only after the event in hand, so
  /// a control may clear its own page.
  void clear();

  /// Moves the `Scroll` that it stands in, downwards for pixels above 0.
  void scrollBy(int pixels);

  /// So many pixels between its edges and what it holds, and between the things that it holds one below the
  /// other, in place of what its kind has.
  Panel& margin(int pixels) { return show(margin_, std::optional<int>(pixels)); }
  Panel& spacing(int pixels) { return show(spacing_, std::optional<int>(pixels)); }
  std::optional<int> margin() const { return margin_; }
  std::optional<int> spacing() const { return spacing_; }
  /// Where the view of the `Scroll` that it stands in begins on its sheet, in pixels, and moves it there as
  /// far as the sheet goes.
  int scrollTop();
  void scrollTo(int top);

  /// The user moved the `Scroll` that it stands in, with the wheel or its bar; it fires once the view has
  /// moved. A scroll made in code fires nothing.
  Panel& onScroll(Action handler) {
    onScroll_ = std::move(handler);
    return *this;
  }

  /// For its view.
  void userScrolled() { fire(onScroll_); }

  bool isEmpty() const { return children().empty(); }

 protected:
  std::unique_ptr<View> makeView() override;
  bool takesFocus() const override { return false; }

 private:
  friend class Arranger;
  friend class Tabs;

  /// Controls that are out of use, and the event that may still be using them.
  struct Retired {
    std::weak_ptr<void> event;
    std::vector<std::shared_ptr<Control>> controls;
  };

  void removeContent();
  void retire(std::vector<std::shared_ptr<Control>> controls);

  std::optional<int> margin_;
  std::optional<int> spacing_;
  std::vector<std::shared_ptr<Control>> made_;
  std::vector<std::shared_ptr<Control>> placed_;
  std::vector<Retired> retiredControls_;
  Action onScroll_;
};

/// Pages of which one is in view. Ctrl+Tab and Ctrl+PageDown turn them, and with Shift or PageUp turn back;
/// the change event tells that the user did. A page's caption, and whether it is enabled or visible, are
/// those of its Panel.
class Tabs : public Chained<Tabs, Panel> {
 public:
  /// An empty page, to be filled; or a filled one.
  Panel& addPage(std::string caption);
  Panel& addPage(std::string caption, const Element& content);

  /// Keeps the first `count` pages. The others go as the controls of a cleared panel do.
  void keepPages(int count);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  Panel& page(int index) const { return *pages_.at(index); }

  int index() const { return index_; }
  void setIndex(int index);

  /// Turns as the user does: leaves the focused control, fires the change event and enters the page.
  bool turnTo(int index);

 protected:
  std::unique_ptr<View> makeView() override;
  bool shows(const Control& child) const override;
  void reveal(Control& child) override;
  bool handleKey(KeyStroke stroke) override;

 private:
  using Panel::add;
  using Panel::addField;
  using Panel::clear;
  using Panel::layOut;

  std::vector<std::shared_ptr<Panel>> pages_;
  int index_ = 0;
};

}  // namespace rvde::forms
