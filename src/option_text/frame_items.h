#pragma once

// Items about the frame: its depth, its fin, its shape and what stiffens or carries it.

#include "option_text/description.h"

namespace rvde::option_text {

/// A four-panel door too wide to ship glazed.
void onSiteGlazing(Description& text);

/// Whether the line is a window that keeps its fin, so that a boxed order gives it wood corners. The caller
/// tests the kind of fin and of model.
bool isBoxable(const Row& line);
void woodCorners(Description& text);

void frameDepth(Description& text);
void egressOpening(Description& text);
void fin(Description& text);
void removedFin(Description& text);

/// Jamb depth, projection and flanker angle.
void bayMeasures(Description& text);
void glassShelf(Description& text);

/// The base and the short leg of a special shape.
void shapeLegs(Description& text);

void brickMold(Description& text);
void woodBuck(Description& text);
void bentFlatTrim(Description& text);

/// Foam and stiffener, or the U-brace that stands for both.
void reinforcement(Description& text);

/// The sill support under a wide unit that is triple glazed or dark.
void lSupport(Description& text);

}  // namespace rvde::option_text
