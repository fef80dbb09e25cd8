#pragma once

// Orders entered on a portable computer's own database reach the main one, the primary database, as copies
// under the primary's numbers. The local orders keep theirs.

#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;
class OrderTables;

/// Copies the work order into the primary database with the primary's numbers and its dealer's terms
/// there, after asking when it seems to have gone before, and stamps the local order as exported. Answers
/// the new number, or nothing when the user declined or anything failed, after saying why.
[[nodiscard]] std::string submitToPrimary(const OpenOrder& order);

/// Copies the local orders of those numbers into the primary database's orders of their kind, under new
/// numbers. Numbers that the local database no longer has are passed over. Nothing is stored unless all
/// of it is; false then, after saying so.
[[nodiscard]] bool comdirecttransfer(const OrderTables& local, const std::vector<std::string>& numbers);

}  // namespace rvde
