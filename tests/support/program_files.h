#pragma once

#include <filesystem>
#include <string_view>

namespace rvde {

/// Writes a small ELF file in the place of a program file, whose section `section` holds `version` and a
/// zero byte, as the build gives the program its version record.
void writeProgramFile(const std::filesystem::path& file, std::string_view version,
                      std::string_view section = ".fileversion");

}  // namespace rvde
