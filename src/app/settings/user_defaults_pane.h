#pragma once

#include "platform/forms/forms.h"
#include "session/user_defaults.h"

namespace rvde {

/// The controls of a user's own defaults for entering and printing orders.
class UserDefaultsPane : public forms::Panel {
 public:
  /// What `stored` does not say shows the choice that suits most users.
  UserDefaultsPane(Session& session, const UserDefaults& stored);

  UserDefaults chosen() const;

 private:
  struct YesOrNo : forms::RadioGroup {
    explicit YesOrNo(bool yes);
    bool isYes() const { return choice() == 1; }
  };

  void setUpThreshold(std::optional<Decimal> stored);

  Session& session_;
  forms::RadioGroup entryMode_{" Fractions  (ie, 1/4, 1/2, 9/16)", " 16ths  (ie. .04, .08, .09)",
                               " 10ths  (ie. .25, .50, .5625)"};
  forms::RadioGroup measureType_{"Rough Opening", "Tip to Tip"};
  forms::RadioGroup gridCallOut_{" Bars", " Boxes"};
  forms::RadioGroup controlStyle_{"3-Dimensional", "Standard", "\"Hot Tracking\""};
  forms::CheckBox questionsQuantity_{" Prompt to Confirm Order Quantities Greater Than:"};
  forms::NumberBox threshold_;
  YesOrNo autoDrop_;
  YesOrNo pictures_;
  YesOrNo subUnits_;
  YesOrNo totalOnly_;
  YesOrNo averages_;
  YesOrNo netAddOn_;
};

}  // namespace rvde
