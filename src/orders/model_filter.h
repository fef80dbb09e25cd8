#pragma once

// Which window models an order may use.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/rows.h"
#include "session/model_condition.h"

namespace rvde {

class OpenOrder;
class Session;

/// The models that pass the order's filter, by model number; and the one of them with that number.
Rows availableModels(const OpenOrder& order);
std::optional<Row> availableModel(const OpenOrder& order, std::string_view modelNumber);

/// The product lines that a dealer may not order, in capitals.
std::string productRestrictionsOf(const Session& session, std::string_view dealerNumber);

/// Sets the order's filter and `gprodrestr` from a dealer's restrictions, by default its own dealer's, and
/// answers the condition. A plant has every model.
ModelCondition setproductfilter(const OpenOrder& order, std::string_view dealerNumber = {});

}  // namespace rvde
