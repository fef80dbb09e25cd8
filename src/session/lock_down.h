#pragma once

// Once the plant has batched a line for production, the line must not change under it.

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;
class Prompts;

enum class BatchWarning { Shown, Quiet };

void warnOfBatchedLine(Prompts& prompts);

/// Whether some of this line of a plant's order is batched. An add-mull line never is.
bool somearebatched(const OpenOrder& order, const Row& line, BatchWarning warning = BatchWarning::Shown);

/// Whether New, Delete, Duplicate or the calculator must be refused because `line` is batched, which the user
/// is then told. Only a plant's work order outside edit mode and without `fallow` is ever refused. No order
/// is locked down as a whole, so editing, saving, recalculating and pricing need not ask.
bool checklockdownstatus(const OpenOrder& order, const Row& line);

}  // namespace rvde
