#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/lists.h"

namespace rvde {

/// The three lists of the model browser, side by side: series, the styles of one series, and the models of
/// one style. Moving in a list has the browser refill those to its right, and Left and Right move between
/// them.
class ModelBrowserLists : public forms::Panel {
 public:
  /// What the browser does for them.
  struct Browser {
    /// Calls `showStyles` for this series, which is empty on a separator row, and then `showModels`.
    std::function<void(const std::string& series)> queryClass;

    /// Calls `showModels` for this style of the listed series.
    std::function<void(const std::string& style)> queryModel;

    /// Another model is highlighted; and the user has taken it, with Enter or a double click.
    forms::Action modelChanged;
    forms::Action modelChosen;
  };

  /// The two buttons close the ring that Left and Right go round.
  ModelBrowserLists(Browser browser, forms::Button& cancel, forms::Button& accept);

  /// Each starts at its first row and asks the browser nothing. A model's row is its description and number.
  void showSeries(const std::vector<std::string>& captions);
  void showStyles(const std::vector<std::string>& captions);
  void showModels(forms::TextRows rows);

  /// The number of the highlighted model; empty when none is listed.
  std::string selectedModel() const;

  forms::ListBox series;
  forms::ListBox styles;
  forms::ListBox models;

 private:
  Browser browser_;
};

}  // namespace rvde
