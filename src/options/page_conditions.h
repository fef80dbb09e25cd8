#pragma once

// When the steps of a page run. "The model" is that of the page's record.

#include "options/page_build.h"

namespace rvde::when {

inline constexpr bool (*always)(const PageBuild&) = nullptr;

bool onLinePage(const PageBuild& build);
bool onUnitPage(const PageBuild& build);

/// On the line's page of such a line.
bool mulled(const PageBuild& build);
bool bayOrBow(const PageBuild& build);
bool atPlantOnLinePage(const PageBuild& build);

bool hasGlass(const PageBuild& build);
bool hasTwoLites(const PageBuild& build);
bool hasGlassType(const PageBuild& build);

/// The record has glass, or it is the line of a mull, bay or bow, whose units take theirs from it.
bool setsGlass(const PageBuild& build);
bool isGlassOnly(const PageBuild& build);
bool glazingIsPrompted(const PageBuild& build);

bool takesAccessories(const PageBuild& build);
bool takesFoam(const PageBuild& build);
bool takesVentStops(const PageBuild& build);
bool takesPlungeLock(const PageBuild& build);

/// A package page reads its narrow-mull lines by a model that begins with SMULL, where the standard page
/// asks for SMULL itself.
bool takesPackagePlungeLock(const PageBuild& build);
bool takesVentilator(const PageBuild& build);
bool takesOpening(const PageBuild& build);
bool takesVentSide(const PageBuild& build);

/// A glass unit is never a screen door, so its page asks by the unit's own kind alone.
bool takesGlassUnitVentSide(const PageBuild& build);
bool takesSashHardware(const PageBuild& build);
bool takesPackageSashHardware(const PageBuild& build);
bool takesDoorLock(const PageBuild& build);
bool takesScreenRollers(const PageBuild& build);
bool takesBlinds(const PageBuild& build);
bool takesCustomerComment(const PageBuild& build);

// The pages of the packages that a dealer or the glass alone decides (CR, GOOD, 27, NP, STRIP, CPLUS, R4,
// BEST, BETTR, TORVA, ZELKA, PAVEN) find the model's first characters in a list of codes, ignoring case,
// where the other pages ask how the model begins.

bool takesListedAccessories(const PageBuild& build);
bool takesListedVentStops(const PageBuild& build);
bool takesListedVentSide(const PageBuild& build);
bool takesListedScreenRollers(const PageBuild& build);
bool takesListedBlinds(const PageBuild& build);

}  // namespace rvde::when
