#pragma once

// The packages whose glass is fixed: the triple-glazed P1N with its tempered and dual-glazed forms, the
// Valtis package R4, NP's 270 glass and SS1's sound glass. Each writes a line and then each of its sub-units.

#include <string_view>

#include "packages/posted_row.h"

namespace rvde {

/// P1N's triple glazing: its coating, three panes, thickness, strength and clear glass in place of Valtis.
void takeTripleGlazing(PostedRow& posted);

/// The dual glazing of the P1N family: 366 and Valtis glass. On the line, a thin frame keeps a tempered lite
/// 1 with its own glass and a 270 coating where `keepsTemperedLite`.
void takeDualGlazing(PostedRow& posted, std::string_view strength, bool keepsTemperedLite,
                     Preservative preservative);

/// A tempered lite of the line whose insulated glass is set and at most 13/16 thick.
bool hasThinTemperedLite(const Row& line);

void postP1n(PostedRow& posted);

/// P1N with a tempered lite too thin for a triple unit.
void postP1nTempered(PostedRow& posted);

/// P1N where the size of the unit asks for dual glazing, and i81E, which differs in its strength.
void postP1nAlternate(PostedRow& posted, std::string_view action);

void postR4(PostedRow& posted);
void postNp(PostedRow& posted);
void postSs1(PostedRow& posted);

}  // namespace rvde
