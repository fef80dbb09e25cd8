#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rvde {

inline constexpr std::string_view gprogramversion = "1.5.200";
inline constexpr std::string_view gversionstring = "Order Entry Version 1.5.200";
static_assert(gversionstring.ends_with(gprogramversion));

/// The version that the program file in `programFolder` carries in its version record, trimmed: the one
/// the schema upgrade brings a database to, whichever program runs. Empty when the file or its record cannot
/// be read.
std::string programversion(const std::filesystem::path& programFolder);

/// The first version that prices with the current books, and the last that priced with the ones before.
inline constexpr std::string_view gpricetablestartversion = "1.5.150";
inline constexpr std::string_view gpricetablepriorversion = "1.5.149";

/// Whether two versions "a.b.c" stand in `relation`: "<", "<=", ">" or ">=". A missing part counts 0. The
/// earliest orders carry a version that begins "ORDER ENTRY", which as `first` stands for 1.0.0.
bool compareprogramversions(std::string_view first, std::string_view relation, std::string_view second);

}  // namespace rvde
