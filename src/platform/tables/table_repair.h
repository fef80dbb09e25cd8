#pragma once

// Mending a table whose files are damaged, in place and under exclusive use: the work of the repair tool that
// the database maintenance starts for a table that does not open or does not read whole.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/tables/layout.h"

namespace rvde {

struct RepairOptions {
  /// Where the table's files are copied as found, before anything else. Nothing is copied when it is empty.
  std::filesystem::path copiesFolder;

  /// False to look and tell, and change nothing.
  bool mend = true;

  /// How many damaged rows at the table's end may be dropped, besides one that was cut. With more, nothing is
  /// changed.
  int rowsAtRisk = 5;

  /// The tags that the table is meant to have, for when its own index is lost or lacks one of them.
  std::span<const Tag> knownTags;
};

/// What a repair found, did and dropped, in words fit for its log.
struct RepairReport {
  std::vector<std::string> found;
  std::vector<std::string> done;
  std::vector<std::string> dropped;

  /// Empty when every row, memo and tag reads whole afterwards.
  std::string problem;

  bool isWhole() const { return problem.empty(); }
};

/// Copies the table's files aside; cuts it back to its last whole row and drops damaged rows at its end,
/// unless a whole journal that the table is marked for brings the rows that its file lacks;
/// mends its memo file where it can, emptying the memos that it cannot read; rebuilds every tag from the
/// rows; and then reads the whole table to see that it is sound. A table that reads whole is left as it is.
RepairReport repairTable(const std::filesystem::path& table, const RepairOptions& options);

}  // namespace rvde
