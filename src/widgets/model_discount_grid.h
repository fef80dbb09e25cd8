#pragma once

// The model-level discount overrides of a dealer's quotes: one row for each product line and its models,
// of which only the override is typed.

#include "platform/forms/data_grid.h"
#include "platform/tables/layout.h"

namespace rvde {

class Prompts;

/// The rows that the discount override form fills.
namespace discmodrows {
inline constexpr TextField line{"line", 10};
inline constexpr NumberField discount{"discount", 6, 2};
inline constexpr TextField include{"include", 250};
inline constexpr TextField exclude{"exclude", 250};
inline constexpr NumberField discoverd{"discoverd", 6, 2};
}  // namespace discmodrows

/// An override must stay below the work orders' discount; one that does not is said so and becomes 0.00.
class ModelDiscountOverrideGrid : public forms::DataGrid {
 public:
  explicit ModelDiscountOverrideGrid(Prompts& prompts);

 private:
  void checkOverride(Row& row);

  Prompts& prompts_;
};

}  // namespace rvde
