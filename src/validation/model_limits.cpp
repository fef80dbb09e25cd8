/*
 * Looks up how small the parts of a model and how large its frame may be. The minimums come from
 * the `rvminsize` reference table, by the model's first four characters, and the maximums from the
 * table below. `standardwindow` uses the minimums and treats a model without a row as standard.
 * `completemaximumcheck` first asks `hasMaximums` whether limits apply, and answers with
 * `kAnySize` where they do not.
 */
#include "validation/model_limits.h"

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/batched_line.h"
#include "session/database.h"
#include "session/line_unit.h"
#include "session/open_order.h"
#include "session/order_state.h"
#include "session/session.h"

namespace rvde {
namespace {

// Stands for no limit, so that callers compare sizes the same way whether or not a model has one.
constexpr FrameSize kAnySize{999.9999, 999.9999};

struct LargestFrame {
  std::string_view series;
  FrameSize wide;
  FrameSize tall;

  /// 0 for no limit.
  int squareFeet;
};

// A series that is not listed has no maximum. The cap can be tighter than the sides: 3121 allows
// 96 by 72 inches, which is 48 square feet, but has a cap of 40. For 1010 the 72 by 72 frame is
// exactly its 36.
constexpr LargestFrame kLargestFrames[] = {
    {"1010", {72, 72}, {72, 72}, 36},        {"1121", {72, 72}, {72, 72}, 36},
    {"1132", {120, 72}, {72, 120}, 60},      {"1221", {48, 96}, {48, 96}, 32},
    {"3010", {120, 120}, {120, 120}, 50},    {"3121", {96, 72}, {96, 72}, 40},
    {"3132", {144, 72}, {144, 72}, 60},      {"3221", {48, 96}, {48, 96}, 32},
    {"3310", {120, 120}, {120, 120}, 50},    {"6010", {120, 120}, {120, 120}, 50},
    {"6121", {96, 72}, {96, 72}, 40},        {"6132", {144, 72}, {144, 72}, 60},
    {"6221", {48, 96}, {48, 96}, 32},        {"6310", {120, 120}, {120, 120}, 50},
    {"3410", {120, 120}, {120, 120}, 50},    {"3411", {36, 72}, {36, 72}, 0},
    {"3511", {47.5, 47.5}, {47.5, 47.5}, 0}, {"4622", {48, 72}, {48, 72}, 24},
    {"4722", {72, 72}, {72, 72}, 36},        {"4732", {120, 60}, {120, 60}, 50},
};

LegLimits legsOf(Decimal one, Decimal other) {
  return {max(one, other), min(one, other)};
}

/// Of this line alone, where the order's `gsomearebatched` speaks of any of its lines.
bool isBatchedAtPlant(const OpenOrder& order, const Row& line) {
  return order.session().database().gplantdatabase && isBatched(line, {.countsAddMulls = true});
}

bool hasMaximums(const OpenOrder& order, const LineUnit& rows) {
  return order.state().geditmode && !order.state().goverrideminimumrestrictions &&
         !isBatchedAtPlant(order, rows.line) && !isExemptFromLimits(rows.unit[fmodelno]);
}

}  // namespace

std::optional<ModelLimits> ModelLimits::of(const Session& session, std::string_view model) {
  const std::optional<Row> found =
      session.reference(rvminsize::table).find(rvminsize::FMODELNO, left(model, 4));
  if (!found) return std::nullopt;

  const Row& row = *found;
  const LegLimits fourPoint = legsOf(row[rvminsize::width_4pt], row[rvminsize::height_4pt]);
  // One -1 is enough to drop the pair: both legs then come from the four-point welder, so a real
  // measure is never paired with a -1.
  const bool hasTwoPoint = row[rvminsize::width_2pt] != -1 && row[rvminsize::height_2pt] != -1;
  return ModelLimits{
      .fourPoint = fourPoint,
      .twoPoint = hasTwoPoint ? legsOf(row[rvminsize::width_2pt], row[rvminsize::height_2pt]) : fourPoint,
      .temperedGlass = {row[rvminsize::height_gls], row[rvminsize::width_gls]},
      .interlock = row[rvminsize::interlock],
      .ventilator = row[rvminsize::favglsmin],
      .balancer = row[rvminsize::fminbal],
  };
}

bool isExemptFromLimits(std::string_view model) {
  return charAt(model, 5) == 'B';
}

FrameSize weldedSashOf(const Row& unit) {
  if (unit[fglass] > 1) return {unit[fhorsash2], unit[fversash2]};
  return {unit[fhorsash1], unit[fversash1]};
}

bool standardwindow(const Session& session, const Row& unit) {
  const std::string model = trim(unit[fmodelno]);
  const std::optional<ModelLimits> limits = ModelLimits::of(session, model);
  // The limits are kept by series, so a full model number longer than its series has no row of its own here.
  if (!limits || model.size() > 4) return true;

  const FrameSize sash = weldedSashOf(unit);
  return min(sash.width, sash.height) >= limits->fourPoint.weak;
}

MaximumSizes completemaximumcheck(const OpenOrder& order, const LineUnit& rows) {
  if (!hasMaximums(order, rows)) return {kAnySize, kAnySize};

  // Rounded to two places as in `MaximumSizes::areExceededBy`, so that both comparisons agree:
  // 50.004 counts as 50 and does not exceed a cap of 50.
  const Decimal area = round(netSizeOf(rows.unit).squareFeet(), 2);
  for (const LargestFrame& frame : kLargestFrames) {
    if (!beginsWith(rows.unit[fmodelno], frame.series)) continue;
    // A 3010 of 96 by 96 inches has 64 square feet and gets the cap of 50; at 84 by 84 it has 49
    // and gets 0.
    return {frame.wide, frame.tall, area > frame.squareFeet ? frame.squareFeet : 0};
  }
  return {kAnySize, kAnySize};
}

}  // namespace rvde
