#pragma once

#include <string>
#include <string_view>

#include "option_controls/option_control.h"

namespace rvde {

/// As "optFcomment" it edits the comment for the plant, and under any other name that for the customer. It is
/// logged each time it is left, and can be changed on a batched order.
extern const OptionControl txtfcomment;

/// What Ctrl+V makes of a comment with `cursor` characters before the cursor. At the very start it replaces
/// the text.
std::string commentAfterPaste(std::string_view comment, int cursor, std::string_view clipboard);

}  // namespace rvde
