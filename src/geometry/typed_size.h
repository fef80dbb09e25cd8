#pragma once

// Reading a size as the user types it:
//
//     35 1/2   a fraction                     35.5   decimal inches, when .5 is a fraction of the table
//     35.08    sixteenths, .01 to .16         3050   a call-out code, which stands for a width and a height
//
// ".0" and ".1" are sixteenths too, so 35.1 is 35 10/16.

#include <optional>
#include <string_view>

#include "geometry/size_reading.h"

namespace rvde {

class Row;
class Session;

/// The rough opening that a call-out code stands for, in decimal inches.
struct CallOutSize {
  Decimal width;
  Decimal height;

  friend bool operator==(const CallOutSize&, const CallOutSize&) = default;
};

/// A size, a call-out, or neither for an invalid text.
struct TypedSize {
  std::optional<Decimal> size;
  std::optional<CallOutSize> callOut;

  bool isInvalid() const { return !size && !callOut; }
};

/// Whether the size boxes go over to the notation that was typed.
enum class EntryMode { Follow, Keep };

/// Reads a size typed for `line`, and tells the user when it is invalid. An empty text is 0, and a negative
/// size is the caller's to refuse.
TypedSize comconvertnumbers(Session& session, const Row& line, std::string_view text,
                            SizeForm form = SizeForm::DecimalInches, EntryMode mode = EntryMode::Follow);

/// Nothing for an unknown code, and for a line of glass alone, which has no rough opening.
std::optional<CallOutSize> convertCallOut(Session& session, const Row& line, std::string_view code);

/// The notation in which this user sees sizes now.
SizeNotation entryNotation(const Session& session);

}  // namespace rvde
