#pragma once

#include <filesystem>
#include <string>

namespace rvde {

/// What `pdftotext` reads in a PDF, line for line, with one blank between words and a form feed after each
/// page.
std::string pdfText(const std::filesystem::path& pdf);

}  // namespace rvde
