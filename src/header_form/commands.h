#pragma once

// What the buttons along the bottom of the header form do.

#include <string>

namespace rvde::header_form {

class HeaderScreen;

/// [F5]: runs the order checks, and then saves the order or begins its edit. False when that was refused,
/// stopped or failed; the form has closed if someone else had saved the order.
[[nodiscard]] bool editOrSave(HeaderScreen& screen);

/// True when the order is in view mode afterwards; and in edit mode.
[[nodiscard]] bool saveIfEditing(HeaderScreen& screen);
[[nodiscard]] bool editIfViewing(HeaderScreen& screen);

/// The terms that the user changed outside edit mode are stored as an edit stores them, or put back to
/// `before` when the edit is refused.
void storeTerms(HeaderScreen& screen, const std::string& before);

void showLines(HeaderScreen& screen);
void openCalculator(HeaderScreen& screen);
void printFromHeader(HeaderScreen& screen);
void deleteOrder(HeaderScreen& screen);
void exitOrder(HeaderScreen& screen);

/// [F7]: converts a quote, or posts, sends, transfers or releases a work order, as its state decides.
void moveOrderOn(HeaderScreen& screen);

}  // namespace rvde::header_form
