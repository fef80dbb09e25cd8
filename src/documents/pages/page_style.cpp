/*
 * Draws the letterhead and the heading band that printed documents share, and joins texts without
 * their blanks. The letterhead fills two columns side by side, sender and title, and then closes
 * both with one rule.
 */
#include "documents/pages/page_style.h"

#include <algorithm>

#include "platform/base/text.h"

namespace rvde::pages {
namespace {

constexpr Span kTitleSpan{kPageWidth - 184, 184};
constexpr Span kLogo{0, 96};
constexpr double kLogoHeight = 44;

/// As many to a line as fit, so that none is broken in the middle.
std::vector<std::string> packed(const std::vector<std::string>& details, double width) {
  std::vector<std::string> lines;
  for (const std::string& detail : details) {
    const std::string longer = lines.empty() ? "" : lines.back() + "   |   " + detail;
    // A detail that is too wide even by itself still gets a line. If the first two of three
    // details fit together but the third does not, the result is two lines.
    if (lines.empty() || reports::widthOf(longer, kQuiet) > width) {
      lines.push_back(detail);
    } else {
      lines.back() = longer;
    }
  }
  return lines;
}

}  // namespace

Block letterhead(const Letterhead& head, std::string_view pageNumber) {
  Block block;
  // A logo moves the sender to 96 + 12 = 108; without one the sender starts at the left edge.
  const double indent = head.logo.empty() ? 0 : kLogo.width + 12;
  if (indent > 0) block.picture(kLogo, 0, kLogoHeight, head.logo);

  const Span sender{indent, kTitleSpan.left - indent - 12};
  double top = block.writeLine(sender, 2, head.name, {.size = 13, .bold = true}) + 3;
  for (const std::string& line : packed(head.details, sender.width))
    top = block.write(sender, top, line, kQuiet) + 1;

  top = block.writeLine(kTitleSpan, 0, head.title, {.size = 15, .bold = true, .align = Align::Right});
  top = block.writeLine(kTitleSpan, top, head.number, {.size = 10, .bold = true, .align = Align::Right});
  // With a blank date the page number stands alone, without the bar.
  block.writeLine(kTitleSpan, top + 1, joinFilled({head.date, std::string(pageNumber)}, "   |   "),
                  kQuiet.aligned(Align::Right));

  // The height now covers both columns, so the rule clears the longer one. Drawn earlier, it could
  // cross the text.
  block.fill(kWholeWidth, block.height() + 7, 1.25, kBlack);
  block.addSpace(11);
  return block;
}

Block columnHeadings(std::span<const TableColumn> columns) {
  Block block;
  block.fill(kWholeWidth, 0, 18, reports::kBandGrey);
  for (const TableColumn& column : columns) {
    block.writeLine(column.span, 4, column.heading, {.size = 8, .bold = true, .align = column.align});
  }
  return block;
}

std::string joinFilled(std::vector<std::string> texts, std::string_view separator) {
  // `texts` is the function's own copy, so the caller's strings stay untrimmed. Texts "", " A "
  // and "B" with ", " give "A, B".
  std::erase_if(texts, [](const std::string& text) { return isBlank(text); });
  for (std::string& text : texts) text = trim(text);
  return join(texts, separator);
}

}  // namespace rvde::pages
