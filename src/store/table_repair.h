#pragma once

// The repair tool that the corruption check starts for a damaged table (rvde-repair), run by hand as well.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rvde {

class Clock;

/// The tool's five arguments, in their order.
struct RepairCall {
  std::filesystem::path table;

  /// False to look and tell, and change nothing.
  bool automatic = true;

  /// The damaged rows at the table's end that may be dropped, besides one that was cut.
  int rowsAtRisk = 5;

  std::filesystem::path log;

  /// 0 also shows the log's lines on standard output.
  int silence = 1;
};

/// Nothing when they are not five or make no sense.
std::optional<RepairCall> repairCallOf(std::span<const std::string_view> arguments);

/// Where the table's files are copied as found: a dated folder beside the log, outside the table's folder.
std::filesystem::path copiesFolderFor(const RepairCall& call, const Clock& clock);

struct RepairOutcome {
  bool isWhole = false;

  /// What was appended to the log.
  std::string logged;
};

/// Repairs the table in place, with the tags that the schema gives a table of that name when its index is
/// lost, and appends what it found, did and dropped to the log.
RepairOutcome runRepair(const RepairCall& call, const Clock& clock);

}  // namespace rvde
