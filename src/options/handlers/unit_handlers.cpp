/*
 * Builds the page for units made of several parts: bays and bows, mulled windows and T-bar models.
 * Small predicates on the model number decide which prompts appear, which are locked and which the
 * tab key skips. do_baysbows sets the construction and extras, do_forient_mulls the orientation
 * and the size heading, do_mulls the rows for the single units, and do_bay_unitsize the dimensions
 * of one unit. The orientation must be filled before the size heading, which is worded after it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "option_controls/frame/trim_lists.h"
#include "option_controls/frame/unit_width.h"
#include "option_controls/remarks/help_controls.h"
#include "option_controls/units/bay_entries.h"
#include "option_controls/units/unit_controls.h"
#include "options/handlers.h"
#include "options/masked_option.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/last_chosen.h"

namespace rvde {
namespace {

// The value of fwindows at which do_bay_unitsize treats the line as mulled and fixes its sizes.
constexpr int kMulled = 9;
constexpr Decimal kUsualJamb = 7.5;
constexpr Decimal kUsualProjection = 20;

// The extras are offered in this order, so the order here is also that of the page. Only the shelf
// carries over from the last line.
constexpr MaskedOption kBayExtras[] = {
    {.field = focm,
     .masks = kxwin::focm,
     .caption = "Oak Mullion: ",
     .globalCaption = false,
     .control = &lstfocm},
    {.field = fcables,
     .masks = kxwin::fcbls,
     .caption = "Cables: ",
     .globalCaption = false,
     .control = &lstfcables},
    {.field = fshelf,
     .masks = kxwin::fshlf,
     .remembers = true,
     .caption = "Glass Shelf: ",
     .globalCaption = false,
     .control = &lstfshelf},
};

/// T-bar models whose units are alike, and those that are only made one way round.
constexpr std::string_view kTwinModels =
    "2020 2030 2040 2050 1020 1030 1040 1050 3020 3030 3040 3050 4020 4030 4040 4050 6020 6030 6040 6050";
// On a T-bar line these models get a locked orientation and no flip button.
constexpr std::string_view kOneWayModels = "2242 2252 2263 1242 1252 1263 3242 3252 3263 4242 4252 4263";
// These still get the flip button, but do_mulls leaves their captions in the ordinary colour.
constexpr std::string_view kUnmarkedModels = "2231 1231 3231 4231 6231";

/// Settles: whole model numbers, as the page's own "none of" rule for these models reads them: a "242" is not
/// the one-way model 4242.
bool isListed(const Row& line, std::string_view models) {
  const std::vector<std::string> listed = words(models);
  return std::ranges::find(listed, trim(line[fmodelno])) != listed.end();
}

/// A box bay has an X in its number, in either case, as the angle list reads it.
bool isBoxShaped(const Row& row) {
  return containsAnyCase(row[fmodelno], "X");
}

/// A mull of a patio door, by the model number alone: whether a transom stands over it is not asked.
bool isMulledDoor(const Row& line) {
  return isDoorModel(line[fmodelno]);
}

bool isTransomOverCasements(const Row& line) {
  return beginsWithOneOf(line[fmodelno], {"3421T", "3422T", "3521T", "3522T"});
}

// Two T-bar units that differ, so that turning them round gives another product. Twins, doors and
// any number with a "T" in it are left out.
bool isUnlikePair(const Row& line) {
  return line[ftbar] && line[fnumunits] == 2 && !isListed(line, kTwinModels) && !isMulledDoor(line) &&
         !contains(line[fmodelno], "T");
}

void addBayConstruction(OptionPage& page, Row& line) {
  const bool hasFlankers = line[fnumunits] == 3;
  if (hasFlankers) page.add("optStandardConfig", cmdstandardconfig, {.place = Place::NewLine});
  // Zero is taken as not yet entered: a jamb of 0 becomes 7.5 and a projection of 0 becomes 20, so
  // neither can be kept at zero.
  if (line[fbayjamb] == 0) line.set(fbayjamb, kUsualJamb);
  if (line[fproject] == 0) line.set(fproject, kUsualProjection);

  page.addCaption("lblFbayjamb", "Jamb: ");
  page.add("optFbayjamb", txtfbayjamb, {.pixels = 50});
  page.addLabel("lblFproject", "Proj");
  page.add("optFproject", txtfproject).locked = isBoxShaped(line);
  // The angle belongs to the three-unit bays only; other counts end with the projection.
  if (!hasFlankers) return;
  page.addLabel("lblFbaydegree", "Deg");
  page.add("optFbaydegree", lstfbaydegree, {.pixels = 40}).locked = isBoxShaped(line);
}

/// No dealer overrides these, and the account's default counts only for one that is prompted.
void offerBayExtra(PageBuild& build, Row& line, const MaskedOption& option) {
  const Offer offer = offerOf(build.win[option.masks.mask]);
  if (offer == Offer::None) return;

  const std::string name = option.field.name();
  // Three fills of a blank field follow one another, so the first source with a value wins: last
  // choice, account's default, model's default. If the last line had no shelf, the field becomes
  // "F" and an account default of "T" no longer matters.
  if (offer == Offer::Prompted) {
    // The type is tested because an unanswered choice must not be carried over as a no.
    if (option.remembers && build.order.lastChosen()[name].type() == Value::Type::Logical)
      fillBlank(line, option.field, build.order.lastChosen().isOn(name) ? "T" : "F");
    const std::string accounts = setdefaultoption(build, name);
    if (sameAsOneOf(accounts, {"T", "F"})) fillBlank(line, option.field, accounts);
  }
  // The model's default is judged by presence alone: any value that is not empty means "T". A
  // silent extra gets its value here and nowhere else.
  fillBlank(line, option.field, build.win.value(option.masks.preset).isEmpty() ? "F" : "T");
  if (offer == Offer::Prompted) addPrompt(build, option);
}

void addCustomSizesHeading(OptionPage& page, const Row& line) {
  // Tested first, as these transoms get a fixed heading and a help button whatever their
  // orientation. Patio doors get no heading.
  if (isTransomOverCasements(line)) {
    page.addLabel("lblCustomSizes", "Custom Sizes:");
    page.add("optCasementTransomInfo", casementtransominfo, {.caption = "?"});
  } else if (!isMulledDoor(line)) {
    page.addLabel("lblCustomSizes", line[forient] == "S" ? "Custom Width's:" : "Custom Height's:");
  }
}

std::string mullCaption(const PageBuild& build, int number) {
  // The short name needs a unit, a model number on it and a matching row in the table. If one of
  // these is absent, unit 2 is shown as "Model # 2: " instead of "(2) name: ".
  const std::optional<Row> unit = unitNumbered(build.order, build.line, number);
  const std::optional<Row> model =
      unit && !unit->isBlank(fmodelno)
          ? build.session.reference(kxwin::table).find(kxwin::FMODELNO, (*unit)[fmodelno])
          : std::nullopt;
  return model ? fmt::format("({}) {}: ", number, (*model)[kxwin::fshortname])
               : fmt::format("Model # {}: ", number);
}

}  // namespace

void do_baysbows(PageBuild& build, Row& line) {
  addBayConstruction(build.page, line);
  for (const MaskedOption& extra : kBayExtras) offerBayExtra(build, line, extra);
}

void do_forient_mulls(PageBuild& build, Row& line) {
  // Strictly wider than high: 60 by 40 gives "S", while a square 40 by 40 gives "O". The shape is
  // used only off a T-bar, where the model does not fix the orientation.
  const std::string byShape = line[fhorsize] > line[fversize] ? "S" : "O";
  fillBlank(line, forient, line[ftbar] ? build.win[kxwin::forientn] : byShape);

  OptionPage& page = build.page;
  const bool oneWay = line[ftbar] && isListed(line, kOneWayModels);
  // The transoms 3421T and 3521T can be flipped although their orientation list is locked, so for
  // them the button is the way to change it.
  const bool flips = (isUnlikePair(line) && !oneWay) || beginsWithOneOf(line[fmodelno], {"3421T", "3521T"});
  page.addCaption("lblForient", "Orientation: ");
  if (flips) page.add("icnFlipIt", flipbutton, {.place = Place::BesideCaption, .width = 4});
  // A T-bar that cannot be flipped is skipped by the tab key, since there is nothing to choose.
  page.add("optForient", lstforient, {.tabStop = !line[ftbar] || flips}).locked =
      oneWay || isTransomOverCasements(line);
  addCustomSizesHeading(page, line);
}

void do_mulls(PageBuild& build, Row& line) {
  OptionPage& page = build.page;
  // Blue captions mark the units of a pair that can trade places.
  const bool swaps = isUnlikePair(line) && !isListed(line, kUnmarkedModels);
  for (int unit = 1; unit <= line[fnumunits]; ++unit) {
    Prompt& caption = page.addCaption(fmt::format("lblFmodelno{}", unit), mullCaption(build, unit));
    if (swaps) caption.look.colour = kPromptBlue;
    // A T-bar's units come with its model and cannot be picked one by one.
    page.add(fmt::format("optFmodelno{}", unit), lstmodelno).locked = line[ftbar];
    if (!isMulledDoor(line)) page.add(fmt::format("optMullsize{}", unit), txtmullsize);
  }
}

void do_bay_unitsize(PageBuild& build, Row& unit) {
  OptionPage& page = build.page;
  // The mull is read from the line but the box shape from the unit. In either case the sizes are
  // shown, locked and left out of the tab order.
  const bool fixed = build.line[fwindows] == kMulled || isBoxShaped(unit);
  page.addCaption("lblFproject", "Width X Height: ");
  page.add("optFhormfsize", txtfhormfsize, {.tabStop = !fixed}).locked = fixed;
  page.addLabel("lblX", " x ");
  page.add("optFvermfsize", txtfvermfsize, {.tabStop = !fixed}).locked = fixed;
}

}  // namespace rvde
