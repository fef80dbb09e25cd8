/*
 * Handles the ventilator, vent stops, opening size, vent side and the leg sizes of special shapes.
 * Handlers first rule out units to which the question does not apply, then fill the field, then
 * add the prompt; locks and captions depend on the values just filled. What is offered also
 * depends on whether the session is at the plant, which has choices that others do not. The shape
 * handlers come in two kinds, one matching whole suffix codes and the other accepting pieces of
 * them.
 */
#include "option_controls/sizes/opening_list.h"
#include "option_controls/vents/shape_legs.h"
#include "option_controls/vents/vent_lists.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "packages/account_option_defaults.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/database.h"
#include "session/last_chosen.h"
#include "session/plant_side.h"
#include "validation/hinge_sides.h"

namespace rvde {
namespace {

// Starting height where the door height is chosen; fillOpening stores it together with fliteno 2.
constexpr Decimal kUsualDoorHeight = 81.5;
constexpr Decimal kEgressVent = 21.25;

constexpr MaskedOption kVentilator{
    .field = fvntl,
    .masks = kxwin::fvntl,
    .accountDefaults = "T F",
    .promptAsksAccount = true,
    .caption = "Ventilator: ",
    .control = &lstfvntl,
    .pixels = 70,
};

constexpr MaskedOption kVentStops{
    .field = fvstop,
    .masks = kxwin::fvstp,
    .accountDefaults = "T H S",
    .promptAsksAccount = true,
    .caption = "Vent Stops: ",
    .control = &lstfvstop,
};

constexpr MaskedOption kVentSide{.field = fventopn, .masks = kxwin::fvnt};

bool hasRoomForVentilator(const PageBuild& build) {
  // The table is keyed by the first four characters, so a model with a suffix such as 2121E is
  // looked up as 2121.
  const std::optional<Row> least = build.session.reference(rvminsize::table)
                                       .find(rvminsize::FMODELNO, firstChars(build.line[fmodelno], 4));
  // A model without a row has no least width and passes; a glass width equal to the minimum passes
  // too.
  return !least || build.line[fhorgl1] >= (*least)[rvminsize::favglsmin];
}

// The opening.

bool isDoorMull(const Row& record) {
  return isMulled(record) && isDoorModel(record[fmodelno]);
}

bool isEgressModel(const Row& record) {
  return record[fmodelno] == "2121E";
}

void fillOpening(Row& record) {
  // Mulled lines and units without sashes are skipped. A blank opening becomes "3" only with
  // fwindows 0 and fglass 3, and "2" otherwise.
  if (record[fwindows] != 9 && record[fsashes] > 0)
    fillBlank(record, fopening, record[fwindows] == 0 && record[fglass] == 3 ? "3" : "2");

  if (choosesDoorHeight(record)) {
    record.set(fopening, "S");
    // Both must be zero, so a height the user has already picked is not replaced by the usual one.
    if (record[fspcsize] == 0 && record[fliteno] == 0) {
      record.set(fspcsize, kUsualDoorHeight);
      record.set(fliteno, 2);
    }
  }
  // Comes last and overwrites, so the fixed opening of this model prevails over anything set above
  // and is restored on every build.
  if (isEgressModel(record)) {
    record.set(fopening, "S");
    record.set(fspcsize, kEgressVent);
  }
}

// The vent side.

bool hasVentSide(const PageBuild& build, const Row& record) {
  // These two models are accepted before the general test, whatever their lite count or operation,
  // and away from the plant as well.
  if (beginsWithOneOf(record[fmodelno], {"6832", "6843"})) return true;
  return record[fwindows] <= 1 &&
         (isAtPlant(build.session) || (record[fglass] != 4 && record[foperate] != 2));
}

std::string firstVentSide(const PageBuild& build, const Row& record, const std::string& preset) {
  // Applies to a 3411 inside a casement line, not to one that is a line of its own. Its hinge side
  // follows from its place among its neighbours.
  const bool amongCasements =
      !build.page.isLinePage() && record[fmodelno] == "3411" &&
      beginsWithOneOf(build.line[fmodelno], {"3421", "3422", "3432", "3433", "3532", "3533"});
  const std::string side =
      amongCasements ? std::string(comsetmulticasementhingeside(build.line, record))
                     : comsetdefaultoption(build.order, "fventopn", record[fline], record[fmodelno]);
  // The answer is used only if it is a real side. Otherwise the model's preset comes next, and
  // last the orientation: "B" for "O" and "L" for the rest.
  if (sameAsOneOf(side, {"T", "B", "L", "R"})) return side;
  if (!preset.empty()) return preset;
  return build.win[kxwin::forientn] == "O" ? "B" : "L";
}

std::string ventSideCaption(const PageBuild& build, const Row& record) {
  // The order decides the wording: a special shape is asked for its long leg even when it has a
  // single lite, which would otherwise read "Hinge Side: ".
  if (sameText(build.win[kxwin::fclass], "SPECIAL")) return "Long Leg: ";
  if (record[fglass] == 1) return "Hinge Side: ";
  // Needs foperate 2, which hasVentSide admits only at the plant, apart from two models that begin
  // with "68" and are excluded here.
  const bool offset = !beginsWith(record[fmodelno], "68") && record[foperate] == 2 &&
                      record[forientn] == "S" && record[fglass] != 4;
  return offset ? "Offset Side: " : "Vent Side: ";
}

// Whole suffix codes, and the class "SPECIAL" itself: a part of a code ("P", "EN") names no shape.
bool isShape(const Row& record, std::initializer_list<std::string_view> suffixes) {
  return record[fwindows] == 1 && sameAsOneOf(trim(restFrom(record[fmodelno], 5)), suffixes);
}

/// The suffix is found in the list of shapes, ignoring case, so that a piece of a code will do.
bool hasShapeIn(const Row& record, std::string_view shapes) {
  return record[fwindows] == 1 && occursInAnyCase(trim(restFrom(record[fmodelno], 5)), shapes);
}

// Both captions stand over the same field, fhorshelf; for an "APN" the width entered is that of
// the top.
void addBaseWidth(PageBuild& build, const Row& record) {
  build.page.addCaption("lblFhorshelf",
                        contains(record[fmodelno], "APN") ? "Top Width: (T-T)" : "Base Width: (T-T)");
  build.page.add("optFhorshelf", txtlongleg, {.width = 10});
}

void addShortLeg(PageBuild& build) {
  build.page.addCaption("lblFvershelf", "Short Leg (T-T): ");
  build.page.add("optFvershelf", txtshortleg, {.width = 10});
}

}  // namespace

void do_fvntl(PageBuild& build, Row& record) {
  if (beginsWithOneOf(build.win[kxwin::fmodelno], {"4622", "4722", "4732", "DMUL"}) ||
      beginsWithOneOf(build.row[fmodelno], {"6", "W"}))
    return;
  const ResolvedOption option = resolveOption(build, kVentilator);
  if (option.offer == Offer::None) return;
  // Too narrow a glass overrides the preset: "T" becomes "F" for a blank field. The list is still
  // added when prompted, so this sets the start and not the choice.
  fillBlank(record, fvntl, hasRoomForVentilator(build) ? option.preset : "F");
  if (option.offer == Offer::Prompted) addPrompt(build, kVentilator);
}

void do_fvstop(PageBuild& build, Row& record) {
  const ResolvedOption option = resolveOption(build, kVentStops);
  if (option.offer == Offer::None) return;

  const bool prompted = option.offer == Offer::Prompted;
  const std::string last = trim(build.order.lastChosen().text("fvstop"));
  // The last choice gets in only if the user is asked and the account has no default. With account
  // default "H" and last choice "S", the "S" is ignored and option.preset is used.
  fillBlank(record, fvstop,
            prompted && option.accountDefault.empty() && !last.empty() ? last : option.preset);
  if (prompted) addPrompt(build, kVentStops);
}

void do_fopening(PageBuild& build, Row& record) {
  if (charsAt(record[fmodelno], 2, 2) == "SO") return;
  // Leaves units with more than one lite that are not mulled, and mulls of patio doors.
  if (!(record[fwindows] <= 1 && record[fglass] > 1) && !isDoorMull(record)) return;

  // Only the plant can give a double hung unequal sashes.
  if (!isAtPlant(build.session) && record[fglass] == 2 && record[foperate] == 2 && record[forientn] == "O") {
    // Overwrites, so an unequal opening set at the plant goes back to "2" here, and the return
    // keeps the list off the page.
    record.set(fopening, "2");
    record.set(fspcsize, 0);
    build.line.set(fliteno, 0);
    return;
  }
  // Must come before the list is placed, as it gives the opening its starting value.
  fillOpening(record);
  build.page.addCaption("lblFopening", choosesDoorHeight(record) ? "Door Height: " : "Opening Size: ");
  Prompt& list = build.page.add("optFopening", lstfopening, {.pixels = 70});
  // fillOpening dictates this model's opening, so the list only shows it.
  if (isEgressModel(record)) list.locked = true;
}

void do_fventopn(PageBuild& build, Row& record) {
  if (contains(build.line[fline], "GRDN") || !hasVentSide(build, record)) return;
  const ResolvedOption option = resolveOption(build, kVentSide);
  if (option.offer == Offer::Silently) fillBlank(record, fventopn, option.preset);
  if (option.offer != Offer::Prompted) return;

  // Casements that stand side by side are hinged on the outer sides.
  const std::string lineModel = build.line[fmodelno];
  const bool sideBySide = build.line[forient] == "S";
  // For a 3421 placed side by side the side is worked out anew on each build, even if one is
  // stored, because it follows from the position. Other units keep the side they have.
  if (isBlank(record[fventopn]) || (sideBySide && beginsWith(lineModel, "3421")))
    record.set(fventopn, firstVentSide(build, record, option.preset));

  build.page.addCaption("lblFventopn", ventSideCaption(build, record));
  // Locked where the hinge sides follow from the arrangement, so the user sees the side but cannot
  // turn one sash against it.
  build.page.add("optFventopn", lstfventopn, {.pixels = 150}).locked =
      sideBySide && beginsWithOneOf(lineModel, {"3421", "3422", "3432"});
}

void do_fhorshelf_specshapes(PageBuild& build, Row& record) {
  if (isShape(record, {"PEN", "APN"})) addBaseWidth(build, record);
}

void do_fvershelf_specshapes(PageBuild& build, Row& record) {
  // "TRA" and "L" have a short leg but get no base width from do_fhorshelf_specshapes, so the two
  // handlers cover different sets of shapes.
  if (isShape(record, {"TRA", "L", "PEN", "APN"}) && sameText(build.win[kxwin::fclass], "SPECIAL"))
    addShortLeg(build);
}

void do_fhorshelf_specshapes_listed(PageBuild& build, Row& record) {
  if (hasShapeIn(record, "PEN APN ")) addBaseWidth(build, record);
}

void do_fvershelf_specshapes_listed(PageBuild& build, Row& record) {
  // Looser than do_fvershelf_specshapes on both counts: a piece of a suffix will do, and so will
  // any class that begins with "SPECIAL".
  if (hasShapeIn(record, "TRA L PEN APN ") && beginsWith(build.win[kxwin::fclass], "SPECIAL"))
    addShortLeg(build);
}

}  // namespace rvde
