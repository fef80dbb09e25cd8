#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rvde {

class OpenOrder;
class OrderTables;

/// The acknowledgement of one order as a PDF, as the run sends it; nothing when there is none. Its window
/// pictures are drawn in a folder of their own in the installation folder, and removed afterwards.
std::optional<std::filesystem::path> printAcknowledgement(const OpenOrder& order);

/// The acknowledgement run over the pending list. Given a dealer and an order, it opens on that order's
/// row and sends nothing.
void processpendingconfirmations(const OrderTables& tables, std::string_view dealer = {},
                                 std::string_view order = {});

/// The form in which work order numbers are typed for their production confirmations. It puts the plant's
/// mailbox in force for the rest of the login.
void comsendconfirmations(const OrderTables& tables);

}  // namespace rvde
