#pragma once

// What kind of window a model number makes, in the words of the paint costs table, whose bands are filed
// under them. The paint order counts its screens by the same kinds.

#include <string>
#include <string_view>

namespace rvde {

/// "picture" for the fixed series (x010 to x050, x310 to x340, x410, x810), "xoxslider" for x132 and x732;
/// else by the model's second character: 1 and 2 "singlehungslider", 4 and 5 "casementawning", 8
/// "patiodoor", 6 and 7 "doublehungdoubleslide"; a model that begins with GARDEN "gardenwindowwithglass".
/// Empty for any other.
std::string windowTypeOf(std::string_view model);

}  // namespace rvde
