#pragma once

#include <optional>
#include <string>

#include "line_form/pricing_access.h"
#include "line_form/prompt_view.h"
#include "option_controls/line_workspace.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/lists.h"
#include "platform/forms/text_boxes.h"

namespace rvde {

enum class CostSource;

/// The price of the line in hand, from list to extended net, and for the maker's own staff its costs.
///
/// What is typed is stored in the line at once. The panel decides by itself what the user may see and change,
/// so its form only has to call `loadLineFigures` (pricing/net_price.h) when it takes another line in hand,
/// and `refresh` whenever the line or the edit mode has changed. It starts hidden except for a dealer's
/// users.
class PricingPanel : public forms::Panel {
 public:
  /// The workspace must outlive it. Without `runEvent` the panel brings only itself up to date. Its card
  /// lies `indent` pixels in from its left edge, for a form that puts it at a given place.
  explicit PricingPanel(LineWorkspace& workspace, EventRunner runEvent = {}, int indent = 0);

  /// Works the figures out again and shows them. It does so while hidden too, since others read them.
  void refresh() override;

  void show();
  void hide() { setVisible(false); }

  /// For the button that shows and hides it, whose access key is W.
  std::string buttonCaption() const { return isVisible() ? "[F4]  Show Detail" : "[F4]   Show Pricing"; }

  /// A free-hand item has no price but its net add-on. From now on a dealer's user at a plant sees that box
  /// on a work order too.
  void revealNetAddOn();

  /// At a plant, shows the zero-price reason only while the line is free, and takes a stale one off it.
  void refreshnocostreason();

  /// A step back from the line list lands on the costs from the bill of materials at a plant, and on the
  /// discount elsewhere. False when that cannot take the focus.
  bool enterFromLineList();

 private:
  using Entry = void (*)(const OpenOrder&, Row, Decimal);
  using Refusal = bool (*)(const OpenOrder&, Decimal);

  void arrange(int indent);
  forms::Element netPriceRow(bool withSeparateNetAddOn);
  void setUpAmounts();
  /// A refused amount is not stored, and the box shows 0.
  void setUpEntry(forms::NumberBox& box, Entry enter, Refusal refuses = nullptr);
  void setUpZeroPrice();
  void setUpCosts();

  void applyAccess();
  void showFigures();

  /// Runs what the user has set off, if a line is in hand, and shows what came of it.
  void run(const forms::Action& event);
  void toggleFreeOfCharge();
  /// The window line whose costs are worked out: the one in hand, or while an accessory is in hand the window
  /// line that the line table stands on, if any.
  std::optional<Row> costedLine() const;
  bool workOutCosts(CostSource source);

  const OpenOrder& order() const { return workspace_.order(); }
  bool hasLine() const;
  bool atPlant() const;

  LineWorkspace& workspace_;
  EventRunner runEvent_;
  PricingAccess access_;
  bool netAddOnRevealed_ = false;

  forms::Panel card_;
  forms::NumberBox listPrice_{2};
  forms::NumberBox listAddOn_{2};
  forms::NumberBox discount_{2};
  forms::Label netAddOnLabel_{"Net Add-on:", forms::TextStyle::Caption};
  forms::NumberBox netAddOn_{2};

  forms::NumberBox netPrice_{2};
  forms::Label plusSign_{"+"};
  forms::NumberBox separateNetAddOn_{2};
  forms::NumberBox quantity_;
  forms::NumberBox extendedNet_{2};

  forms::Label materialCostLabel_{"Material Costs:", forms::TextStyle::Caption};
  forms::NumberBox materialCost_{2};
  forms::NumberBox supplementalCost_{2};
  forms::NumberBox grossProfit_{2};
  forms::Button actualCosts_{"Historical Costs Taken from Inventory Transaction File"};
  forms::Button billOfMaterialsCosts_{"Costs Determined by Current BOM File"};

  forms::DropDown zeroPriceReason_;
};

}  // namespace rvde
