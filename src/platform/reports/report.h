#pragma once

// A report is laid out once, into pages that the printer, the preview and a PDF file all show alike. None of
// this needs a window or a display.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/reports/block.h"

namespace rvde::reports {

struct Report {
  std::string title;

  /// Each fills the room within the margins.
  std::vector<Block> pages;
};

/// What a report says, before it is broken into pages.
struct Contents {
  std::string title;

  /// The top of every page. It is given "Page 2 of 5", which must not change its height.
  std::function<Block(std::string_view pageNumber)> heading;

  /// On the first page only, above the column headings that every page of rows has.
  Block opening;
  Block columnHeadings;

  std::vector<Block> body;

  /// After the table, as its totals. A page that holds nothing else has no column headings over it.
  std::vector<Block> closing;
};

/// A block that does not fit goes whole to the next page. Only one that is taller than a page is split.
Report paginate(const Contents& contents);

/// The most pages that a file takes.
inline constexpr int kMostPagesInFile = 600;

/// With real text, which can be searched. Throws FileError, and then leaves no file behind.
void savePdf(const Report& report, const std::filesystem::path& file);

/// False when that printer cannot be opened, or does not take the pages.
[[nodiscard]] bool print(const Report& report, const std::string& printer);

/// The name of the workstation's default printer; empty where it has none.
std::string defaultPrinter();

/// One page as a PNG file so many pixels wide. Throws FileError.
void savePageImage(const Block& page, int width, const std::filesystem::path& file);

}  // namespace rvde::reports
