#pragma once

// Large tables for benchmarks, made quickly.

#include <functional>

#include "platform/tables/table.h"

namespace rvde {
class Session;
}  // namespace rvde

namespace rvde::bench {

/// Makes the table anew with `count` rows that `describe` fills. It is filled without its tags and indexed
/// afterwards, which takes a fraction of the time.
void fillTable(const Session& session, const TableDefinition& definition, int count,
               const std::function<void(Row&, int)>& describe);

}  // namespace rvde::bench
