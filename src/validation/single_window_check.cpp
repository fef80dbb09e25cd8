#include "platform/base/text.h"
#include "pricing/line_price.h"
#include "schema/order_fields.h"
#include "session/open_order.h"
#include "validation/size_check.h"
#include "validation/size_write_back.h"

namespace rvde {
namespace {

SizeProposal proposalFor(const OpenOrder& order, const Row& line) {
  UnitProposal window = measureUnit(order, line);
  proposeSize(window, line[forientn] == "S" ? LongLegOfSquare::Width : LongLegOfSquare::Height);
  return {.current = window.current,
          .proposed = window.proposed,
          .changes = window.changes,
          .isRoughOpening = isRoughOpening(order.session(), line),
          .units = {window}};
}

bool takesVent(const Row& line, const std::optional<VentOpening>& vent) {
  if (!netSizeOf(line).isGiven() || !vent || vent->sash.width == 0 || vent->sash.height == 0) return false;
  return line[fopening] != vent->opening || line[fspcsize] != vent->specialSize;
}

/// Answers whether the window was too large, as it was entered (`asEntered` holds the limits looked up then).
bool enforceMaximums(const OpenOrder& order, Row& line, const FrameSize& entered,
                     const MaximumSizes& asEntered, const SizeCheckScreen& screen) {
  MaximumSizes maximums = asEntered;
  if (!maximums.areExceededBy(entered)) {
    // Mends: a size typed in the alert is taken however large, and a window raised there past its largest
    // size would be kept at a size the plant cannot build; the size it ends with is held to them too.
    maximums = completemaximumcheck(order, line);
    if (!maximums.areExceededBy(netSizeOf(line))) return false;
  }

  writeZeroSize(order, line);
  screen.showZeroSize();
  comcalcprice(order, line);
  screen.showPrice();
  tellOfMaximum(order,
                "The current window size is not within the current window maximum width/height "
                "manufacturing requirements of:" +
                    limitsParagraph(maximums));
  return true;
}

}  // namespace

SizeCheckReport checkSingleWindow(const OpenOrder& order, Row& line, const SizeCheckScreen& screen) {
  if (!netSizeOf(line).isGiven() || line[fnumunits] > 0 || beginsWith(line[fmodelno], "IGU")) return {};

  const FrameSize entered = netSizeOf(line);
  const MaximumSizes maximumsAsEntered = completemaximumcheck(order, line);
  const SizeProposal proposal = proposalFor(order, line);
  const UnitProposal& window = proposal.units.front();
  const FrameSize accepted = proposal.changes.any() ? screen.alert(proposal) : proposal.proposed;

  SizeCheckReport report{.checked = true, .lineResized = writeLineSize(order, line, accepted)};
  if (report.lineResized) screen.showLineSize();
  if (takesVent(line, window.vent)) {
    writeVent(order.session(), line, *window.vent);
    report.changedVents.push_back(window.number);
  }
  line.set(fstandard, window.standard);

  report.overMaximum = enforceMaximums(order, line, entered, maximumsAsEntered, screen);
  report.lineResized |= report.overMaximum;
  return report;
}

}  // namespace rvde
