#pragma once

// Whether an order is in production. The test of one line is in session/batched_line.h, and the guard that
// refuses a change to it in session/lock_down.h.

#include <string_view>

#include "session/batched_line.h"
#include "session/lock_down.h"

namespace rvde {

class Session;

/// By the counters alone; and the same as the plant-assignment screen asks it.
inline constexpr BatchTest kByCounters{.needsBatchDate = false};
inline constexpr BatchTest kByCountersWithAddMulls{.needsBatchDate = false, .countsAddMulls = true};

/// As the header form asks it as a plant's work order opens.
inline constexpr BatchTest kByDateAndFrames{.tbarAsOneFrame = true, .addMullsInCapitalsOnly = true};

/// Whether any line of the order is batched, on any kind of database. Never while batch warnings are
/// bypassed.
bool somearebatched(const OpenOrder& order, const BatchTest& test, BatchWarning warning);

/// Whether any single window or sub-unit has left its full quantity, add-mulls in capitals apart. No bypass
/// lifts this.
bool hasBatchedUnits(const OpenOrder& order);

/// Whether the batch table of a plant has a row for this line. An add-mull line never counts.
bool comdetermineifbatched(const Session& session, const Row& line);

/// The same for any serial number, on any database.
bool hasBatchRow(const Session& session, std::string_view serial);

}  // namespace rvde
