#pragma once

#include <memory>
#include <vector>

#include "line_form/line_editor.h"
#include "line_form/prompt_view.h"
#include "platform/forms/containers.h"
#include "platform/forms/text_boxes.h"

namespace rvde {

/// The entry fields across the top of the line form, from the model to the number of units.
class EntryBar : public forms::Panel {
 public:
  EntryBar(LineEditor& editor, EventRunner runEvent);

  void show();

  /// Null for any other name.
  forms::Control* controlNamed(std::string_view name) const;
  forms::TextBox& modelBox() const { return dynamic_cast<forms::TextBox&>(*controlNamed(entry::kModel)); }

 private:
  forms::Element field(std::string_view name) const { return *controlNamed(name); }
  void appliesToAll(forms::Label& caption, void (*apply)(LineEditor&));

  LineEditor& editor_;
  EventRunner runEvent_;
  std::vector<std::shared_ptr<PromptView>> views_;

  forms::Label modelCaption_{"Model:", forms::TextStyle::Caption};
  forms::Label colourCaption_{"Clr:", forms::TextStyle::Caption};

  /// Width and height are taken together, when the focus leaves both.
  forms::Panel size_;
};

}  // namespace rvde
