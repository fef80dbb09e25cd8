/*
 * Answers whether a step of an option page applies, judging by the page's record, its line, the
 * model and the session. The functions only read the build, and runSteps calls them one at a time
 * between handlers, so an answer can change as earlier steps fill in the record. Several come in
 * pairs that share a helper and differ only in how the start of the model is matched.
 */
#include "options/page_conditions.h"

#include "orders/line_units.h"
#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/plant_side.h"
#include "session/plant_switches.h"

namespace rvde::when {
namespace {

std::string model(const PageBuild& build) {
  return trim(build.row[fmodelno]);
}

std::string lineModel(const PageBuild& build) {
  return trim(build.line[fmodelno]);
}

/// The second character of a model number: 5 for awnings, 6 for double hungs, 8 for patio doors.
char style(const PageBuild& build) {
  return charAt(model(build), 2);
}

/// The record is one window or door, and not the line that holds several. A line has units only when its
/// count of them is above 0.
bool isOneUnit(const PageBuild& build) {
  return onUnitPage(build) || build.line[fnumunits] <= 0;
}

// The standard page and the pages of QM, MR, P1N, SS1 and the XV packages test how the model begins; the
// other package pages find its first characters in a list of codes.

bool isRetractableScreenDoor(const PageBuild& build) {
  return beginsWithOneOf(model(build), {"6832", "6843"});
}

/// The first `count` characters of the model, blanks after its end included, are found in `codes`, ignoring
/// case: a one-figure model "4 " is found in "34 35 RM".
bool startIsListed(std::string_view model, int count, std::string_view codes) {
  return occursInAnyCase(firstChars(model, count), codes);
}

bool takesVentSideOr(const PageBuild& build, bool retractableScreenDoor) {
  // A retractable screen door passes before the count of windows is looked at.
  if (retractableScreenDoor) return true;
  if (build.row[fwindows] > 1) return false;
  // At the plant the glass and operation do not matter. Elsewhere a record with fglass 4 or
  // foperate 2 is refused.
  return isAtPlant(build.session) || (build.row[fglass] != 4 && build.row[foperate] != 2);
}

bool takesScreenRollersUnless(const PageBuild& build, bool retractableScreenDoor) {
  // The screen door models "6832" and "6843" also have '8' as their second character, so only the
  // flag keeps them out.
  return isOneUnit(build) && style(build) == '8' && build.row[foperate] > 0 && !retractableScreenDoor;
}

}  // namespace

bool onLinePage(const PageBuild& build) {
  return build.page.isLinePage();
}

bool onUnitPage(const PageBuild& build) {
  return !onLinePage(build);
}

bool mulled(const PageBuild& build) {
  return onLinePage(build) && isMulled(build.line);
}

bool bayOrBow(const PageBuild& build) {
  return onLinePage(build) && isBayOrBow(build.line);
}

bool atPlantOnLinePage(const PageBuild& build) {
  return onLinePage(build) && isAtPlant(build.session);
}

bool hasGlass(const PageBuild& build) {
  return build.row[fglass] > 0;
}

bool hasTwoLites(const PageBuild& build) {
  return build.row[fglass] > 1;
}

bool hasGlassType(const PageBuild& build) {
  return !isBlank(build.row[fglassty1]);
}

bool setsGlass(const PageBuild& build) {
  // The line of a mull or bay may have an fglass of 0 and must still pass, since its units depend
  // on the values set there.
  return hasGlass(build) || mulled(build) || bayOrBow(build);
}

bool isGlassOnly(const PageBuild& build) {
  return containsAnyCase(model(build), "IG");
}

bool glazingIsPrompted(const PageBuild& build) {
  // The flag is raised by a step of the same build, so the glazing default has to stand before the
  // prompt in a table.
  return onLinePage(build) && build.lCreateFglovride;
}

bool takesAccessories(const PageBuild& build) {
  // Reads the line's model, not the record's; the "1" shuts out every model that starts with that
  // figure.
  return onLinePage(build) && !beginsWithOneOf(lineModel(build), {"1", "34", "35", "RM"});
}

bool takesFoam(const PageBuild& build) {
  return onLinePage(build) && !beginsWith(lineModel(build), "68");
}

bool takesVentStops(const PageBuild& build) {
  return isOneUnit(build) && !beginsWithOneOf(model(build), {"46", "47"});
}

bool takesPlungeLock(const PageBuild& build) {
  // On the line's page a line that has units is refused, and each unit is asked on its own page
  // instead, by the unit's model.
  if (onLinePage(build)) return isOneUnit(build) && !beginsWith(lineModel(build), "68");
  return style(build) == '8' || model(build) == "SMULL";
}

bool takesPackagePlungeLock(const PageBuild& build) {
  if (onLinePage(build)) return isOneUnit(build) && !beginsWith(lineModel(build), "68");
  return style(build) == '8' || beginsWith(model(build), "SMULL");
}

bool takesVentilator(const PageBuild& build) {
  return style(build) != '5';
}

bool takesOpening(const PageBuild& build) {
  return style(build) != '6';
}

bool takesVentSide(const PageBuild& build) {
  return takesVentSideOr(build, isRetractableScreenDoor(build));
}

bool takesGlassUnitVentSide(const PageBuild& build) {
  return takesVentSideOr(build, false);
}

bool takesSashHardware(const PageBuild& build) {
  // On the line's page only a single window passes. On a unit's page each unit of a bay or bow
  // passes, while a mull's unit depends on the line not being SMULL and on the unit's own second
  // character not being '8'.
  if (onLinePage(build)) return build.row[fwindows] == 1;
  if (isBayOrBow(build.line)) return true;
  return isMulled(build.line) && lineModel(build) != "SMULL" && style(build) != '8';
}

bool takesPackageSashHardware(const PageBuild& build) {
  if (onLinePage(build)) return build.row[fwindows] == 1;
  if (isBayOrBow(build.line)) return true;
  // A line model such as "SMULL2" is refused here, though takesSashHardware lets it through, as it
  // compares the whole model.
  return isMulled(build.line) && !beginsWith(lineModel(build), "SMULL") && style(build) != '8';
}

bool takesDoorLock(const PageBuild& build) {
  // The class is looked for inside "LITE ", not the other way round: "LITE" is refused, while a
  // longer class such as "LITE2" is not found there and passes.
  return build.row[fwindows] == 0 && !occursInAnyCase(trim(build.win[kxwin::fclass]), "LITE ");
}

bool takesScreenRollers(const PageBuild& build) {
  return takesScreenRollersUnless(build, isRetractableScreenDoor(build));
}

bool takesBlinds(const PageBuild& build) {
  return onLinePage(build) &&
         beginsWithOneOf(model(build), {"4622", "4722", "3411", "3410", "3511", "3821", "6821"});
}

bool takesListedAccessories(const PageBuild& build) {
  const std::string line = lineModel(build);
  // For "3410" the first two characters, "34", are in the list, so the line is refused; "4622"
  // gives "46" and passes.
  return onLinePage(build) && charAt(line, 1) != '1' && !startIsListed(line, 2, "34 35 RM");
}

bool takesListedVentStops(const PageBuild& build) {
  return isOneUnit(build) && !startIsListed(model(build), 2, "46,47");
}

bool takesListedVentSide(const PageBuild& build) {
  return takesVentSideOr(build, startIsListed(model(build), 4, "6832,6843"));
}

bool takesListedScreenRollers(const PageBuild& build) {
  return takesScreenRollersUnless(build, startIsListed(model(build), 4, "6832,6843"));
}

bool takesListedBlinds(const PageBuild& build) {
  // Four characters are compared, so "4622" and a longer model that starts with it both pass.
  return onLinePage(build) && startIsListed(model(build), 4, "4622,4722,3411,3410,3511,3821,6821");
}

bool takesCustomerComment(const PageBuild& build) {
  // A quote takes the comment anywhere; any other order takes it only at a plant whose switch
  // exposes it.
  return build.order.isQuote() ||
         (isAtPlant(build.session) && build.session.plantSwitches().gexposecustomercommentstoplant);
}

}  // namespace rvde::when
