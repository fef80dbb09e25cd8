#pragma once

// The number in a typed size, and the notation that it was typed in, before any call-out code is looked up.

#include <optional>
#include <string_view>

#include "geometry/size_notation.h"

namespace rvde {

enum class SizeForm { DecimalInches, Packed };

/// A number in the form that its notation gives it. Whole inches belong to no notation.
struct SizeReading {
  Decimal number;
  std::optional<SizeNotation> notation;

  Decimal in(SizeForm form) const;
};

/// Reads a trimmed text as a fraction, decimal inches, sixteenths or whole inches (its leading number);
/// nothing for a point or stroke that gives no size.
std::optional<SizeReading> readSize(std::string_view typed);

/// Whether a trimmed text is long enough to be a call-out code, and has no point or stroke.
bool mayBeCallOut(std::string_view typed);

}  // namespace rvde
