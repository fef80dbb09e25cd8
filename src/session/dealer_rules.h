#pragma once

// What the settings memo of an order's dealer says about prices: `order.group<DealerRules>()`.
// The header form loads it. Each list is sorted by its first member and keeps the memo's order among equals.

#include <string>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// "flowe=-2500p.tevr2,tevr4{qarn1}". The option is in lower case, and the rest in capitals.
struct PricingAdjustment {
  std::string option;
  Decimal amount;

  /// "N" for an amount of money; with any other, the amount is a percent of the option's price.
  std::string type;

  /// No included line means every line.
  std::string includedLines;
  std::string excludedLines;
};

/// "qarn1=67.50~1*{1021,1031}(62.00)". The product line is in lower case, and the patterns in capitals.
struct PricingDiscount {
  std::string productLine;
  Decimal discount;
  std::string includePattern;
  std::string excludePattern;
  Decimal quoteDiscount;
};

/// "fig_lites=3,71.00,QARN6,,6810 6811". The option is in lower case, and the rest in capitals.
struct OptionPriceOverride {
  std::string option;
  std::string setting;
  Decimal discount;

  /// Blank for every product line, every model and no model.
  std::string productLine;
  std::string includedModels;
  std::string excludedModels;

  /// This row's discount is the one that the current line has.
  bool applied = false;
};

struct DealerRules {
  std::vector<PricingAdjustment> gpricingadjustments;
  std::vector<PricingDiscount> gpricingdiscounts;
  std::vector<OptionPriceOverride> goptionpriceoverride;
};

}  // namespace rvde
