#pragma once

// A row's option codes in words. There are four texts, one for each place where people read them. They share
// their decisions and one vocabulary, and each has its own items, order and separators.
//
// `row` is a line, a sub-unit with its line, or an accessory line. The texts only read, never refuse, and may
// hold carriage returns. A code that no table knows is left out.

#include <optional>
#include <string>

#include "session/line_unit.h"

namespace rvde {

class OpenOrder;

/// For printed orders, invoices and the cost report: "3-3/8" Frame, Regular Screen, Preserve."
/// Of the accessory lines only a screen has one.
std::string comwinoptl(const OpenOrder& order, const LineUnit& row);

/// Whether the plant's text names the gas, the coating, the glass and its tempering.
enum class GlassWords { Included, LeftOutForBatchSheet };

/// For the plant's status view: short phrases, each closed by a backslash and a blank. `batchDealer` is the
/// dealer that the row's batch is booked to, where the caller has the batch; the order's dealer stands in
/// without one.
std::string comwinopts(const OpenOrder& order, const LineUnit& row, GlassWords glass = GlassWords::Included,
                       const std::optional<std::string>& batchDealer = std::nullopt);

/// Beside the drawing: an item a line, or one paragraph under `gwordwrapoeoptions`.
/// Of the accessory lines only a charge has one.
std::string comoewinopts(const OpenOrder& order, const LineUnit& row);

/// Beside the drawing, as one sentence. Of the accessory lines only a charge has one.
std::string comoewinoptl(const OpenOrder& order, const LineUnit& row);

}  // namespace rvde
