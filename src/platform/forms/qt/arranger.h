#pragma once

#include "platform/forms/containers.h"

class QGridLayout;

namespace rvde::forms {

class PanelView;

/// The name of the one kind of widget whose children overlap on purpose.
inline constexpr char kLayersName[] = "layers";

/// Places the controls of an arrangement in a panel, and builds the Qt layouts that hold them.
class Arranger {
 public:
  explicit Arranger(Panel& panel);

  void append(const Element& element);

  /// Takes the panel's content out of its window before its controls are released.
  void setContentAside();

  /// Drops the layouts of a panel whose controls have been released.
  void startAfresh();

 private:
  struct Built;

  Built build(const Element& element);
  Built place(const Element& element);
  Built column(const std::vector<Element>& elements, int spacing);
  Built across(const std::vector<Element>& elements, int spacing);
  Built fields(const Element& element);
  Built captioned(const Element& element);
  Built matrix(const Element& element);
  Built group(const Element& element);
  Built frame(const Element& element);
  Built buttons(const Element& element);
  Built scroll(const Element& element);
  Built splitter(const Element& element);
  Built layers(const Element& element);
  Built centred(const Element& element);
  Built placed(const Element& element);
  Built focusGroup(const Element& element);
  Built wrapped(const Element& element);

  Built appendOne(const Element& element);
  void appendFooter(const Element& element);
  bool addFieldRows(QGridLayout& grid, const Element& element);
  static void label(const Element& caption, const Element& content);

  Panel& panel_;
  PanelView& view_;
};

}  // namespace rvde::forms
