#pragma once

// The everyday packages. They force no glass: they clear what another package left, and fill coating,
// strength, locks and screen from the order's last choices and the account's defaults.

#include "packages/posted_row.h"

namespace rvde {

void postQm(PostedRow& posted);

/// MR outside the 1000 and 3000 series.
void postMr(PostedRow& posted);

/// MR on the 1000 and 3000 series, and CR.
void postMrOrCr(PostedRow& posted, std::string_view code);

}  // namespace rvde
