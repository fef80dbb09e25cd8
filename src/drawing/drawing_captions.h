#pragma once

// The texts that stand around the drawing of a window or door line.

#include <string>

#include "session/line_unit.h"

namespace rvde {

class OrderTables;
class Session;

/// Inches and fractions. A size of 0 is empty.
struct ShownFrameSize {
  std::string width;
  std::string height;
};

/// The manufactured size of `rows.unit`. A replacement vent shows its sash instead, unless it was entered by
/// its exact size.
ShownFrameSize shownFrameSize(const Session& session, const LineUnit& rows);

/// "2201-WH   (2)   @   35 1/2  x  47 1/2": the line's model, colour and quantity, and the unit's size.
/// An accessory line has only its part number and quantity, and a line without a model yet has nothing.
std::string drawingHeader(const Session& session, const LineUnit& rows);

/// "3000 Good Package" above the model's short name. Empty for a model that the catalogue lacks.
std::string modelDescription(const Session& session, const Row& unit);

/// Whether the glass chosen for the line, or for any of its units, cannot be made.
bool hasInvalidGlass(const OrderTables& tables, const Row& line);

}  // namespace rvde
