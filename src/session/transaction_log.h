#pragma once

// An order's transaction log: one line of the header's `ftranlog` for each event. A line is pending like any
// other change to the header, so a save stores it and a revert takes it back.

#include <string>
#include <string_view>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// Logs an event of the order as a whole, now and under the user's name.
void postwomtranlog(const OpenOrder& order, std::string_view text);

/// Logs an event of one line, or of one of its sub-units.
void postwomtranlog(const OpenOrder& order, const LineUnit& about, std::string_view text);

struct LogEntry {
  DateTime time;
  std::string user;

  /// From `logReference`. Empty where only the header table is at hand.
  std::string reference;
  std::string text;
};

/// Logs with another time or name, or on a header that is not open.
void postwomtranlog(Row& header, const LogEntry& entry);

/// "200014" for the order, "200014.3" for a line and "200014.3(2)" for a sub-unit. A row of another order
/// adds nothing.
std::string logReference(const Row& header);
std::string logReference(const Row& header, const LineUnit& about);

}  // namespace rvde
