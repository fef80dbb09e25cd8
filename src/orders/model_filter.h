#pragma once

// Which window models an order may use.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/rows.h"

namespace rvde {

class OpenOrder;
class Session;

/// Tests a row of the model table. An empty one lets every model through.
using ModelCondition = std::function<bool(const Row& model)>;

/// The condition in force for an order: `order.group<ModelFilter>()`. `setproductfilter` and the account's
/// [PRODUCTSAVAILABLE] section both set it, and the later one holds.
struct ModelFilter {
  ModelCondition condition;

  bool admits(const Row& model) const { return !condition || condition(model); }
};

/// The models that pass the order's filter, by model number; and the one of them with that number.
Rows availableModels(const OpenOrder& order);
std::optional<Row> availableModel(const OpenOrder& order, std::string_view modelNumber);

/// The product lines that a dealer may not order, in capitals.
std::string productRestrictionsOf(const Session& session, std::string_view dealerNumber);

/// Sets the order's filter and `gprodrestr` from a dealer's restrictions, by default its own dealer's, and
/// answers the condition. A plant has every model.
ModelCondition setproductfilter(const OpenOrder& order, std::string_view dealerNumber = {});

}  // namespace rvde
