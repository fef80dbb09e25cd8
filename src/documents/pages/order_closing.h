#pragma once

#include <vector>

#include "documents/document_run.h"
#include "documents/pages/page_style.h"

namespace rvde::pages {

/// What follows an order's items: notes and averages beside the totals, then the advisories, and on a packing
/// slip the lines to sign.
std::vector<Block> closingOf(const DocumentRun& run);

}  // namespace rvde::pages
