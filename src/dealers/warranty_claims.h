#pragma once

// The warranty claim of one line of a warranty order (priority 77): one row of `kxclm` for each failure
// found, and one for each group's remark. They wait in the order's buffer and are saved with the order.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rvde {

class OpenOrder;
class Row;

inline constexpr int kWarrantyPriority = 77;

struct ClaimGroup {
  std::string_view caption;
  std::string_view type;
  std::vector<std::string_view> items;
};

/// Glass, windows and patio doors, in the order the form shows and stores them. The captions are stored.
const std::array<ClaimGroup, 3>& claimGroups();

struct WarrantyClaim {
  std::string originalOrder;
  std::string failedSerial;
  /// For each group, whether each item is ticked.
  std::array<std::vector<bool>, 3> ticked;
  std::array<std::string, 3> remarks;
};

/// The claim stored for the line, as far as it has one.
WarrantyClaim readClaim(const OpenOrder& order, std::string_view serial);

/// Replaces the line's claim rows with those of `claim`, pending in the order's buffer.
void writeClaim(const OpenOrder& order, const Row& line, const WarrantyClaim& claim);

}  // namespace rvde
