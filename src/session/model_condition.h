#pragma once

#include <functional>

#include "platform/tables/row.h"

namespace rvde {

/// Tests a row of the model table. An empty one lets every model through.
using ModelCondition = std::function<bool(const Row& model)>;

/// The condition in force for an order: `order.group<ModelFilter>()`. `setproductfilter` and the account's
/// [PRODUCTSAVAILABLE] section both set it, and the later one holds.
struct ModelFilter {
  ModelCondition condition;

  bool admits(const Row& model) const { return !condition || condition(model); }
};

}  // namespace rvde
