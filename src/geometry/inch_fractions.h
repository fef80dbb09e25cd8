#pragma once

// The fractions of an inch that sizes are cut to, shown in and typed in: the rows of the fraction table
// `kxfra`. It ships with every thirty-second from 0 to 1, the sixteenths marked, each with its reduced text.
// Whatever a plant's table holds is what its sizes come to: a fraction missing from it can be neither shown
// nor typed, and a division rounds down only to the steps that it lists.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/decimal.h"

namespace rvde {

/// The steps of an inch that a size is cut to.
enum class InchStep { Sixteenth = 16, ThirtySecond = 32 };

/// One row of the fraction table.
struct InchFraction {
  Decimal value;       // `ffrac`: 0.5, 0.0625
  std::string text;    // `ffracstr`, trimmed: "1/2", "1/16"
  bool isSixteenth{};  // `f16point`
};

class InchFractions {
 public:
  /// The rows, taken in the order of their values.
  explicit InchFractions(std::vector<InchFraction> rows);

  /// The table as it ships. The texts of 0 and 1 are empty, since neither is a fraction to type.
  static InchFractions shipped();

  /// The row that `fraction` rounds down to among the steps: the first row that is not below it, or the one
  /// before that when it differs. A fraction below the first row takes the first, one above the last the
  /// last. Nothing only when there is no row of that step.
  const InchFraction* roundedDown(Decimal fraction, InchStep step) const;

  /// The row of exactly that value.
  const InchFraction* exactly(Decimal fraction) const;

  /// The row of the largest value below `fraction`.
  const InchFraction* largestBelow(Decimal fraction) const;

  /// The first row, in the order of the texts, whose text begins with `typed`.
  const InchFraction* beginningWith(std::string_view typed) const;

  /// In the order of their values.
  const std::vector<InchFraction>& rows() const { return rows_; }

 private:
  std::vector<InchFraction> rows_;
};

/// The fractions that every size of the program goes by: the shipped table until a database comes into use,
/// then that database's (fraction_table.h). Each call answers the table in force at the time. It is held for
/// the whole program, not for each session, because the size routines are called from rules everywhere that
/// have no session at hand; it changes only where a database comes into use.
std::shared_ptr<const InchFractions> inchFractions();
void useInchFractions(InchFractions fractions);

}  // namespace rvde
