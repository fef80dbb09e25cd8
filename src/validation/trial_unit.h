#pragma once

#include <functional>
#include <optional>

#include "geometry/model_adjustments.h"
#include "session/line_unit.h"
#include "validation/model_limits.h"

namespace rvde {

/// The vent of a unit, and the glass in it.
struct VentSizes {
  FrameSize sash;
  FrameSize glass;
};

/// A detached copy of a line or sub-unit, on which sizes are tried out. Nothing done to it reaches the order.
class TrialUnit {
 public:
  /// Copies the rows, and works out the copy's sash and glass sizes.
  TrialUnit(Session& session, const LineUnit& rows);

  /// A further copy, as this one now stands.
  [[nodiscard]] TrialUnit copy() const;

  Row& row() { return rows_.unit; }
  const Row& row() const { return rows_.unit; }
  FrameSize size() const { return netSizeOf(row()); }
  VentSizes vent() const;

  /// Nothing for a series without limits.
  const std::optional<ModelLimits>& limits() const { return limits_; }

  /// Each sets the net size, and the entered size that goes with it.
  void setWidth(Decimal inches);
  void setHeight(Decimal inches);

  /// These two work out the sash and glass sizes again.
  void setHalfOpening();
  void setSpecialOpening(Decimal inches);

  void sizeSashes();
  void sizeGlass();
  void sizeSashesAndGlass();

  /// The vent as it would be at a half opening. The glass areas are left as they were worked out for that.
  VentSizes getdefaultventopening();

  /// Repeats `step` for as long as `isShort`. Some parts do not follow the size that a step changes: when no
  /// frame that could be built has helped, the unit is put back as it was and the answer is false.
  bool search(const std::function<bool()>& isShort, const std::function<void()>& step);

 private:
  Session& session_;
  LineUnit rows_;
  std::optional<ModelLimits> limits_;

  /// What the measure type takes off an entered size.
  FrameSize setBack_;

  /// The model rows that the sashes and the glass are sized by, read once for all the steps of a search.
  std::optional<ModelAdjustments> sashAdjustments_;
  std::optional<ModelAdjustments> glassAdjustments_;
};

}  // namespace rvde
