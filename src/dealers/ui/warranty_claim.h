#pragma once

namespace rvde {

class OpenOrder;
class Row;

/// Shows the warranty claim of a line or an accessory, which can be changed in edit mode.
void comwarranty(const OpenOrder& order, const Row& line);

}  // namespace rvde
