/*
 * Divides the net size of a mulled line among its units and writes their net and entered sizes.
 * One branch point chooses the way: around a special size, with frame compensation and leftover
 * sixteenths, or in equal shares with or without T-bars. Each way ends in the same write, which
 * also gives the unit the line's size across the split. The facts about the line are read once,
 * when the splitter is built.
 */
#include "geometry/door_split.h"

#include "geometry/frame_sizes.h"
#include "geometry/split_axis.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/login.h"
#include "session/session.h"

namespace rvde {
namespace {

constexpr Decimal kSixteenth = 0.0625;
constexpr Decimal kWideMull = 0.5;
constexpr Decimal kNarrowMull = 0.125;

/// Not those of the general split. Other models have none.
constexpr std::pair<std::string_view, Decimal> kFrameCompensations[] = {
    {"2020 2030 2040 2050", 0.25}, {"4020 4030 4040 4050", 0.375}, {"1020 1030 1040 1050", 0},
    {"1320 1330 1340 1350", 0},    {"3020 3030 3040 3050", 0},     {"3320 3330 3340 3350", 0},
    {"6020 6030 6040 6050", 0},    {"6320 6330 6340 6350", 0},     {"2320 2330 2340 2350", 0.375},
};

// Only informs the user: the unit sizes have been written by the time this is called, and they
// stay. Logins with SUPER or STAFF authority also get the request to report the line.
void badMull(Session& session, Decimal difference) {
  std::string text = "Mull calculations exceed 1/8\" tolerance.\r\r";
  if (sameAsOneOf(session.login().gauthority, {"SUPER", "STAFF"})) {
    text +=
        "Please report this work order number and line number\r"
        "to the person who looks after mull calculations.\r\r";
  }
  text += "The difference in dimensions of this mulled\ris: " + trimmedStr(difference, 6, 4) + "\r\r";
  session.prompts().tell(" Help!", text, Icon::Warning);
}

// Made for a single split, since it holds the line and the session by reference and both must
// outlive it.
class DoorSplitter {
 public:
  DoorSplitter(const OrderTables& tables, const Row& line)
      : session_(tables.session()), line_(line), units_(tables.unitsOf(line).toVector()) {}

  void split() {
    if (count_ < 2 || units_.empty()) return;
    // A special size sends the line this way even when its opening is not "S". The test comes
    // first, so such a line never reaches the equal splits.
    if (line_[fopening] == "S" || line_[fspcsize] != 0) return splitAroundSpecialSize();
    // The model's first character is skipped, so that 2320 and 3320 are both tested as "320". More
    // than three units come here whatever the model.
    if (count_ > 3 || occursIn(withoutChars(middle(model_, 2, 3), " "), "020 030 040 050 320 330 340 350")) {
      return splitWithFrameCompensation();
    }
    writeInOrder(line_[ftbar] ? equalTbarSizes()
                              : equalShares(overall_ - mulls(), count_, InchStep::Sixteenth));
  }

 private:
  /// The T-bar adjustment is added for the split and taken off the outer units again.
  std::vector<Decimal> equalTbarSizes() const {
    const std::optional<Row> model = session_.reference(kxwin::table).find(kxwin::FMODELNO, model_);
    const Decimal adjustment =
        model ? (*model)[line_[forient] == "S" ? kxwin::fhoradj1 : kxwin::fvertadj1] : 0;
    // At least two bars are reckoned with, also when the model is not in the table and the
    // adjustment is 0.
    const int bars = std::max(model ? (*model)[kxwin::fnumunits] - 1 : 0, 2);

    // With an overall size of 89, three units, two bars and an adjustment of 0.5, the split is of
    // 90. The middle unit keeps 30 and the outer ones drop to 29.5, which adds up to 89 again.
    std::vector<Decimal> sizes = equalShares(overall_ + bars * adjustment, count_, InchStep::Sixteenth);
    sizes.front() = kes1j(sizes.front() - adjustment, 1);
    sizes.back() = kes1j(sizes.back() - adjustment, 1);
    return sizes;
  }

  void splitWithFrameCompensation() {
    const Decimal compensation = line_[ftbar] ? frameCompensation() : 0;
    const Decimal mull = beginsWith(line_[fline], "TEVR4") && !hasNarrowMulls() ? kWideMull : kNarrowMull;
    // A T-bar line gives up the compensation of its two end units here, and the loop below adds it
    // back to them. Three units in 90.75 with 0.375 share 90, so the ends get 30.375 and the
    // middle 30. Without T-bars the mulls are taken off instead.
    const Decimal shared = overall_ - (line_[ftbar] ? 2 * compensation : (count_ - 1) * mull);
    const Decimal even = kes1j(shared, count_);
    // What rounding lost is reckoned as for five units, however many there are.
    const int lostSixteenths = (5 * (shared / count_ - even) * 16).toInt();

    Decimal total;
    for (Row& unit : units_) {
      const bool atEnd = unit[funitno] == 1 || unit[funitno] == count_;
      // Whole-number division makes this unit 2 of three or of four. Of two units it is unit 1,
      // which is also an end but still gains only one sixteenth.
      const bool inMiddle = unit[funitno] == (count_ + 1) / 2;
      const bool getsExtra = (atEnd && lostSixteenths >= 2) || (inMiddle && lostSixteenths >= 3);
      const Decimal size = even + (getsExtra ? kSixteenth : 0) + (atEnd ? compensation : 0);
      write(unit, size);
      total += size;
    }

    // The check allows 1 1/4 inches a mull, whatever the split allowed.
    const Decimal difference = overall_ - (total + (count_ - 1) * Decimal(1.25));
    // An overall size of 100 with three units that total 97.25 leaves 100 - (97.25 + 2.5) = 0.25,
    // which is reported.
    if (difference > 0.125) badMull(session_, difference);
  }

  void splitAroundSpecialSize() {
    const int special = line_[fliteno];
    if (count_ > 4 || special < 1 || special > count_) return;

    // The special size is kept as entered and the others share the rest. With 90 overall, a
    // special size of 30, three units and half-inch mulls, 59 is left and the other two get 29.5
    // each. A T-bar line has no mulls taken off.
    const Decimal rest = overall_ - line_[fspcsize] - (line_[ftbar] ? 0 : mulls());
    std::vector<Decimal> sizes(count_, kes1j(rest, count_ - 1, InchStep::ThirtySecond));
    sizes[special - 1] = line_[fspcsize];
    writeInOrder(sizes);
    // Must follow the writing, because the united inches are computed from the sizes just stored.
    for (const Row& unit : units_) comuisizes({line_, unit});
  }

  /// The series is read with every blank of the model number taken out, not only those around it.
  Decimal frameCompensation() const {
    const std::string series = withoutChars(model_, " ");
    for (const auto& [models, compensation] : kFrameCompensations) {
      // The whole model must occur in the group's text, so 2030 is found but 2030 with a suffix is
      // not, and counts as 0.
      if (occursInAnyCase(series, models)) return compensation;
    }
    return 0;
  }

  void writeInOrder(const std::vector<Decimal>& sizes) {
    // Stops at the shorter of the two lists, so a line may have fewer unit rows than its unit
    // count says.
    for (size_t at = 0; at < sizes.size() && at < units_.size(); ++at) write(units_[at], sizes[at]);
  }

  void write(Row& unit, Decimal size) const {
    setNetAndEntered(unit, axis_.net, axis_.entered, size);
    setNetAndEntered(unit, axis_.netAcross, axis_.enteredAcross, line_[axis_.netAcross]);
  }

  bool hasNarrowMulls() const { return occursInAnyCase(model_, "SMULL"); }
  // There is one mull fewer than units: three units lose 0.25 in all with narrow mulls and 1 inch
  // with wide ones.
  Decimal mulls() const { return (count_ - 1) * (hasNarrowMulls() ? kNarrowMull : kWideMull); }

  Session& session_;
  const Row& line_;
  std::vector<Row> units_;
  // This and the members below are initialised from line_, and overall_ also from axis_, so they
  // must stay declared after them.
  const std::string model_ = trim(line_[fmodelno]);
  const int count_ = line_[fnumunits];
  const SplitAxis axis_ = SplitAxis::of(line_);
  const Decimal overall_ = line_[axis_.net];
};

}  // namespace

void comcalcmullsizespd(const OrderTables& tables, const Row& line) {
  DoorSplitter(tables, line).split();
}

}  // namespace rvde
