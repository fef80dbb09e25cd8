#pragma once

// A row carries two glass positions. Lite 1 is the fixed lite, or the only one, and lite 2 is the vent's. A
// unit with more lites repeats a position's glass.

#include <string>

#include "platform/tables/row.h"

namespace rvde {

enum class Lite { Fixed = 1, Vent = 2 };

/// The fields of one glass position.
struct LiteFields {
  NumberField width;
  NumberField height;
  NumberField squareInches;
  TextField glassType;
  TextField lowE;
  LogicalField tempered;
  TextField strength;
  TextField override;
  NumberField thickness;
  TextField outerPane;
  TextField middlePane;
  TextField innerPane;
  LogicalField isStock;
  TextField stockPart;
  IntegerField verticalBars;
  IntegerField horizontalBars;
};

const LiteFields& fieldsOf(Lite lite);

/// The lite's own low-E code and strength code, or the row's where it has none.
std::string lowEOf(const Row& unit, Lite lite);
std::string strengthOf(const Row& unit, Lite lite);

}  // namespace rvde
