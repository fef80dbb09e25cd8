#pragma once

#include <memory>

#include <QGridLayout>
#include <QWidget>

#include "platform/forms/containers.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {

/// The property, true or false since a row of tabs was last painted, of tabs with a caption cut short.
inline constexpr char kCutCaptionsName[] = "cutCaptions";

/// A white card, or the band along the bottom of a form.
class Surface : public QWidget {
 public:
  enum class Kind { Card, Footer };
  explicit Surface(Kind kind) : kind_(kind) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Kind kind_;
};

/// Holds what the Arranger builds for a panel: one column, and for a form's body the footer below it.
class PanelView : public View {
 public:
  explicit PanelView(Panel& panel);

  Growth growth() const override { return {Growth::Across::Grows, tall}; }

  /// Its last item takes the height that nothing else wants.
  QBoxLayout& column() const { return *column_; }
  void setFooter(QWidget* footer);

  /// Takes the content out of the window in one step, so that the controls released from it next do not each
  /// walk the window's focus chain. `startAfresh` then drops it.
  void setContentAside();
  void startAfresh();

  /// Whether its content can use spare height.
  bool tall = false;

  /// A form's body without the margin round its content, which places itself to the pixel.
  bool edgeToEdge = false;

  /// The fields at the end of the column, which further fields join.
  QGridLayout* lastFields = nullptr;

 private:
  void update() override;

  QWidget* content_ = nullptr;
  QBoxLayout* column_ = nullptr;
  std::unique_ptr<QWidget> setAside_;
};

}  // namespace rvde::forms
