#include "orders/line_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "geometry/size_notation.h"
#include "plant/batched_order.h"
#include "platform/base/number_text.h"
#include "platform/base/text.h"
#include "pricing/net_price.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"

namespace rvde {
namespace {

constexpr int kListedModelLength = 10;
constexpr int kListedDescriptionLength = 35;

std::string widthByHeight(Decimal width, Decimal height) {
  return comtofraction(width) + " x " + comtofraction(height);
}

// Settles: the line list's own rule for its size column governs it: trim is listed by its length as entered,
// also where a size change refreshes the row.
std::string describeWindow(const Row& line) {
  const std::string model = line[fmodelno];
  if (upper(trim(model)) == "ADDMULL") return trim(line[fcomment]);
  if (occursInAnyCase(model, "JAMBEXT"))
    return fmt::format("Jamb Extender - {}'", trimmedStr(line[fhorsize], 3));
  if (occursInAnyCase(model, "FLATTRIM")) {
    return fmt::format("1.75\" Wide Flat Trim - {}'", trimmedStr(line[fhorsize], 3));
  }
  if (occursInAnyCase(model, "BX/HOLD")) return "Box & Hold Screens";
  if (occursInAnyCase(model, "BX/SHIP")) return "Box & Ship Screens";
  return widthByHeight(line[fhormfsize], line[fvermfsize]);
}

std::string describeAccessory(const Row& accessory) {
  const std::string part = trim(accessory[fpartno]);
  if (occursInAnyCase(part, "LABOR INSTALL SURCHARGE MATERIAL DEFSCN")) {
    return accessory[ftaxable] == -1 ? "Taxable" : "Non-Taxable";
  }
  if (part == "SCRN") return widthByHeight(accessory[fhorscrn], accessory[fverscrn]);
  return left(accessory[fdescript], kListedDescriptionLength);
}

std::string colourOf(const Row& line) {
  if (!isAccessoryLine(line)) return line[fcolor];
  return beginsWith(trim(line[fpartno]), "SCRN") ? line[fscreenclr] : "";
}

}  // namespace

std::vector<Row> linesByItemNumber(const OpenOrder& order) {
  std::vector<Row> lines = order.lines().toVector();
  for (const Row& accessory : order.accessories()) lines.push_back(accessory);
  std::ranges::stable_sort(lines, {}, [](const Row& line) { return line[fitemno]; });
  return lines;
}

int nextItemNumber(const OpenOrder& order) {
  // Mends: the count of lines plus one repeats the number of the last line wherever the numbers hold a gap,
  // as after lines went to the other plant or a deletion on a batched order, and two lines would share it.
  const std::vector<Row> lines = linesByItemNumber(order);
  return lines.empty() ? 1 : lines.back()[fitemno] + 1;
}

// Mends: the test asks of the whole order, not of the line in hand. An added mull left in hand after a
// deletion would otherwise answer that nothing is batched, the lines of a batched plant order after the
// deleted one would be numbered again, and the units that the plant has batched, which carry their line's
// item number, would name other lines than the order does.
bool mayRenumber(const OpenOrder& order) {
  return !order.session().database().gplantdatabase ||
         !somearebatched(order, kByCounters, BatchWarning::Quiet);
}

void refreshitemnumbers(const OpenOrder& order, std::vector<Row>& lines) {
  int number = 0;
  for (Row& line : lines) {
    const int before = line[fitemno];
    if (before == ++number) continue;
    line.set(fitemno, number);
    if (!isAccessoryLine(line) && !contains(line[fmodelno], "ADDMULL")) updateaddmull(order, line, before);
  }
}

void updateaddmull(const OpenOrder& order, const Row& line, int before) {
  const std::string serial = trim(line[fserialno]);
  for (Row& mull : order.lines()) {
    if (mull[fmodelno] != "ADDMULL") continue;
    if (mull[fhorsash2] == before && trim(mull[fglselecb1]) == serial) {
      mull.set(fhorsash2, line[fitemno]);
    } else if (mull[fversash2] == before && trim(mull[fglselecb2]) == serial) {
      mull.set(fversash2, line[fitemno]);
    }
  }
}

int totalwindows(const std::vector<Row>& lines) {
  int total = 0;
  for (const Row& line : lines) {
    if (!isAccessoryLine(line)) total += line[fqty];
  }
  return total;
}

std::string modelOrPart(const Row& line) {
  return trim(isAccessoryLine(line) ? line[fpartno] : line[fmodelno]);
}

ListedLine assigndetaildata(const Row& line) {
  return {.item = line[fitemno],
          .model = left(modelOrPart(line), kListedModelLength),
          .colour = colourOf(line),
          .sizeOrDescription = isAccessoryLine(line) ? describeAccessory(line) : describeWindow(line),
          .quantity = line[fqty],
          .plant = line[fmfgplant]};
}

bool isSizeless(const Row& line) {
  return line[fmodelno] == "ADDMULL" || occursInAnyCase(line[fmodelno], "JAMBEXT FLATTRIM BX/HOLD BX/SHIP");
}

}  // namespace rvde
