#pragma once

// A plant acknowledges each work order once. Until then the order has a row in `pendconf`.

namespace rvde {

class OpenOrder;

enum class PendingAction { Post, Delete };

/// Makes or refreshes the order's row, or removes it.
void postpendingconfirmation(const OpenOrder& order, PendingAction action = PendingAction::Post);

/// Posts the row of a plant's work order that is neither printed, faxed nor texted, nor under EDT review.
void postAcknowledgementIfDue(const OpenOrder& order);

}  // namespace rvde
