#pragma once

#include <string>
#include <string_view>

namespace rvde {

/// The stem under which a pending invoice's PDF is found: the name trimmed, without any character that a
/// file name or the mail gateway refuses, and with its inner blanks kept. "A&B (West), Inc." gives "AB West
/// Inc" (`comvalidateinvoicename`).
std::string comvalidateinvoicename(std::string_view name);

}  // namespace rvde
