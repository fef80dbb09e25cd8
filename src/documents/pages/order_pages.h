#pragma once

#include "platform/reports/report.h"

namespace rvde {

struct DocumentRun;

/// The pages of a quote, work order, acknowledgement or packing slip, from a run whose rows are written. They
/// never show a list price, a discount or a line's markup. The window images must outlive them.
reports::Report rvlongorder(const DocumentRun& run);

}  // namespace rvde
