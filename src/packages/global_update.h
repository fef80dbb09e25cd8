#pragma once

#include <string_view>
#include <vector>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// What an update of the whole order did.
struct GlobalUpdate {
  /// A line or unit took the value, and the log and the user were told.
  bool done = false;

  /// The lines and units whose grid changed, so that the pages that show them show their grid again.
  std::vector<Row> regridded;
};

/// Gives every line and unit of the order that may take it the value that `source` has for an option, such
/// as "FFOAM" (a caption's name from its fourth character on, so "FGLOVRIDE1" will do). Each line changed is
/// pushed down and priced again, one line is logged and the user is told. It acts only in edit mode and never
/// on a plant's order with batched lines. The rows stay pending, to be saved with the order.
///
/// `glassType` is given only by the Low-E caption, after the user agreed to give every line performance
/// glass.
GlobalUpdate comglobalupdate(const OpenOrder& order, const LineUnit& source, std::string_view option,
                             std::string_view glassType = {});

}  // namespace rvde
