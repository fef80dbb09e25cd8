#pragma once

// The entry fields across the top of the line form that have rules of their own, and the option rules that
// its other fields set off. The form puts each field on `LineWorkspace::entries` before it has a line in
// hand, shows and locks it, and fills the size boxes in `refreshmainwindow`.

#include <string_view>

#include "option_controls/option_control.h"

namespace rvde {

// The package.

/// As `entry::kPackage`.
extern const OptionControl packageList;

/// Offers the packages that the window in hand may take, chooses one and applies it.
void whatsavailable(LineWorkspace& form);

// Width and height.

/// As `entry::kWidth` and `entry::kHeight`. Their `change` runs as each box is left.
extern const OptionControl txtfhorsize;
extern const OptionControl txtfversize;

/// The "X" between them.
extern const OptionControl sizeRestrictionSwitch;

/// The focus has left the two boxes for another control: the line takes their sizes, and all that follows.
void leaveWidthHeight(LineWorkspace& form);

/// Holds a patio door to its standard and largest sizes.
void validatepatiodoorsizes(LineWorkspace& form);

// The number of units.

/// As `entry::kUnits`. The form runs its `init` whenever it shows a line of more than one window.
extern const OptionControl lstfnumunits;

/// Makes the line's units and their pages anew, if the list calls for that.
void updatefnumunits(LineWorkspace& form);

// What a colour, a size or a measure type means for the options.

/// False when a unit of the line cannot be had in that frame colour.
bool validatesubmodelbccolors(const OpenOrder& order, const Row& line, std::string_view colour);

/// Sets the egress hinge of casements by their width. It overrides the user's choice, so it is only for a
/// size or a measure type that has changed.
void checkforcasementegresshinge(LineWorkspace& form);

/// Resizes a line that has blinds to the nearest size that they are made in, and says so. A batched order
/// keeps its sizes.
void checkforblindsizerestrictions(LineWorkspace& form);

/// Lets the split size the units that had a custom size, and says so.
void clearmullcustomsizes(LineWorkspace& form);

/// Builds the blind prompts of the line's page again.
void checkandupdateblindcontrols(LineWorkspace& form);

}  // namespace rvde
