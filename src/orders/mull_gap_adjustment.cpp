#include "orders/mull_gap_adjustment.h"

#include "geometry/size_chain.h"
#include "geometry/split_axis.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "session/open_order.h"
#include "session/order_state.h"

namespace rvde {
namespace {

constexpr Decimal kGap = 0.1875;
constexpr std::string_view kAdjusted = "MM";
constexpr const char* kTitle = "Mull Gap Adjustment";
constexpr const char* kBarTitle = "Mull Bar Gap Adjustment";

/// Settles: the first character is read in either case, as the mull bar's own rules read it: the gap
/// adjustment's command reads it as it stands, and of the two the mull bar's, which names the case, is the
/// one that says which bar a model has.
bool takesNewBar(std::string_view model) {
  return beginsWithOneOf(upper(trim(model)), {"3", "N"});
}

std::optional<Message> refusalOf(const OpenOrder& order, const Row& addMull) {
  if (!order.state().geditmode) {
    return Message{kTitle,
                   "You must be in \"Edit Mode\" before applying the 3000 Series Mull Bar gap adjustment.\r\r"
                   "Please click the \"Edit\" button and try again."};
  }
  if (!takesNewBar(addMull[fgldesc1]) || !takesNewBar(addMull[fgldesc2])) {
    return Message{kBarTitle,
                   "The Modified Mull adjustment only applies to the new 3000 series mull bar that became "
                   "effective September 2019. Manual adjustment will be required."};
  }
  if (addMull[fglspacer] == kAdjusted) {
    return Message{
        kBarTitle,
        "The Modified Mull Gap Adjustment Flag has been set to indicate this ADDMULL has already been "
        "adjusted to compensate for the 3000 Mull Bar series change. Manual adjustment will be "
        "required."};
  }
  return std::nullopt;
}

/// The joined line of this order with that serial number.
// Mends: a copied ADDMULL line may still name the lines of the order it came from, whose sizes the adjustment
// would cut; only a line of this order is taken.
std::optional<Row> joinedLine(const OpenOrder& order, std::string_view serial) {
  return order.lines()
      .where([serial](const Row& line) { return trim(line[fserialno]) == trim(serial); })
      .first();
}

void cut(const OpenOrder& order, Row& line, const SplitAxis& axis) {
  line.set(axis.entered, kes1b(kes1a(line[axis.entered]) - kGap));
  line.set(axis.net, line[axis.net] - kGap);
  updateaddmullitem(order.tables(), order.header(), line);
}

}  // namespace

void adjustMullGap(const OpenOrder& order, Row& addMull) {
  if (!order.session().database().gplantdatabase || order.state().gsomearebatched) return;
  Prompts& prompts = order.session().prompts();
  if (const std::optional<Message> refusal = refusalOf(order, addMull)) {
    prompts.show(*refusal);
    return;
  }

  const char* question =
      "Perform the Mull Gap Adjustment for the 3000 Series Mull Bar that became effective September 2019?";
  if (!prompts.confirm(kTitle, question, Answer::Yes, Icon::Information)) return;

  // Only windows side by side lose the gap from their widths; any other orientation, none included, from
  // their heights. An item that is no longer on the order is passed over.
  const SplitAxis axis = SplitAxis::of(addMull);
  for (const TextField* serial : {&fglselecb1, &fglselecb2}) {
    if (std::optional<Row> item = joinedLine(order, addMull[*serial])) cut(order, *item, axis);
  }
  addMull.set(fglspacer, kAdjusted);
  prompts.tell(kTitle, "Mull Bar Gap adjustment has completed.", Icon::None);
}

}  // namespace rvde
