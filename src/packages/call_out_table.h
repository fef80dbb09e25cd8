#pragma once

namespace rvde {

class OpenOrder;

/// Builds the table of the order's call-out sizes.
void ashmedow_callout(const OpenOrder& order);

}  // namespace rvde
