#pragma once

// The pages of lines that are neither windows nor patio doors.

#include "options/page_build.h"

namespace rvde {

/// Of a hinged door.
void displaydooroptions(PageBuild& build);

/// Of an accessory line.
void displaymisc(PageBuild& build);

/// Of a screen, and of every accessory of an order of deferred screens.
void displayds(PageBuild& build);

/// Of an ADDMULL line; of jamb extenders and flat trim; and of the screen boxes.
void display_add_mull(PageBuild& build);
void display_add_accy(PageBuild& build);
void display_add_misc(PageBuild& build);

/// Adds the button that opens the line's warranty claim.
void addWarrantyButton(PageBuild& build);

}  // namespace rvde
