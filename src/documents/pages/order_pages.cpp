/*
 * Puts together the pages of an order document from a finished run. The letterhead, the addresses
 * with the references below them, the item table and the closing blocks are each built on their
 * own, then handed to the paginator in one set of contents. Blank values are dropped before
 * anything is placed, so the layout closes up around them. Addresses and references share the same
 * three columns across the page.
 */
#include "documents/pages/order_pages.h"

#include <algorithm>

#include "documents/document_run.h"
#include "documents/pages/order_closing.h"
#include "documents/pages/order_items.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/kxdlr.h"
#include "schema/order_fields.h"
#include "session/installation.h"
#include "session/open_order.h"

namespace rvde {
namespace {

using namespace pages;

constexpr double kThird = kPageWidth / 3;

// Places count on from line to line: place 4 is in the second column again. Each column keeps an
// inset of 6 on both sides.
Span third(size_t place) {
  return {kInset + kThird * static_cast<double>(place % 3), kThird - 2 * kInset};
}

std::string titleOf(const DocumentRun& run) {
  // The packing slip is tested first, so it keeps its title even when the run is an
  // acknowledgement.
  if (run.answers.lprintpackingslip) return "Packing Slip";
  return run.gacknowledgement ? "Order Acknowledgement" : properCase(run.order.gdoctype());
}

std::string dateText(Date date) {
  // Empty text lets the callers drop a missing date together with its separator or caption.
  return date.isBlank() ? "" : date.text();
}

Letterhead letterheadOf(const DocumentRun& run) {
  Letterhead head{.name = textBefore(run.ldealerinfo, kInfoSeparator),
                  .title = titleOf(run),
                  .number = "No. " + run.order.number(),
                  .date = dateText(run.order.header()[forddate])};
  // The name is the part before the first separator. In the rest, separators and line breaks both
  // divide one detail from the next, so they are made alike before the split.
  for (const std::string& part :
       split(replaceAll(textAfter(run.ldealerinfo, kInfoSeparator), kInfoSeparator, "\r"), '\r')) {
    // A caption without its number, as "Fax:" for a dealer who has none, is left out.
    if (!isBlank(part) && !trim(part).ends_with(':')) head.details.push_back(part);
  }
  const ImageChoice& logo = run.order.session().installation().gorderlogo;
  // Without a usable logo the path stays empty, and the letterhead gives its room to the sender.
  if (logo.mode == 1 && !logo.name.empty() && fileExists(logo.name)) head.logo = logo.name;
  return head;
}

std::string cityLine(const std::string& city, const std::string& state, const std::string& zip) {
  // City "Salem" and state "OR" with a blank zip give "Salem, OR"; no separator is left hanging.
  return joinFilled({joinFilled({city, state}, ", "), zip}, "  ");
}

void writeAddress(Block& block, Span span, std::string_view caption, const std::string& name,
                  const std::vector<std::string>& lines) {
  const std::string address = joinFilled(lines, "\r");
  if (isBlank(name) && address.empty()) return;
  const double below = block.write(span, 0, caption, kCaption) + 2;
  // The inner call writes the name and returns its bottom, which is where the address starts.
  block.write(span, block.write(span, below, name, {.size = 10, .bold = true}), address);
}

/// Ship To comes from the header, since the company in a row may be either the dealer's or the customer's.
Block addresses(const DocumentRun& run) {
  const Row& dealer = run.tdlr;
  const Row& header = run.order.header();
  Block block;
  writeAddress(block, third(0), "Sold To", dealer[kxdlr::fcompany],
               {dealer[kxdlr::faddr1], dealer[kxdlr::faddr2],
                cityLine(dealer[kxdlr::fcity], dealer[kxdlr::fstate], dealer[kxdlr::fzip])});
  writeAddress(block, third(1), "Ship To", header[fcompany],
               {header[fsaddr1], header[fsaddr2], cityLine(header[fscity], header[fsstate], header[fszip])});
  writeAddress(block, third(2), "Job", header[fjobname],
               {header[fjobaddr1], cityLine(header[fjobcity], header[fjobstate], header[fjobzip])});
  block.addSpace(9);
  return block;
}

Block references(const Row& header) {
  std::vector<std::pair<std::string_view, std::string>> facts{
      {"PO", header[fpono]},           {"Dealer Order", header[fdlorderno]},
      {"Salesman", header[fsalesman]}, {"Terms", header[fterms]},
      {"Shipper", header[fshipper]},   {"Est. Ship Date", dateText(header[feshpdate])}};
  // Blank facts go before places are given out, so the remaining ones move up without holes.
  std::erase_if(facts, [](const auto& fact) { return isBlank(fact.second); });

  Block block;
  if (facts.empty()) return block;
  block.rule(kWholeWidth, 0);
  block.addSpace(4);
  constexpr double kCaptionWidth = 60;
  double top = 0;
  for (size_t place = 0; place < facts.size(); ++place) {
    // A new line starts below the tallest entry so far. With four facts, places 0 to 2 share one
    // top, and place 3 begins the next line in the first column.
    if (place % 3 == 0) top = block.height() + 3;
    const Span span = third(place);
    block.writeLine({span.left, kCaptionWidth}, top + 1.5, facts[place].first, kCaption);
    block.write({span.left + kCaptionWidth, span.width - kCaptionWidth}, top, facts[place].second);
  }
  block.addSpace(10);
  return block;
}

}  // namespace

reports::Report rvlongorder(const DocumentRun& run) {
  // The heading function below refers to `head`, so it may be called only while this function
  // runs.
  const Letterhead head = letterheadOf(run);
  const ItemTable items(run);
  reports::Contents contents{
      .title = head.title + " " + run.order.number(),
      .heading = [&head](std::string_view pageNumber) { return letterhead(head, pageNumber); },
      .opening = addresses(run),
      .body = items.rows(),
      .closing = closingOf(run)};
  contents.opening.append(references(run.order.header()));
  // A document of labour alone has no table to head.
  if (!contents.body.empty()) contents.columnHeadings = items.headings();
  return reports::paginate(contents);
}

}  // namespace rvde
