#pragma once

// The lists and boxes for locks, handles and hinges.

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFlcktyp": the kind and number of sash locks. Building it also works out `flcktyp1`, the two-lock
/// type that a large sash must have, and the list shows that one when it is set.
extern const OptionControl lstflcktyp;

/// As "optFlckclr": the colour of a window's locks or a patio door's handle. "CO" is the frame's colour.
extern const OptionControl lstflckclr;

/// As "optFadalck": an accessible lock. The lock type list clears and locks it where none fits.
extern const OptionControl chkfadalck;

/// As "optFlock": a patio door's locking points and key.
extern const OptionControl lstflock;

/// Whether a door handle of that colour only comes with a key, as bronze and nickel do.
bool isKeyedOnlyHandle(std::string_view colour);

/// As "optFcatyp" and "optFcaclr": the crank of a casement or awning, and its colour.
extern const OptionControl lstcasementhardware;
extern const OptionControl lstcasementhardwarecolor;

/// As "optFplunglock".
extern const OptionControl lstfplunglock;

/// As "optFhardware": the egress hinge.
extern const OptionControl lstfhardware;

/// A casement of this net width opens far enough to climb through only on the egress hinge.
inline constexpr Decimal kEgressHingeWidth = 29.5;

/// As "optdForientn" and "optdFoperate": a hinged door's hinge side, seen from outside, and its swing.
extern const OptionControl lstdforientn;
extern const OptionControl lstdfoperate;

}  // namespace rvde
