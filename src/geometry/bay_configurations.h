#pragma once

// The standard bays that the plant has laid out. Nothing is computed here: every value is the table's.

#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class Session;

/// Sizes are in decimal inches. All zeros stand for no choice.
struct BayConfiguration {
  Decimal projection;
  Decimal jamb;
  int angle = 0;
  Decimal flankerWidth;
  Decimal flankerHeight;
  Decimal centreWidth;
  Decimal centreHeight;

  /// The centre window's part of the bay's overall width.
  Decimal centrePercent;

  /// Whether the line has this jamb, projection and angle.
  bool matches(const Row& line) const;
};

/// The group of standard bays that a line chooses from, such as "QARNBAY". An X in the model marks a box bay.
std::string setbaygroup(const Row& line);

/// Those of the groups that begin with `bayGroup`, by jamb, projection and angle. An expression in the table
/// that is not plain arithmetic counts as 0.
std::vector<BayConfiguration> standardBays(Session& session, std::string_view bayGroup);

/// In decimal inches.
struct ShelfSize {
  Decimal width;
  Decimal depth;
};

/// The glass shelf of a standard bay of the line's series; 0 by 0 where the table has none.
ShelfSize standardShelf(Session& session, const Row& line);

}  // namespace rvde
