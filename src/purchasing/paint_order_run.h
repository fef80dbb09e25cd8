#pragma once

// The paint order of one work order, and the sweep that writes it for every order the paint line still waits
// for.

#include <string_view>

namespace rvde {

class Session;

/// Writes the order's file and, unless quietly, says where. False when the order has no header, no lines or
/// nothing painted, or the file could not be written; that is logged and not shown.
bool writePaintOrderOf(Session& session, std::string_view workOrder, bool quietly);

/// Every order from 140000 on that is produced, neither shipped nor invoiced, and not yet marked "PP" gets
/// its file, quietly, and the mark, which is stored at once.
void sweepPaintOrders(Session& session);

}  // namespace rvde
