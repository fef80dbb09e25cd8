#pragma once

namespace rvde {

class OpenOrder;

/// Runs the form that orders the paint for a plant's work order.
void comcomputeprintpaintpo(const OpenOrder& order);

}  // namespace rvde
