#pragma once

// How a bay or bow stands out from the wall. Each entry reprices the line, also on a batched order.

#include "option_controls/option_control.h"

namespace rvde {

/// The depth of the jamb and the projection, in decimal inches. Neither accepts 0.
extern const OptionControl txtfbayjamb;
extern const OptionControl txtfproject;

/// The angle of the flankers. It is stored when picked, or when the list is left.
extern const OptionControl lstfbaydegree;

}  // namespace rvde
