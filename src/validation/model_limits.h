#pragma once

// The smallest parts and the largest frames that the plant can make of a model, in inches.

#include <optional>
#include <string_view>

#include "validation/frame_size.h"

namespace rvde {

class OpenOrder;
struct LineUnit;

/// The least length of a part's longer and shorter measure.
struct LegLimits {
  Decimal strong;
  Decimal weak;
};

struct ModelLimits {
  /// Sash legs on the two welders. A sash that only the two-point welder takes is built by hand.
  LegLimits fourPoint;
  LegLimits twoPoint;

  /// The diagonal and the short side of a tempered pane.
  LegLimits temperedGlass;

  /// The fixed sash along the interlock, its glass width beside a ventilator, and a vent with a balancer.
  Decimal interlock;
  Decimal ventilator;
  Decimal balancer;

  /// By the model's first four characters. Nothing for a series without limits.
  static std::optional<ModelLimits> of(const Session& session, std::string_view model);
};

/// A model with "B" as its fifth character is made in any size.
bool isExemptFromLimits(std::string_view model);

/// The sash that goes on the welder: the vent, or the only one.
FrameSize weldedSashOf(const Row& unit);

/// Whether the four-point welder takes the unit's sash, by the sash sizes that the row holds.
bool standardwindow(const Session& session, const Row& unit);

struct MaximumSizes {
  FrameSize wide;

  /// The checks hold tall units to the `wide` limits too.
  FrameSize tall;

  /// The model's square feet when the unit had more than that as they were looked up, and otherwise 0.
  Decimal exceededCap;

  /// The cap counts only where it was exceeded as they were looked up.
  bool areExceededBy(const FrameSize& size) const {
    return !wide.covers(size) || (exceededCap > 0 && round(size.squareFeet(), 2) > exceededCap);
  }
};

/// For the net size that the row holds. There are no limits in view mode, on a batched line at a plant, or
/// with the size restrictions turned off.
MaximumSizes completemaximumcheck(const OpenOrder& order, const LineUnit& rows);

}  // namespace rvde
