#pragma once

// A plant acknowledges each work order once. Until then the order has a row in `pendconf`.

#include <string>

namespace rvde {

class OpenOrder;

enum class PendingAction { Post, Delete };

/// Makes the order's row from its dealer's template and its own contacts ("NEW"), or refreshes it ("DUPE"),
/// or removes it (a deletion or a service order). Only plant work orders, and none while the quotes are
/// open. A dealer without a template gets an empty one.
std::string postpendingconfirmation(const OpenOrder& order, PendingAction action = PendingAction::Post);

/// Posts the row of a plant's work order that is neither printed, faxed nor texted, nor under EDT review.
void postAcknowledgementIfDue(const OpenOrder& order);

}  // namespace rvde
