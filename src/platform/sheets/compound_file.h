#pragma once

// The container that an Excel 5 workbook lives in: a compound file of 512-byte sectors, with one stream.

#include <string>
#include <string_view>

namespace rvde {

/// A compound file holding one stream under the root. A stream shorter than 4,096 bytes is padded with zeros
/// to that size, so that it lies in ordinary sectors and needs no mini stream. Throws std::length_error past
/// what 109 sectors of allocation table can map (about 7 MB).
std::string compoundFile(std::string_view streamName, std::string_view stream);

}  // namespace rvde
