#pragma once

// Sizes are inches, held in two forms. Every size that the plant cuts is in decimal inches. The entered width
// and height are packed: the two digits after the point count sixteenths, so 35.08 is 35 1/2.
// People type and read either form, or fractions. Typed sizes are read in typed_size.h.

#include <optional>
#include <string>
#include <string_view>

#include "geometry/inch_fractions.h"
#include "platform/base/decimal.h"

namespace rvde {

/// Packed to decimal inches. The two digits are not checked: 35.16 gives 36.
Decimal kes1a(Decimal packed);

/// Decimal inches to packed. A size between two sixteenths gives more than two decimals, which the field that
/// stores it rounds away.
Decimal kes1b(Decimal inches);

// The routines below go by a fraction table: the one given, or the one in force (inch_fractions.h).

/// `size / parts`, its fraction rounded down to the table's steps. A negative quotient loses its fraction.
Decimal kes1j(Decimal size, Decimal parts, InchStep step = InchStep::Sixteenth);
Decimal kes1j(const InchFractions& fractions, Decimal size, Decimal parts,
              InchStep step = InchStep::Sixteenth);

/// What `comtofraction` writes for a size whose fraction is not in the table.
enum class OddFraction { AsDecimals, NextLower };

/// "36", "35 1/2", " 1/2" with its blank, and "35.300" or "35 9/32": a fraction with the text of its row,
/// else with three decimals, or with the text of the next lower row. A negative size gives "-1/2".
std::string comtofraction(Decimal inches, OddFraction odd = OddFraction::AsDecimals);
std::string comtofraction(const InchFractions& fractions, Decimal inches,
                          OddFraction odd = OddFraction::AsDecimals);

/// The value of the first fraction, in the order of the table's texts, that begins with `text`: "3/16" for
/// "3/", "1/32" for "1/3". A text that begins none gives nothing.
std::optional<Decimal> inchFraction(std::string_view text);

/// Whether the fraction is one of the table's.
bool isInchFraction(Decimal fraction);

/// How the user types and reads sizes. The values are those of `gNumericEntryMode`.
enum class SizeNotation { Fractions = 1, DecimalInches = 10, Sixteenths = 16 };

/// Any setting but 10 and 16 means fractions.
SizeNotation notationOf(int numericEntryMode);

/// A size as every size box shows it: "35 1/2", " 35.5000" or " 35.08".
std::string shownSize(Decimal inches, SizeNotation notation);
std::string shownPackedSize(Decimal packed, SizeNotation notation);

}  // namespace rvde
