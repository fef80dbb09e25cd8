#pragma once

#include <string_view>

#include "option_controls/option_control.h"
#include "packages/global_update.h"

namespace rvde {

class LineWorkspace;

/// A plain caption. On a two-unit T-bar line, a double-click on any of them swaps the units.
extern const OptionControl labeloption;

/// A caption whose double-click applies its option to every line of the order.
extern const OptionControl globalCaption;

/// Whether a caption of that name has an option that can be applied to the whole order. Flat trim, jamb
/// extension and blinds have none.
bool hasGlobalUpdate(std::string_view captionName);

/// Whether a caption of that name is drawn blue: those with a whole-order update, and the jamb extension's,
/// which is marked as they are though no update follows. Flat trim and blinds stay plain.
bool isDrawnBlue(std::string_view captionName);

/// After an option was applied to the whole order: builds the line's pages again, so that no prompt shows or
/// stores an old value, and shows the grids that the update changed.
void showWholeOrderUpdate(LineWorkspace& form, const GlobalUpdate& update);

/// A note that only explains.
extern const OptionControl plainNote;

/// A marker line beside a box, which does nothing.
extern const OptionControl actionline;

}  // namespace rvde
