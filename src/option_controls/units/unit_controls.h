#pragma once

// The prompts that make up a mulled or T-bar line, a bay or a bow out of its units.

#include "option_controls/option_control.h"

namespace rvde {

// On the page of a mulled line.

/// As "optFmodelno" and the unit's number: the models of the line's mull series.
extern const OptionControl lstmodelno;

/// As "optMullsize" and the unit's number: the unit's own size along the mull, or empty for an even share.
extern const OptionControl txtmullsize;

/// Side by side, or over and under. It rewords the caption "lblCustomSizes".
extern const OptionControl lstforient;

/// Lets the two units change places. It gives itself its caption and tooltip.
extern const OptionControl flipbutton;

// On the page of a bay or bow.

/// Takes projection, jamb and angle from a standard bay. It gives itself its caption.
extern const OptionControl cmdstandardconfig;

/// The oak mullion and the glass shelf.
extern const OptionControl lstfocm;
extern const OptionControl lstfshelf;

/// A sub-unit's model number, which no page places yet. F2 searches the parts for one.
extern const OptionControl txtsubmodelno;

/// On a unit's page: its net frame height.
extern const OptionControl txtfvermfsize;

// On the page of an ADDMULL line.

extern const OptionControl lstaddmullorient;

/// The red notice. A click shows the gap examples, and a right click at a plant cuts the joined lines.
extern const OptionControl txtgapalert;

}  // namespace rvde
