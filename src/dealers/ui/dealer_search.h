#pragma once

#include <optional>
#include <string_view>

#include "platform/tables/rows.h"

namespace rvde {

class Session;

/// Runs the search over the dealers that `offered` lets through, from the first at or after `near`. Answers
/// the one chosen.
std::optional<Row> combrowdlr2(Session& session, std::string_view near, const Rows::Filter& offered);

}  // namespace rvde
