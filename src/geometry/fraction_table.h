#pragma once

// The fraction table of a database, put into force for every size of the program (inch_fractions.h).

#include "geometry/inch_fractions.h"

namespace rvde {

class Session;
class Table;

/// The rows of a fraction table that are not deleted.
InchFractions fractionsOf(const Table& kxfra);

/// Puts the fraction table of the database in use into force. Without one, no fraction is known: every
/// fraction typed is invalid, every size is shown in decimals, and divisions give whole inches.
void useInchFractionsOf(const Session& session);

}  // namespace rvde
