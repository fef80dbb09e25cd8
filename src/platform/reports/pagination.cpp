#include <fmt/core.h>

#include "platform/reports/report.h"

namespace rvde::reports {
namespace {

/// The pages without their headings, which cannot be made before the pages are counted.
std::vector<Block> fillPages(const Contents& contents, double room) {
  std::vector<Block> pages{contents.opening};
  pages.back().append(contents.columnHeadings);
  const auto roomLeft = [&] { return room - pages.back().height(); };
  const double roomOnNewPage = room - contents.columnHeadings.height();

  for (Block block : contents.body) {
    const bool mustBeSplit = block.height() > roomOnNewPage;
    if (roomLeft() < (mustBeSplit ? room / 2 : block.height())) pages.push_back(contents.columnHeadings);
    while (block.height() > roomLeft()) {
      pages.back().append(block.cutTop(roomLeft()));
      pages.push_back(contents.columnHeadings);
    }
    pages.back().append(block);
  }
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
