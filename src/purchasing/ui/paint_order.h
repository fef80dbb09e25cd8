#pragma once

#include <string_view>

namespace rvde {

class Session;

/// One order's file at once; work orders typed one after another; or the sweep of every order from 140000 on
/// that is produced, not shipped or invoiced, and has no file yet.
enum class PaintOrderMode { OneOrder, Cycle, Sweep };

/// Writes the paint order of a plant's work orders, the "Simplified Paint PO", into the paint order folder.
/// The dealer is not written.
void comcomputeprintpaintpo(Session& session, std::string_view workOrder, std::string_view dealer,
                            PaintOrderMode mode = PaintOrderMode::OneOrder);

}  // namespace rvde
