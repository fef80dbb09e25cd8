#pragma once

// A dealer prices variants of one job as a family of quotes: 1234, 1234-A, 1234-B.

#include <optional>
#include <string_view>
#include <vector>

#include "session/order_tables.h"

namespace rvde {

enum class ReplicaNumber { LetterSuffix, NextQuoteNumber };

/// The headers of the family that a quote number belongs to, base quote first. Without that there is none.
std::vector<Row> quoteFamily(const OrderTables& quotes, std::string_view number);

/// Asks, and then stores a copy of the quote with its prices, date and log, but unconverted. Answers the
/// replica's header; nothing when the user declined, or has been told why it could not be made.
[[nodiscard]] std::optional<Row> comreplica(const OrderTables& quotes, const Row& header,
                                            ReplicaNumber numbering);

}  // namespace rvde
