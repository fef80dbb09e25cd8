#pragma once

// The system settings table `kes` has one row, which holds the counters. Exclusive use of it is what keeps
// two workstations from taking one number, so nobody keeps it open for more than a moment.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/tables/table.h"
#include "session/order_kind.h"

namespace rvde {

class Session;

enum class KesUse { Shared, Exclusive };

/// Opens the `kes` of the database in use, or of another, trying for `gwaitforlock` seconds. After that it
/// runs the fatal shutdown.
Table openKes(const Session& session, KesUse use = KesUse::Shared);
Table openKes(const Session& session, KesUse use, const std::filesystem::path& dataDirectory);

/// Its one row.
Row kesRow(const Table& kes);

/// The next order number, and the next serial number for a line, sub-unit or accessory: digits, filled with
/// blanks to ten characters. Quotes and work orders count apart. When none can be taken in time, each runs
/// the fatal shutdown. An order's own are best taken from its OrderTables.
std::string comwono(const Session& session, OrderKind kind, const std::filesystem::path& dataDirectory);
std::string comnewserialno(const Session& session, OrderKind kind,
                           const std::filesystem::path& dataDirectory);

/// The next work order number or serial of another plant, taken in `tries` attempts one straight after
/// another. Nothing shuts down: nullopt when its `kes` could not be had in time.
std::optional<std::string> tryWorkOrderNumber(const Session& session,
                                              const std::filesystem::path& dataDirectory, int tries);
std::optional<std::string> trySerialNumber(const Session& session, const std::filesystem::path& dataDirectory,
                                           int tries);

}  // namespace rvde
