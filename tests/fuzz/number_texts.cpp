// Number, date and size texts, and Windows-1252 text through Unicode and back. None of the readers may throw,
// and what one of the project's writers makes, its reader gives back.

#include <cstdlib>
#include <string>

#include "fuzzed_bytes.h"
#include "geometry/size_reading.h"
#include "platform/base/date.h"
#include "platform/base/encoding.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"

namespace rvde::fuzz {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

/// Rounding a number within half a cent of the largest overflows, as Decimal promises.
void shownRounded(Decimal number) {
  try {
    (void)str(number, 12, 2);
  } catch (const ArithmeticError&) {
    require(abs(number) >
            Decimal::fromUnits(Decimal::Units{999'999'999'999'999} * 1'000'000'000 * Decimal::kUnitsInOne));
  }
}

void numbers(std::string_view text) {
  if (const std::optional<Decimal> number = Decimal::parse(text)) {
    require(Decimal::parse(number->text()) == number);
    require(val(number->text()) == *number);
    shownRounded(*number);
  }
  const Decimal leading = val(text);
  require(Decimal::parse(leading.text()) == leading);
}

void dates(std::string_view text) {
  if (const std::optional<Date> date = Date::parse(text)) {
    require(Date::fromDigits(date->digits()) == *date);
    (void)date->text();
  }
  (void)Date::fromDigits(text);
}

void sizes(std::string_view text) {
  if (const std::optional<SizeReading> reading = readSize(trim(text))) {
    try {
      (void)reading->in(SizeForm::DecimalInches);
      (void)reading->in(SizeForm::Packed);
    } catch (const ArithmeticError&) {
      // A reading near the largest number overflows, as Decimal promises.
    }
  }
  (void)inchFraction(text);
}

/// A size in sixteenths below 1000 inches, shown in each notation, reads back as itself.
void shownSizes(unsigned sixteenths) {
  const Decimal size = Decimal(static_cast<int>(sixteenths % 16000)) / 16;
  for (const SizeNotation notation :
       {SizeNotation::Fractions, SizeNotation::DecimalInches, SizeNotation::Sixteenths}) {
    const std::optional<SizeReading> reading = readSize(trim(shownSize(size, notation)));
    require(reading && reading->in(SizeForm::DecimalInches) == size);
    require(shownPackedSize(kes1b(size), notation) == shownSize(size, notation));
  }
  (void)comtofraction(-size, OddFraction::NextLower);
}

/// Any number, shown as a fraction.
void fractions(std::string_view text) {
  const std::optional<Decimal> number = Decimal::parse(text);
  if (!number) return;
  try {
    (void)comtofraction(*number);
    (void)comtofraction(*number, OddFraction::NextLower);
    for (const SizeNotation notation :
         {SizeNotation::Fractions, SizeNotation::DecimalInches, SizeNotation::Sixteenths}) {
      (void)shownSize(*number, notation);
      (void)shownPackedSize(*number, notation);
    }
  } catch (const ArithmeticError&) {
  }
}

void encodings(std::string_view text) {
  require(fromUtf8(toUtf8(text)) == text);
  require(fromUtf16(toUtf16(text)) == text);
  (void)toUtf8(fromUtf8(text));
}

}  // namespace
}  // namespace rvde::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rvde::fuzz;
  FuzzedBytes input(data, size);
  const unsigned sixteenths = input.word();
  const std::string_view text = input.rest();
  numbers(text);
  dates(text);
  sizes(text);
  shownSizes(sixteenths);
  fractions(text);
  encodings(text);
  return 0;
}
