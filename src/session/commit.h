#pragma once

// Committing with patience. A series is `attempts` tries, 1 to 5, with a pause after each that fails; then
// the user is asked whether to try another. False means that the user gave up: the changes are still pending.

#include <functional>

#include "platform/tables/transaction.h"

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

/// Stages every pending row in `transaction`, with the same patience: a row that stays locked is tried again.
/// False when the user gave up; the rows staged so far stay staged.
[[nodiscard]] bool stagebuffereddata(const Session& session, Transaction& transaction, Table& table,
                                     int attempts = kMostCommitAttempts);
[[nodiscard]] bool stagebuffereddata(const Session& session, Transaction& transaction, Table& table, Row& row,
                                     int attempts = kMostCommitAttempts);

enum class Patience { AsksToRetry, OneAttempt };

/// Commits what `stage` puts into a transaction, all or nothing. A commit that fails is staged and tried
/// again with the same patience. False when `stage` answered false or the user gave up: nothing is stored
/// then, and every change stays pending.
[[nodiscard]] bool committransaction(const Session& session, const std::function<bool(Transaction&)>& stage,
                                     Patience patience = Patience::AsksToRetry);

}  // namespace rvde
