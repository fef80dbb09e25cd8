#pragma once

// Items about the sale and not the window: promotion, series, comments, warranty and labels.

#include "option_text/description.h"

namespace rvde::option_text {

/// Only at a plant, and only when its promotion table is there and knows the line's promotion.
void promotion(Description& text);

void cadDrawing(Description& text);
void wendmoorSeries(Description& text);

/// The names that one dealer sells the packages XV1 to XV4 by.
void dealerPackage(Description& text);

void warranty(Description& text);
void comment(Description& text);

/// Only in a quote.
void quoteComment(Description& text);

void labels(Description& text);

}  // namespace rvde::option_text
