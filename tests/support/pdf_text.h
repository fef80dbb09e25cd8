#pragma once

#include <filesystem>
#include <string>

namespace rvde {

/// What `pdftotext` reads in a PDF, line for line, with one blank between words and a form feed after each
/// page.
std::string pdfText(const std::filesystem::path& pdf);

/// What the optical text reader reads on the pictures of a PDF's pages, in the same form. A PDF made of page
/// images holds no text of its own.
std::string pdfPictureText(const std::filesystem::path& pdf);

}  // namespace rvde
