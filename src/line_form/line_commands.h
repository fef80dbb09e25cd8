#pragma once

// The commands of the line form. Each checks its own rights, since a key can reach it past its button.
// [F5] is in line_saving.h.

#include <string_view>

namespace rvde {

class LineEditor;

/// [F7]: leaves the line in hand and awaits the model of a new one. At a plant it also enters edit mode.
void startNewLine(LineEditor& editor);

/// Esc in place of that model: back to the line before, or out of the form when the order has none.
void abandonNewLine(LineEditor& editor);

/// [F9] and [F11].
void duplicateLineInHand(LineEditor& editor);
void deleteLineInHand(LineEditor& editor);

/// [F12]. It stores nothing, and does nothing while a new line is unpriced.
void exitLineForm(LineEditor& editor);

/// [F6], and whether its button is there at all.
void openCalculator(LineEditor& editor);
bool offersCalculator(const LineEditor& editor);

/// [F8].
void printFromLineForm(LineEditor& editor);

/// Moves the line in hand to the other window series; or lets the user pick lines to move.
void convertLineInHand(LineEditor& editor);
void convertChosenLines(LineEditor& editor);

/// On a plant's batched order, tells the user that no line can be converted and answers true.
bool refusesConversion(const LineEditor& editor);

/// Give every line the package, and the frame colour, of the one in hand.
void applyPackageToAll(LineEditor& editor);
void applyColourToAll(LineEditor& editor);

/// Opens the tracking of a plant work order's deferred screens.
void trackScreens(LineEditor& editor);

// Shared with model entry.

/// When the line in hand is an accessory that has shipped, says so and answers true.
bool refusesShippedAccessory(const LineEditor& editor);

/// Logs "<verb> KXWOT Record: { Q Item 3 - 17 - 3121}" for the line in hand.
void logCreation(const LineEditor& editor, std::string_view verb);

}  // namespace rvde
