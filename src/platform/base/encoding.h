#pragma once

// Between the program's Windows-1252 text and the Unicode of the screen and the file system.

#include <string>
#include <string_view>

namespace rvde {

std::string toUtf8(std::string_view text);
std::u16string toUtf16(std::string_view text);

/// A character that Windows-1252 lacks, or a broken sequence, becomes a question mark.
std::string fromUtf8(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);

}  // namespace rvde
