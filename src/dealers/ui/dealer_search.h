#pragma once

#include <optional>
#include <string_view>

#include "platform/tables/rows.h"

namespace rvde {

class Session;

/// Runs "Dealer Search". While "Data Entry Settings" is open (`gsysedit`) it maintains the dealers: it opens
/// them in the account editor, creates, deletes and undeletes them, and commits its tables as it closes.
/// Otherwise it offers the dealers that `offered` lets through, from the first at or after `near`, and
/// answers the one chosen.
std::optional<Row> combrowdlr2(Session& session, std::string_view near, const Rows::Filter& offered);

}  // namespace rvde
