#pragma once

// The look that all printed documents share.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reports/block.h"

namespace rvde::pages {

using reports::Align;
using reports::Block;
using reports::kPageWidth;
using reports::kWholeWidth;
using reports::Span;
using reports::Type;

inline constexpr Type kPlain{};
inline constexpr Type kStrong{.bold = true};
inline constexpr Type kQuiet{.size = 8, .colour = reports::kQuietText};
inline constexpr Type kCaption{.size = 7.5, .bold = true, .colour = reports::kQuietText};
inline constexpr Type kFigure{.align = Align::Right};

/// Between the edge of a band or rule and the text within it.
inline constexpr double kInset = 6;

/// The top of a page: who it is from on the left, and what it is on the right.
struct Letterhead {
  std::filesystem::path logo;
  std::string name;
  std::vector<std::string> details;
  std::string title;

  /// In bold below the title, and the quiet words before the page number.
  std::string number;
  std::string date;
};

Block letterhead(const Letterhead& head, std::string_view pageNumber);

struct TableColumn {
  std::string_view heading;
  Span span;
  Align align = Align::Left;
};

/// A grey band with the headings.
Block columnHeadings(std::span<const TableColumn> columns);

/// Those of the texts that are not blank, with `separator` between them.
std::string joinFilled(std::vector<std::string> texts, std::string_view separator);

}  // namespace rvde::pages
