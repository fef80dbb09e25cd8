#pragma once

// The two ways in which a window's size is stored, entered and net, and what ties them together.

#include <string>

#include "platform/base/decimal.h"

namespace rvde {

class Row;
class Session;

/// The step in which sizes are searched, raised and shrunk.
inline constexpr Decimal kSizeStep = 0.0625;

/// What a rough opening is larger than its frame.
inline constexpr Decimal kRoughOpeningAllowance = 0.5;

/// In decimal inches.
struct FrameSize {
  Decimal width;
  Decimal height;

  bool isGiven() const { return width > 0 && height > 0; }
  bool covers(const FrameSize& other) const { return width >= other.width && height >= other.height; }
  Decimal squareFeet() const { return width * height / 144; }

  /// "35.5000 x 48.0000".
  std::string text() const;

  friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

/// "35.5000", as the size messages name a size.
std::string decimalInches(Decimal size);

FrameSize netSizeOf(const Row& unit);
FrameSize enteredSizeOf(const Row& unit);

/// The net size that follows from the line's entered size as it stands, whatever net size the line holds.
FrameSize netSizeAsEntered(Session& session, const Row& line);

/// Sets the entered and the net size to 0 by 0.
void zeroSize(Row& unit);

/// The line's measure type, or its model's usual one while it has none.
std::string measureTypeOf(const Session& session, const Row& line);
bool isRoughOpening(const Session& session, const Row& line);

}  // namespace rvde
