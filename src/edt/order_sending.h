#pragma once

// The ways in which a saved work order travels towards the plant. Each explains its own failures.

#include <string>

namespace rvde {

class OpenOrder;

/// Selects the order for EDT: marks it, copies it to the EDT tables and commits.
[[nodiscard]] bool comedtmark(const OpenOrder& order);

/// Sends a selected order by FTP.
void calledttransmit(const OpenOrder& order);

/// Copies the order from a local database to the primary one, and answers its number there, or nothing.
[[nodiscard]] std::string comimporttomain(const OpenOrder& order);

}  // namespace rvde
