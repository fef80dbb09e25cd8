#include <fmt/core.h>

#include "platform/reports/report.h"

namespace rvde::reports {
namespace {

/// Puts a block at the foot of the pages, on a new page begun with `newPage` when it does not fit.
void place(std::vector<Block>& pages, Block block, double room, const Block& newPage) {
  const auto roomLeft = [&] { return room - pages.back().height(); };
  const bool mustBeSplit = block.height() > room - newPage.height();
  if (roomLeft() < (mustBeSplit ? room / 2 : block.height())) pages.push_back(newPage);
  while (block.height() > roomLeft()) {
    pages.back().append(block.cutTop(roomLeft()));
    pages.push_back(newPage);
  }
  pages.back().append(block);
}

/// The pages without their headings, which cannot be made before the pages are counted.
std::vector<Block> fillPages(const Contents& contents, double room) {
  std::vector<Block> pages{contents.opening};
  // Headings over a table without rows, a credit memo's, would head nothing.
  if (!contents.body.empty()) pages.back().append(contents.columnHeadings);
  for (const Block& block : contents.body) place(pages, block, room, contents.columnHeadings);
  for (const Block& block : contents.closing) place(pages, block, room, Block{});
  return pages;
}

}  // namespace

Report paginate(const Contents& contents) {
  const std::vector<Block> bodies = fillPages(contents, kPageHeight - contents.heading("Page").height());
  Report report{contents.title};
  for (const Block& body : bodies) {
    Block page = contents.heading(fmt::format("Page {} of {}", report.pages.size() + 1, bodies.size()));
    page.append(body);
    report.pages.push_back(std::move(page));
  }
  return report;
}

}  // namespace rvde::reports
