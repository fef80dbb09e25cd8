#pragma once

#include <string>

namespace rvde {

class OpenOrder;
class Row;

/// Whose packages the order may take: the logged-in account at a dealer, and elsewhere the order's dealer.
std::string entitledDealer(const OpenOrder& order);

/// Gives a window line that has no package the one last chosen, or else its dealer's default.
void determinepackageentitlement(const OpenOrder& order, Row& line);

}  // namespace rvde
