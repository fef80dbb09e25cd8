#include "geometry/size_notation.h"

#include <numeric>
#include <utility>

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {
namespace {

// The fraction table holds every thirty-second, reduced, so a fraction is worked out rather than looked up.
constexpr int kFinestStep = static_cast<int>(InchStep::ThirtySecond);

std::string fractionText(int thirtySeconds) {
  const int common = std::gcd(thirtySeconds, kFinestStep);
  return fmt::format("{}/{}", thirtySeconds / common, kFinestStep / common);
}

}  // namespace

Decimal kes1a(Decimal packed) {
  const Decimal written = round(packed, 2);
  return truncate(written) + fraction(written) * 100 / 16;
}

Decimal kes1b(Decimal inches) {
  const Decimal written = round(inches, 4);
  return truncate(written) + fraction(written) * 16 / 100;
}

Decimal kes1j(Decimal size, Decimal parts, InchStep step) {
  const Decimal quotient = size / parts;
  if (quotient < 0) return truncate(quotient);
  const Decimal::Units stepUnits = Decimal::kUnitsInOne / static_cast<int>(step);
  return Decimal::fromUnits(quotient.units() - quotient.units() % stepUnits);
}

bool isOnInchGrid(Decimal inches) {
  return fraction(inches * kFinestStep) == 0;
}

std::string comtofraction(Decimal inches, OddFraction odd) {
  if (inches < 0) return "-" + trim(comtofraction(-inches, odd));

  const bool asFraction = odd == OddFraction::NextLower || isOnInchGrid(inches);
  // Mends: a fraction written alone with three decimals after its whole inches turns 35.9996 into "35"
  // and "1.000", shown as 351.000 inches. The whole size is rounded, and reads 36.000.
  const Decimal size = asFraction ? kes1j(inches, 1, InchStep::ThirtySecond) : round(inches, 3);
  if (!asFraction) return size < 1 ? size.text(3).substr(1) : size.text(3);
  if (fraction(size) == 0) return size.text();

  const std::string whole = size < 1 ? "" : truncate(size).text();
  return whole + " " + fractionText((fraction(size) * kFinestStep).toInt());
}

std::optional<Decimal> inchFraction(std::string_view text) {
  std::optional<std::pair<std::string, int>> found;
  for (int thirtySeconds = 1; thirtySeconds < kFinestStep; ++thirtySeconds) {
    std::string written = fractionText(thirtySeconds);
    if (!beginsWith(written, text) || (found && found->first <= written)) continue;
    found = {std::move(written), thirtySeconds};
  }
  if (!found) return std::nullopt;
  return Decimal(found->second) / kFinestStep;
}

SizeNotation notationOf(int numericEntryMode) {
  const auto notation = static_cast<SizeNotation>(numericEntryMode);
  const bool known = notation == SizeNotation::DecimalInches || notation == SizeNotation::Sixteenths;
  return known ? notation : SizeNotation::Fractions;
}

std::string shownSize(Decimal inches, SizeNotation notation) {
  if (notation == SizeNotation::DecimalInches) return str(inches, 8, 4);
  if (notation == SizeNotation::Sixteenths) return str(kes1b(inches), 6, 2);
  return comtofraction(inches);
}

std::string shownPackedSize(Decimal packed, SizeNotation notation) {
  return notation == SizeNotation::Sixteenths ? str(packed, 6, 2) : shownSize(kes1a(packed), notation);
}

}  // namespace rvde
