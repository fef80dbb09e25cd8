#pragma once

// The two windows that explain the figures of a window line.

#include "platform/tables/row.h"
#include "price_books/breakdown_texts.h"

namespace rvde {

class OpenOrder;

/// How the line came by its list price. A line that is no longer in the order shows nothing.
void compricetape(const OpenOrder& order, const Row& line);

/// The line's material cost part by part, as the last cost run left it, against its sales price. Its boxes
/// cost the line again without waste, stock glass or bought-out parts; it prints and exports the list.
void comshowcosts(const OpenOrder& order, const Row& line, CostSource source);

}  // namespace rvde
