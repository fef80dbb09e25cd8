#include <algorithm>

#include "geometry/glass_sizes.h"
#include "geometry/grid_bars.h"
#include "geometry/model_adjustments.h"
#include "geometry/mull_split.h"
#include "geometry/multi_direction_tbar.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/size_chain.h"
#include "geometry/split_axis.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/one_time_alerts.h"
#include "session/open_order.h"
#include "validation/size_check.h"
#include "validation/size_write_back.h"
#include "validation/unit_maximums.h"

namespace rvde {
namespace {

/// Mulled units are frames of their own with gaps between them, and T-bar units divide one frame.
enum class Joint { Mull, Tbar };

bool isComplete(const OpenOrder& order, const Row& line) {
  const std::vector<Row> units = order.unitsOf(line).toVector();
  return netSizeOf(line).isGiven() && !units.empty() && std::ssize(units) == line[fnumunits] &&
         std::ranges::none_of(units, [](const Row& unit) { return isBlank(unit[fmodelno]); });
}

bool hasGridBars(const Row& unit) {
  return unit[fhorgrid1] + unit[fvergrid1] + unit[fhorgrid2] + unit[fvergrid2] != 0;
}

/// Compared along the way that the vent slides.
bool takesVent(const Row& unit, const std::optional<VentOpening>& vent) {
  if (!vent) return false;
  if (unit[forientn] == "S") return vent->sash.width > 0 && vent->sash.width != unit[fhorsash2];
  return unit[forientn] == "O" && vent->sash.height > 0 && vent->sash.height != unit[fversash2];
}

/// One run of the check on a line whose units stand in a row or a stack. "Along" is that direction.
class UnitSizeCheck {
 public:
  UnitSizeCheck(const OpenOrder& order, Row& line, Joint joint) : order_(order), line_(line), joint_(joint) {}

  SizeCheckReport run(const SizeCheckScreen& screen) {
    splitAndMeasure();
    const bool someRaised = raiseSmallUnits();
    shrinkOthersToFit();
    const FrameSize accepted =
        someRaised || proposal_.changes.any() ? screen.alert(proposal_) : proposal_.proposed;

    if (accepted.width == 0 || accepted.height == 0) refuseUnitSizes();
    // Each unit takes its own proposed size, and the line the size that the user accepted.
    for (std::size_t index = 0; index < units_.size(); ++index)
      writeUnit(units_[index], proposal_.units[index]);
    report_.lineResized = writeLineSize(order_, line_, accepted);
    if (report_.lineResized) screen.showLineSize();
    if (joint_ == Joint::Tbar) splitLineByModel(order_.tables(), line_);
    sizeParts();
    return report_;
  }

  /// Each unit's limits, as looked up when it was measured.
  const std::vector<MaximumSizes>& measuredMaximums() const { return maximums_; }

 private:
  void splitAndMeasure() {
    const std::optional<SplitAllowances> allowances = splitLineByModel(order_.tables(), line_);
    if (joint_ == Joint::Mull) {
      gap_ = line_[ftbar] ? -allowances.value_or(SplitAllowances{}).frameCompensation : comgetmullgap(line_);
    }
    proposal_.current = netSizeOf(line_);
    proposal_.arrangement = line_[forient];
    proposal_.isRoughOpening = isRoughOpening(order_.session(), line_);
    for (const Row& unit : units_) {
      proposal_.units.push_back(measureUnit(order_, {line_, unit}));
      maximums_.push_back(completemaximumcheck(order_, {line_, unit}));
      proposal_.changes |= changesForLine(proposal_.units.back());
    }
  }

  /// A T-bar line also hears of a unit held to a greater least width for its ventilator, so that the user
  /// is shown it even when no size changes. A mulled line hears only of a unit that had to be widened.
  SizeChanges changesForLine(const UnitProposal& unit) const {
    SizeChanges changes = unit.changes;
    if (joint_ == Joint::Mull) changes.widenedForVentilator = unit.widenedByVentilatorCheck;
    return changes;
  }

  bool raiseSmallUnits() {
    bool someRaised = false;
    for (UnitProposal& unit : proposal_.units) {
      proposeSize(unit, line_[forient] == "O" ? LongLegOfSquare::Width : LongLegOfSquare::Height);
      const bool raised = unit.proposed != unit.current;
      unit.atMinimum = raised || unit.proposed.*along_ == unit.usedMinimum.*along_;
      someRaised |= raised;
    }
    return someRaised;
  }

  /// Takes sixteenths in turn from the units that can spare them. The line grows by what they cannot.
  void shrinkOthersToFit() {
    FrameSize& overall = proposal_.proposed;
    overall = unitsTogether();
    if (joint_ == Joint::Tbar) {
      keepIfWithinTolerance(along_);
      keepIfWithinTolerance(across_);
    }
    for (bool shrunk = true; shrunk;) {
      shrunk = false;
      for (UnitProposal& unit : proposal_.units) {
        if (overall.*along_ <= proposal_.current.*along_) break;
        if (unit.atMinimum || unit.proposed.*along_ <= unit.usedMinimum.*along_) continue;
        unit.proposed.*along_ -= kSizeStep;
        overall.*along_ -= kSizeStep;
        (sideBySide_ ? unit.changes.width : unit.changes.height) = true;
        shrunk = true;
      }
    }
    keepIfWithinTolerance(along_);
    proposal_.changes.width = overall.width != proposal_.current.width;
    proposal_.changes.height = overall.height != proposal_.current.height;
  }

  FrameSize unitsTogether() const {
    FrameSize overall;
    overall.*along_ = gap_ * (std::ssize(units_) - 1);
    for (const UnitProposal& unit : proposal_.units) {
      overall.*along_ += unit.proposed.*along_;
      overall.*across_ = max(overall.*across_, unit.proposed.*across_);
    }
    return overall;
  }

  void keepIfWithinTolerance(Decimal FrameSize::*measure) {
    const Decimal current = proposal_.current.*measure;
    if (abs(proposal_.proposed.*measure - current) <= kSizeStep) proposal_.proposed.*measure = current;
  }

  void refuseUnitSizes() {
    for (UnitProposal& unit : proposal_.units) unit.proposed = {};
  }

  /// A unit that is raised to its minimum keeps that as a custom size, which the split does not touch.
  bool becomesCustom(const UnitProposal& unit) const {
    return unit.atMinimum && unit.proposed.*along_ != unit.current.*along_ &&
           sameAsOneOf(line_[forient], {"S", "O"});
  }

  void writeUnit(Row& row, const UnitProposal& unit) {
    if (unit.proposed != unit.current) order_.alerts().armSizeAlerts();
    if (unit.proposed.width != unit.current.width)
      setNetAndEntered(row, fhormfsize, fhorsize, unit.proposed.width);
    if (unit.proposed.height != unit.current.height) {
      setNetAndEntered(row, fvermfsize, fversize, unit.proposed.height);
    }
    if (becomesCustom(unit)) row.set(fbasecal, "C");
    row.set(fstandard, standardwindow(order_.session(), row));
    if (!takesVent(row, unit.vent)) return;
    writeVent(order_.session(), {line_, row}, *unit.vent);
    report_.changedVents.push_back(unit.number);
  }

  /// Mends: on a line whose unit pages are not built, a resized unit would keep the sash, glass and screen
  /// sizes of its old frame, and its glass would be cut to them; its parts are sized whether or not they are.
  void sizeParts() {
    Session& session = order_.session();
    for (Row& unit : units_) {
      if (joint_ == Joint::Tbar && unit[ftbar] && unit[fwindows] <= 1) {
        comnewtbar(unit, unit[ftbarord]);
        continue;
      }
      comsashsizes(session, {line_, unit});
      comglassizes(session, {line_, unit});
      if (!hasGridBars(unit)) comcalcgrids(unit);
      comcalcscreen(session, {line_, unit});
    }
  }

  const OpenOrder& order_;
  Row& line_;
  const Joint joint_;
  std::vector<Row> units_ = order_.unitsOf(line_).toVector();

  const bool sideBySide_ = line_[forient] == "S";
  Decimal FrameSize::*const along_ = sideBySide_ ? &FrameSize::width : &FrameSize::height;
  Decimal FrameSize::*const across_ = sideBySide_ ? &FrameSize::height : &FrameSize::width;
  Decimal gap_;

  SizeProposal proposal_;
  std::vector<MaximumSizes> maximums_;
  SizeCheckReport report_{.checked = true};
};

SizeCheckReport updatemultidirtbar(const OpenOrder& order, Row& line, const SizeCheckScreen& screen) {
  comcalcmultidirtbar(order.tables(), line);
  if (line[fnumunits] < 3 || !isComplete(order, line)) return {};
  return {.checked = true, .overMaximum = enforceTransomMaximums(order, line, screen)};
}

}  // namespace

SizeCheckReport checkMulledUnits(const OpenOrder& order, Row& line, const SizeCheckScreen& screen) {
  if (isExemptFromLimits(line[fmodelno]) || !isComplete(order, line)) return {};

  UnitSizeCheck check(order, line, Joint::Mull);
  SizeCheckReport report = check.run(screen);
  report.overMaximum = enforceMulledMaximums(order, line, check.measuredMaximums(), screen);
  report.lineResized |= !netSizeOf(line).isGiven();
  return report;
}

SizeCheckReport checkTbarUnits(const OpenOrder& order, Row& line, const SizeCheckScreen& screen) {
  if (isMultiDirectionTbar(upper(line[fmodelno]))) return updatemultidirtbar(order, line, screen);
  if (!isComplete(order, line)) return {};

  UnitSizeCheck check(order, line, Joint::Tbar);
  SizeCheckReport report = check.run(screen);
  report.overMaximum = enforceTbarMaximums(order, line, check.measuredMaximums(), screen);
  return report;
}

}  // namespace rvde
