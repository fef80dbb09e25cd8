#include "geometry/mull_split.h"

#include <algorithm>

#include "geometry/frame_sizes.h"
#include "geometry/model_adjustments.h"
#include "geometry/multi_direction_tbar.h"
#include "geometry/split_axis.h"
#include "geometry/split_warnings.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr Decimal kSixteenth = 0.0625;
constexpr std::string_view kCustomFlag = "C";

/// Other models have none.
constexpr std::pair<std::string_view, Decimal> kFrameCompensations[] = {
    {"2020 2030 2040 2050", 0.25},  {"2263", 0.25},
    {"1020 1030 1040 1050", -0.25}, {"1263", -0.25},
    {"3020 3030 3040 3050", -0.25}, {"3263", -0.25},
    {"6020 6030 6040 6050", -0.25}, {"6263", -0.25},
    {"4020 4030 4040 4050", 0.375}, {"4263", 0.375},
    {"3420 3430 3440 3450", 0},     {"3432 3433 3532 3533", 0.375},
};

Decimal frameCompensationOf(const std::string& model) {
  if (isDoorNumberEndingInT(model)) return 0.125;
  for (const auto& [models, compensation] : kFrameCompensations) {
    if (occursInAnyCase(model, models)) return compensation;
  }
  return 0;
}

/// One unit's part of the line.
struct Share {
  Row unit;
  bool custom;

  /// Along the split. Once the split has begun, it includes the unit's part of the mull gaps beside it.
  Decimal size;
  Decimal gap;
};

/// Shares out one line. Mulled units have a gap and no compensation, and T-bar units the reverse.
class Splitter {
 public:
  Splitter(Prompts& prompts, std::vector<Share> shares, const SplitFrame& frame)
      : prompts_(prompts), shares_(std::move(shares)), frame_(frame) {
    for (Share& share : shares_) {
      share.gap = isAtEnd(share) ? frame_.gap / 2 : frame_.gap;
      if (share.custom) share.size += share.gap;
    }
  }

  void splitAmongUnitsOf(const Row& line) {
    trimOversize();
    shareEvenly();
    closeShortfall();
    write(line);
  }

 private:
  void trimOversize() {
    const Decimal total = customTotal();
    if (total - frame_.toShare() <= kSplitTolerance) return;
    warnOfOversize(prompts_, frame_, total);

    Share& largest = *std::ranges::max_element(shares_, {}, &Share::size);
    largest.size = max(frame_.toShare() - (sum() - largest.size), 0);
    if (largest.size == 0) largest.custom = false;
  }

  void shareEvenly() {
    if (computedUnits() == 0) return;
    Decimal left = frame_.toShare() - customTotal() - frame_.allGaps();
    for (const Share& share : shares_) left += share.custom ? share.gap : 0;

    const Decimal even = kes1j(max(left, 0), computedUnits());
    for (Share& share : shares_) {
      if (!share.custom) share.size = even + share.gap;
    }
  }

  void closeShortfall() {
    const Decimal shortfall = frame_.toShare() - sum();
    if (abs(shortfall) <= kSplitTolerance) return;
    if (computedUnits() == 0) warnOfMisfit(prompts_, frame_, sum());
    if (shortfall < 0) return;

    // An even number, so that the line stays symmetrical.
    const int sixteenths = 2 * (shortfall * 8).toInt();
    if (computedUnits() == 0) {
      shares_.back().size += sixteenths * kSixteenth;
    } else {
      handOutFromBothEnds(sixteenths);
    }
  }

  void handOutFromBothEnds(int sixteenths) {
    const size_t steps = std::min<size_t>(sixteenths, shares_.size());
    for (size_t step = 0; step < steps; ++step) {
      for (Share* share : {&shares_[step], &shares_[shares_.size() - 1 - step]}) {
        if (share->custom || sixteenths == 0) continue;
        share->size += kSixteenth;
        --sixteenths;
      }
    }
    std::ranges::find(shares_, false, &Share::custom)->size += sixteenths * kSixteenth;
  }

  void write(const Row& line) {
    const SplitAxis axis = SplitAxis::of(line);
    for (Share& share : shares_) {
      Row& unit = share.unit;
      unit.set(axis.entered, kes1b(share.custom ? share.size - share.gap : share.size));
      unit.set(axis.net, share.size - share.gap + (isAtEnd(share) ? frame_.compensation : 0));
      unit.set(axis.enteredAcross, line[axis.enteredAcross]);
      unit.set(axis.netAcross, line[axis.netAcross]);
      unit.set(fbasecal, share.custom ? kCustomFlag : "");
      comuisizes({line, unit});
    }
  }

  Decimal sum() const {
    Decimal total;
    for (const Share& share : shares_) total += share.size;
    return total;
  }

  Decimal customTotal() const {
    Decimal total;
    for (const Share& share : shares_) total += share.custom ? share.size : 0;
    return total;
  }

  int computedUnits() const { return static_cast<int>(std::ranges::count(shares_, false, &Share::custom)); }
  bool isAtEnd(const Share& share) const { return &share == &shares_.front() || &share == &shares_.back(); }

  Prompts& prompts_;
  std::vector<Share> shares_;
  const SplitFrame frame_;
};

/// A special size lasts for one split. After it, the unit that has it counts as a custom unit.
void takeOverSpecialSize(const OrderTables& tables, Row& line) {
  if (line[fopening] != "S") return;
  line.set(fopening, "");
  for (Row& unit : tables.unitsOf(line)) {
    if (unit[funitno] == line[fliteno]) return unit.set(fbasecal, kCustomFlag);
  }
}

/// Lists the units by number with the sizes they have, and clears those that are to be computed.
std::vector<Share> takeShares(const OrderTables& tables, const Row& line) {
  const SplitAxis axis = SplitAxis::of(line);
  std::vector<Share> shares;
  for (Row& unit : tables.unitsOf(line)) {
    shares.push_back({unit, !isBlank(unit[fbasecal]), kes1a(unit[axis.entered])});
    if (shares.back().custom) continue;
    for (const NumberField& size : {fhorsize, fversize, fhormfsize, fvermfsize}) unit.set(size, 0);
  }
  std::ranges::stable_sort(shares, {}, [](const Share& share) { return share.unit[funitno]; });
  return shares;
}

/// Nothing for a line whose class is not split.
std::optional<SplitFrame> frameOf(Session& session, const Row& line) {
  const std::string number = trim(line[fmodelno]);
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, number);
  const std::string modelClass = model ? upper((*model)[kxwin::fclass]) : "";

  SplitFrame frame{.overall = line[SplitAxis::of(line).net], .units = line[fnumunits]};
  if (contains(modelClass, "MULL")) {
    frame.gap = comgetmullgap(line);
  } else if (line[ftbar] && (contains(modelClass, "COMTB") || contains(modelClass, "COMPT"))) {
    frame.hasTbars = true;
    frame.compensation = frameCompensationOf(number);
  } else {
    return std::nullopt;
  }
  return frame;
}

}  // namespace

Decimal comgetmullgap(const Row& line) {
  const std::string model = trim(line[fmodelno]);
  if (occursInAnyCase(model, "WMULL")) return 0.875;
  if (line[ftbar] && occursIn(left(model, 2), "34 35")) return 0.125;
  if (!occursInAnyCase(model, "SMULL")) return 0.5;
  return line[ftbar] ? 0 : 0.125;
}

std::optional<SplitAllowances> comcalcmullsizes(const OrderTables& tables, Row& line) {
  if (isMultiDirectionTbar(line[fmodelno])) {
    comcalcmultidirtbar(tables, line);
    return std::nullopt;
  }

  takeOverSpecialSize(tables, line);
  std::vector<Share> shares = takeShares(tables, line);
  if (std::ssize(shares) != line[fnumunits]) return SplitAllowances{};

  const std::optional<SplitFrame> frame = frameOf(tables.session(), line);
  // Mends: split among no units, the closing step would give the whole shortfall to a last unit that does
  // not exist, and warn that the custom sizes miss the line's size. A line of no units is not split.
  if (frame && !shares.empty()) {
    Splitter(tables.session().prompts(), std::move(shares), *frame).splitAmongUnitsOf(line);
  }
  return SplitAllowances{comgetmullgap(line), frame ? frame->compensation : 0};
}

}  // namespace rvde
