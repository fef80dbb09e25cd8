#pragma once

// The pages of windows and patio doors, and of their sub-units. Each lists its prompts in its own order.

#include "options/page_build.h"

namespace rvde {

/// Of a line without a package.
void displayStandardOptions(PageBuild& build);

/// Of the two everyday packages, QM and MR, which leave the glass open.
void display_qmt_options(PageBuild& build);
void display_mrd_options(PageBuild& build);

/// Of a bare insulated glass unit.
void display_igu_options(PageBuild& build);

}  // namespace rvde
