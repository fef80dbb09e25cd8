#pragma once

// The colours of the frame, and what is fitted to its face.

#include <string>

#include "option_text/description.h"

namespace rvde::option_text {

/// Black or bronze on one side or both.
bool hasDarkFrame(const Row& unit);
void darkFrame(Description& text);

/// The two paint codes, as stored.
std::string outsidePaintOf(const Row& unit);
std::string insidePaintOf(const Row& unit);

bool isPainted(const Row& unit);

void paint(Description& text);
void frameAccessory(Description& text);

/// Whether the line names a colour of vinyl-clad brickmold.
bool hasVinylBrickmold(const Row& line);
void vinylBrickmold(Description& text);

}  // namespace rvde::option_text
