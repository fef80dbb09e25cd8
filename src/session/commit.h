#pragma once

// Committing with patience. A series is `attempts` tries, 1 to 5, with a pause after each that fails; then
// the user is asked whether to try another. False means that the user gave up: the changes are still pending.

#include <initializer_list>
#include <vector>

#include "platform/tables/table.h"

namespace rvde {

class Session;

inline constexpr int kMostCommitAttempts = 5;

/// Commits every pending row. With `OnFailure::GoOn`, those given up on are listed in the error table.
[[nodiscard]] bool postbuffereddata(const Session& session, Table& table,
                                    OnFailure onFailure = OnFailure::GoOn,
                                    int attempts = kMostCommitAttempts);

/// Commits one row.
[[nodiscard]] bool postbuffereddata(const Session& session, Table& table, Row& row,
                                    int attempts = kMostCommitAttempts);

/// Commits these rows of one table in one write, or none of them.
[[nodiscard]] bool postRowsTogether(const Session& session, Table& table, std::vector<Row>& rows,
                                    int attempts = kMostCommitAttempts);

/// Commits the tables of one folder together: all of their pending rows are stored, or none.
[[nodiscard]] bool postTogether(const Session& session, std::initializer_list<Table*> tables,
                                int attempts = kMostCommitAttempts);

}  // namespace rvde
