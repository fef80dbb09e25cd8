#pragma once

// A mulled line is several frames joined with a gap between them, and a T-bar line is one frame divided by
// bars. The user may give single units a custom size along the split, and the other units share what is left.

#include <optional>
#include <string_view>

#include "session/order_tables.h"

namespace rvde {

/// What a split allowed for, in inches.
struct SplitAllowances {
  Decimal mullGap;

  /// What each end unit of a T-bar line is larger than its share. It may be negative.
  Decimal frameCompensation;
};

/// The space between two units of the line.
Decimal comgetmullgap(const Row& line);

/// Writes the sizes of the line's units, and warns when the custom sizes do not fit. Where the line is of no
/// mull or T-bar class, or lacks some of its units, the units without a custom size are left at 0. A
/// multi-direction T-bar line takes its own split, which has no allowances.
std::optional<SplitAllowances> comcalcmullsizes(const OrderTables& tables, Row& line);

/// The T-bar panels of a single T-bar unit, which the size steps take in place of its glass. Its panels are
/// sized where they are drawn and priced, so there is nothing to do here; the unit is left as it is.
inline void comnewtbar(const Row& /*unit*/, std::string_view /*tbarOrder*/) {}

}  // namespace rvde
