#pragma once

#include "orders/edit_session.h"

namespace rvde {

/// What a plant's save makes of the order's dates. A SUPER user who has given both dates schedules it; an
/// order that stays unscheduled loses its dates, its route and its drop sequence.
void applySchedulingRules(const OpenOrder& order, EditingForm form);

}  // namespace rvde
