#pragma once

// The fields across the top of the line form, taken together.

namespace rvde {

class LineEditor;
class LineWorkspace;
class OptionPage;
class Prompt;

/// The "X" between width and height, and the button for stock sizes, which stand among them.
inline constexpr const char* kSizeSwitchName = "lblSizeRestrictions";
inline constexpr const char* kStockSizesName = "cmdStockDoorSizes";

void addEntryFields(OptionPage& entries);

/// Shows the line in hand in them, and hides or locks those that its model has no use for.
void showEntryFields(LineEditor& editor);

/// The form opens with a window line's quantity, sizes, location and measure type open to edit mode, whatever
/// its model, a screen box's quantity apart, which stays at 1. The next showing of a line closes what its
/// model has no use for.
void openEntryFields(LineEditor& editor);

void setwidthheightreadonly(LineEditor& editor, bool readOnly);

/// Lets the user pick a stock size into the size boxes. The line takes it when the focus leaves them.
void pickStockSize(LineEditor& editor);

// The fields are the line's own, so entering one turns to the line's page. Where a long recalculation may
// have gone before, keys that were typed ahead are dropped too.

void turnToLinePage(Prompt& field);
void enterAfresh(Prompt& field);

}  // namespace rvde
