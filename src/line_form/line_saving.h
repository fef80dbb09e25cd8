#pragma once

// Into edit mode and out of it again, from the line form.

#include <string_view>

namespace rvde {

class LineEditor;

/// [F5]: takes the order's lock and enters edit mode, or saves the order and leaves it.
void editOrSave(LineEditor& editor);

/// Whether the form is in edit mode, after [F5] if it was not.
[[nodiscard]] bool ensureEditing(LineEditor& editor);

/// Takes the lock and enters edit mode, without the order checks. False when that is refused; when someone
/// else has saved the order meanwhile, the form is also asked to close.
[[nodiscard]] bool enterEditMode(LineEditor& editor);

/// Saves, and enters edit mode again.
void saveAndGoOnEditing(LineEditor& editor);

/// Loose glass cannot be made without its overall thickness. When the line in hand lacks it, tells the user
/// to choose it before `doing` what was asked, goes to that prompt and answers true.
bool lacksGlassThickness(LineEditor& editor, std::string_view doing);

}  // namespace rvde
