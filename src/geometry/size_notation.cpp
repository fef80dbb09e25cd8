/*
 * Converts sizes between decimal inches, a packed form with sixteenths after the point, and text
 * with fractions, and divides sizes, rounding down to a fraction in the shared inch table. The
 * overloads that take an InchFractions let a caller reuse one table; the others fetch it for the
 * call.
 */
#include "geometry/size_notation.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde {

Decimal kes1a(Decimal packed) {
  // Packed 35.08 is 35 and 8 sixteenths: 35 + 0.08 * 100 / 16 = 35.5. kes1b() goes the other way.
  const Decimal written = round(packed, 2);
  return truncate(written) + fraction(written) * 100 / 16;
}

Decimal kes1b(Decimal inches) {
  const Decimal written = round(inches, 4);
  return truncate(written) + fraction(written) * 16 / 100;
}

Decimal kes1j(Decimal size, Decimal parts, InchStep step) {
  return kes1j(*inchFractions(), size, parts, step);
}

Decimal kes1j(const InchFractions& fractions, Decimal size, Decimal parts, InchStep step) {
  const Decimal quotient = size / parts;
  // 100 / 3 is 33.333, which in steps of a sixteenth becomes 33.3125. With no fraction small
  // enough the whole inches remain.
  const InchFraction* row = fractions.roundedDown(fraction(quotient), step);
  return truncate(quotient) + (row != nullptr ? row->value : Decimal(0));
}

std::string comtofraction(Decimal inches, OddFraction odd) {
  return comtofraction(*inchFractions(), inches, odd);
}

std::string comtofraction(const InchFractions& fractions, Decimal inches, OddFraction odd) {
  // A fraction under an inch starts with a space, which is trimmed so that the minus stands right
  // before it.
  if (inches < 0) return "-" + trim(comtofraction(fractions, -inches, odd));
  const Decimal part = fraction(inches);
  if (part == 0) return inches.text();

  const std::string whole = inches < 1 ? "" : truncate(inches).text();
  const InchFraction* row = fractions.exactly(part);
  if (row == nullptr && odd == OddFraction::NextLower) row = fractions.largestBelow(part);
  if (row != nullptr) return whole + " " + row->text;

  // Mends: a fraction written alone with three decimals after its whole inches turns 35.9996 into "35"
  // and "1.000", shown as 351.000 inches. The whole size is rounded, and reads 36.000.
  const Decimal size = round(inches, 3);
  // 0.333 is shown as .333. The test comes after the rounding, so 0.9996 keeps the 1 of its 1.000.
  return size < 1 ? size.text(3).substr(1) : size.text(3);
}

std::optional<Decimal> inchFraction(std::string_view text) {
  // Held by name so that the row found in it stays valid until its value is read.
  const std::shared_ptr<const InchFractions> fractions = inchFractions();
  const InchFraction* row = fractions->beginningWith(text);
  if (row == nullptr) return std::nullopt;
  return row->value;
}

bool isInchFraction(Decimal fraction) {
  return inchFractions()->exactly(fraction) != nullptr;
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
