#pragma once

// The glass packages as the screen lists them: a heading, with what the package holds indented below.
// P1N and XV4 are the Valtis package, SS1 is the solar one, and R4 or BEST the best dual glazing.

#include <string>

#include "option_text/description.h"

namespace rvde::option_text {

/// The sound package or the triple glazing of a row that has no glass package.
void summaryGlazing(Description& text);

void summaryPackages(Description& text);
void sentencePackages(Description& text);

// Pieces that the document uses too.

/// "Argon Gas Filled", "Krypton Gas Filled" or nothing.
std::string gasFilledWords(const Row& unit);

/// The two panes of the sound package.
std::string soundPanes(const Row& unit);

/// " Bottom IGU" when only that lite has the Valtis package's glass; nothing when all have.
std::string litesInPackage(const Row& unit);

}  // namespace rvde::option_text
