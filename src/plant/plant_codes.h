#pragma once

// Which of the two plants owns, makes and invoices an order.

#include <string>

namespace rvde {

class OpenOrder;

/// Fills the blank plant codes of the header, the lines and the accessories with `gplantcode`.
void fillPlantCodes(const OpenOrder& order);

/// The same, and stores the order as it stands, all or nothing. False when the user gave up.
[[nodiscard]] bool postplantassignments(const OpenOrder& order);

/// The owner of a work order, and the items that each plant makes.
std::string buildmfgstatus(const OpenOrder& order);

/// Whether the header and all its lines name one plant that is not this one. Accessories need only agree
/// among themselves.
bool isMadeAtOtherPlant(const OpenOrder& order);

/// The notice of an order that was sent to the other plant or received from it; empty for any other.
std::string checkforplanttransfer(const OpenOrder& order);

}  // namespace rvde
