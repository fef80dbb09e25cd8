#pragma once

#include "validation/size_proposal.h"

namespace rvde {

/// Explains why a size cannot be built and waits for one that can. Answers the net size accepted, and 0 by 0
/// when the user will have none.
FrameSize minsizealert(const OpenOrder& order, const SizeProposal& proposal);

}  // namespace rvde
