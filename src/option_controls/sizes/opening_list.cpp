#include "option_controls/sizes/opening_list.h"

#include "geometry/glass_sizes.h"
#include "geometry/grid_bars.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "geometry/size_chain.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "option_controls/size_checks.h"
#include "option_controls/sizes/part_sizes.h"
#include "option_controls/sizes/special_lite_number.h"
#include "platform/base/number_text.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/one_time_alerts.h"
#include "session/order_state.h"
#include "session/session.h"
#include "validation/frame_size.h"

namespace rvde {
namespace {

const Choice kHalf{"1/2", "2"};
const Choice kThird{"1/3", "3"};
const Choice kSpecial{"Special", "S"};

constexpr int kOpeningColumnPixels[] = {100, 35};

struct DoorHeight {
  const char* name;
  const char* inches;

  /// Of the door with its transom.
  Decimal leastOverall;
};

constexpr DoorHeight kDoorHeights[] = {{"6/8", "79.50", 89}, {"6/10", "81.50", 91}, {"8/0", "95.50", 105}};

bool isThreeLiteDoor(const Row& row) {
  return row[fwindows] == 0 && row[fglass] == 3;
}

// Half of these would be a heavier sash than its balancers or rollers carry.

bool isTallSingleHung(const Prompt& list) {
  return containsAnyCase(list.win()[kxwin::fclass], "SINGLE") && list.row()[fvermfsize] > 72;
}

bool isWideSlider(const Row& row) {
  return beginsWithOneOf(row[fmodelno], {"1121", "3121", "6121"}) && row[fhormfsize] > 72;
}

void removeSpecialSize(OptionPage& page) {
  page.remove({"optFspcsize", "lblFliteno", "optFliteno"});
}

void fitDoorUnderTransom(Prompt& list) {
  Row& line = list.row();
  const Decimal tallestDoor = line[fvermfsize] - kLowestTransom;
  // Mends: a door not yet given its overall height has nothing to be fitted under; fitted all the same, its
  // door height would be set below nothing.
  if (line[fvermfsize] <= 0 || line[fspcsize] <= tallestDoor) return;

  line.set(fopening, "S");
  line.set(fspcsize, tallestDoor);
  line.set(fliteno, 2);
  removeSpecialSize(list.page());
  list.session().prompts().tell(
      "Invalid Height",
      "Your overall height is less than the current Door plus Transom height.\r\r"
      "Your patio door & transom heights have been adjusted so they are equal\rto the overall height.\r\r"
      "You should adjust your new door height to meet your requirements.\r\r");
}

void offerDoorHeights(Prompt& list) {
  fitDoorUnderTransom(list);
  const Row& line = list.row();
  list.choices.clear();
  for (const DoorHeight& height : kDoorHeights) {
    if (line[fvermfsize] >= height.leastOverall) list.choices.push_back({height.name, height.inches});
  }
  list.choices.push_back(kSpecial);
  if (!list.select(line[fspcsize].text(2)) || val(list.value()) != line[fspcsize]) list.select("S");
}

void offerTallHungOpening(Prompt& list) {
  constexpr Decimal kTallestVent = 36;
  Row& row = list.row();
  if (row[fopening] != "S" || row[fspcsize] > kTallestVent) row.set(fspcsize, kTallestVent);
  row.set(fopening, "S");
  list.choices = {kSpecial};
  list.selectAt(0);
}

void offerWideSliderOpenings(Prompt& list) {
  Row& row = list.row();
  if (row[fopening] != "S") {
    row.set(fopening, "3");
    row.set(fspcsize, 0);
  } else if (row[fhorsash2] > 35.0625) {
    row.set(fspcsize, 33.3125);
  }
  list.choices = {kThird, kSpecial};
  list.select(row[fopening]);
  comsashsizes(list.session(), list.lineUnit());
  comglassizes(list.session(), list.lineUnit());
  comcalcscreen(list.session(), list.lineUnit());
}

/// On a mulled line the first row stands for an even split, and the second for a special one. Any other
/// record shows the opening it holds.
// Mends: a patio door of two lites that holds a third would be shown the first row, 1/2, for the 1/3 that it
// is made with.
void offerUsualOpenings(Prompt& list) {
  const Row& row = list.row();
  list.choices = isThreeLiteDoor(row) ? ChoiceList{kThird, kSpecial} : ChoiceList{kHalf, kThird, kSpecial};
  if (isMulled(row)) {
    list.selectAt(row[fopening] == "S" ? 1 : 0);
  } else if (!list.select(row[fopening])) {
    list.selectAt(0);
  }
}

bool offersUsualOpenings(Prompt& list, bool isRestricted) {
  const Row& row = list.row();
  if (choosesDoorHeight(row)) return false;
  return !isRestricted || (!isTallSingleHung(list) && !isWideSlider(row));
}

void offerOpenings(Prompt& list) {
  const Row& row = list.row();
  const bool isRestricted = !list.order().state().goverrideminimumrestrictions;
  if (choosesDoorHeight(row)) {
    offerDoorHeights(list);
  } else if (isRestricted && isTallSingleHung(list)) {
    offerTallHungOpening(list);
  } else if (isRestricted && isWideSlider(row)) {
    offerWideSliderOpenings(list);
  } else {
    offerUsualOpenings(list);
  }
  // Any other window brings its size entry only for a special opening, and never takes it away here.
  if (!offersUsualOpenings(list, isRestricted) || row[fopening] == "S") speciallite(list);
  if (containsAnyCase(row[fmodelno], "-V")) list.locked = true;
}

/// An opening, and the unit that takes the special size. Without that, the special size is left alone.
struct Opening {
  std::string code;
  std::optional<int> specialUnit;
};

Opening openingPicked(const Prompt& list) {
  const Row& row = list.row();
  const bool isSpecial = list.value() == "S";
  if (list.choices.size() == 2 && isWideSlider(row)) return isSpecial ? Opening{"S"} : Opening{"3", 0};
  if (list.chosenIndex() == 0 && !isSpecial) {
    if (isMulled(row)) return {std::to_string(list.line()[fnumunits]), 0};
    return {isThreeLiteDoor(row) ? "3" : "2", 0};
  }
  if (list.chosenIndex() == 1) {
    if (isMulled(row) || isThreeLiteDoor(row)) return {"S", 1};
    if (!isTallSingleHung(list)) return {"3", 0};
  }
  return {"S"};
}

/// Answers whether the opening changed.
bool storeOpening(Row& row, const Opening& opening) {
  if (row[fopening] == opening.code) return false;
  row.set(fopening, opening.code);
  if (opening.specialUnit) {
    row.set(fspcsize, 0);
    if (row.has(fliteno)) row.set(fliteno, *opening.specialUnit);
  }
  return true;
}

void storeDoorHeight(Prompt& list) {
  const Decimal height = val(list.value());
  if (height > 0) {
    list.row().set(fspcsize, height);
    list.row().set(fopening, "S");
  }
  if (Prompt* box = list.page().find("optFspcsize")) {
    if (height > 0) showSize(*box, height);
    updatespcsize(*box);
  }
}

void recountGridBars(Prompt& list) {
  Row& row = list.row();
  for (const IntegerField& bars : {fvergrid1, fhorgrid1, fvergrid2, fhorgrid2}) row.set(bars, 0);
  row.set(fgridcount, 0);
  comcalcgrids(row);
  showGridBars(list.page());
}

void checkSizeOfOpening(Prompt& list) {
  const Row& row = list.row();
  if (isMulled(row) && row[fopening] == "3") {
    checkLineSize(list.form());
  } else if (row[fopening] != "S" || row[fspcsize] > 0) {
    const FrameSize before = netSizeOf(row);
    updatesinglewindowsize(list.form());
    // Mends: the check writes back the size that it corrected and works nothing out from it; left so, the
    // window's sashes, glass and price would stay on the size that it corrected.
    if (netSizeOf(row) == before) return;
    sizeParts(list.page());
    followUp(list, Then::Reprice);
    list.form().refreshmfsizesonly();
  }
}

void updateopening(Prompt& list) {
  Row& row = list.row();
  bool changed = false;
  if (choosesDoorHeight(row)) {
    storeDoorHeight(list);
  } else {
    changed = storeOpening(row, openingPicked(list));
  }
  speciallite(list);
  checkminimumsashrestrictions(list);

  if (row[fopening] != "S" && row[fwindows] <= 1) {
    // Mends: a patio door's vent sash is as wide as its opening, and the vent check measures no door; with
    // its glass and screen alone worked out again, a door's glass would be cut for the sashes of its old
    // opening.
    sizeParts(list.page());
    if (changed) recountGridBars(list);
    followUp(list, Then::Reprice);
    list.form().refreshmfsizesonly();
  }
  checkSizeOfOpening(list);
}

void pickOpening(Prompt& list) {
  if (refusedWhenBatched(list)) return;
  if (isDoorModel(list.row()[fmodelno])) list.order().alerts().gfirstpricingalert = true;
  updateopening(list);
}

void addSpecialSize(Prompt& list) {
  OptionPage& page = list.page();
  page.add("optFspcsize", txtfspcsize, {.after = list.name(), .pixels = 63});
  if (!isMulled(list.row()) || page.has("optFliteno")) return;
  page.addLabel("lblFliteno", "Mod", "optFspcsize");
  page.add("optFliteno", lstfliteno, {.after = "lblFliteno", .pixels = 32});
}

void alignspeciallite(Prompt& list) {
  const Row& row = list.row();
  const bool isDoorHeight = isTransomDoorLine(row);
  if (Prompt* box = list.page().find("optFspcsize")) {
    box->locked = isDoorHeight ? list.value() != "S" : row[fmodelno] == "2121E";
    if (row[fopening] == "S") showStoredSize(*box);
  }
  if (Prompt* unitNumber = list.page().find("optFliteno")) unitNumber->locked = isDoorHeight;
}

/// The paragraphs on a vent sash that is too small, or nothing.
std::string ventComplaint(const Row& row) {
  constexpr int kLeastTravel = 7;
  constexpr int kLeastForTwoLocks = 18;
  if (row[foperate] <= 0 || !sameAsOneOf(row[forientn], {"S", "O"})) return "";

  const bool slides = row[forientn] == "S";
  const Decimal travel = row[slides ? fhorsash2 : fversash2];
  const Decimal lockRail = row[slides ? fversash2 : fhorsash2];
  if (travel >= kLeastTravel && (lockRail >= kLeastForTwoLocks || !contains(row[flcktyp], "2"))) return "";

  const auto paragraph = [](const std::string& measure, Decimal size, int least) -> std::string {
    if (size >= least) return "";
    return "The vent sash " + measure + " of " + decimalInches(size) +
           " exceeds the minimum requirement of " + std::to_string(least) + "\".\r\r";
  };
  return paragraph("width", row[fhorsash2], slides ? kLeastTravel : kLeastForTwoLocks) +
         paragraph("height", row[fversash2], slides ? kLeastForTwoLocks : kLeastTravel);
}

}  // namespace

const OptionControl lstfopening{
    .field = fopening,
    .columnPixels = kOpeningColumnPixels,
    .init = offerOpenings,
    .update = updateopening,
    .change = pickOpening,
};

bool isTransomDoor(const Row& row) {
  return isDoorModel(row[fmodelno]) && containsAnyCase(row[fmodelno], "T");
}

bool isTransomDoorLine(const Row& row) {
  return row.has(fnumunits) && isMulled(row) && isTransomDoor(row);
}

bool choosesDoorHeight(const Row& row) {
  return isTransomDoorLine(row) && row[ftbar];
}

void speciallite(Prompt& list) {
  const Row& row = list.row();
  OptionPage& page = list.page();
  const bool isSpecial = row[fopening] == "S";
  if (isSpecial && !page.has("optFspcsize")) {
    addSpecialSize(list);
  } else {
    if (page.isLinePage() && isMulled(row) && !row[ftbar]) updateunitsizes(list.form());
    if (!isSpecial && !isDoorModel(row[fmodelno]) && charAt(list.line()[fmodelno], 5) != 'T')
      removeSpecialSize(page);
  }
  alignspeciallite(list);
}

bool checkminimumsashrestrictions(Prompt& list) {
  Row& row = list.row();
  const bool hasVentSize =
      sameAsOneOf(row[fopening], {"2", "3"}) || (row[fopening] == "S" && row[fspcsize] > 0);
  if (isDoorModel(row[fmodelno]) || row[fwindows] == 0 || !hasVentSize) return true;

  comsashsizes(list.session(), list.lineUnit());
  const std::string complaint = ventComplaint(row);
  // Mends: a unit with no size yet has no sash to measure; measured all the same, its opening would be
  // refused for a sash too small that is only not sized yet.
  if (complaint.empty() || !netSizeOf(row).isGiven()) return true;

  list.select("2");
  row.set(fopening, "2");
  row.set(fspcsize, 0);
  sizeUnit(list.session(), list.order().header(), list.lineUnit());
  list.form().reprice();
  list.form().refreshmainwindow();
  list.session().prompts().tell(
      "Size Restrictions",
      complaint + "Please contact the Quellmont Window Company for manufacturing alternatives.");
  return false;
}

}  // namespace rvde
