#pragma once

// Items about the insulated glass: its lites, its gas, its spacer and what is put on it.

#include <array>
#include <string>

#include "option_text/description.h"
#include "option_text/lite_phrases.h"

namespace rvde::option_text {

/// The phrases of the fixed lite and of the vent.
using Lites = std::array<LitePhrases, 2>;

Lites litesOf(const Description& text);

enum class Thickness { Shown, LeftOut };

/// For the two texts that are sentences: "3.0 Rain Top Glass (No Neat),  3.0 Clear Bottom Glass".
void glassOfLites(Description& text, const Lites& lites, Thickness thickness);
void temperingOfLites(Description& text, const Lites& lites);

/// For the summary: each lite's glass, with its coating, tempering and thickness indented below.
void liteByLite(Description& text);

/// Whether the lite is built as the triple-glazed sound package has it, which names its own panes.
bool hasSoundPanes(const Row& unit, Lite lite);

/// Gas goes only into coated glass.
bool mayHoldGas(const Description& text);
void gasFill(Description& text);

/// Panes of unequal thickness, against noise.
void glazingUpgrade(Description& text);

void spacer(Description& text);
void frost(Description& text);
void inLiteTempering(Description& text);
void breatherTube(Description& text);

/// The protective film, or its absence.
void preserve(Description& text);
std::string preserveWords(const Row& unit);

void blinds(Description& text);

}  // namespace rvde::option_text
