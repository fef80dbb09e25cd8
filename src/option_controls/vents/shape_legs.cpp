#include "option_controls/vents/shape_legs.h"

#include "geometry/glass_sizes.h"
#include "geometry/insulated_glass.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_box.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/lock_down.h"

namespace rvde {
namespace {

constexpr Decimal kSixteenth = 0.0625;
constexpr Decimal kShortestLeg = 4.5;

void resizeShape(const Prompt& box) {
  Session& session = box.session();
  comsashsizes(session, box.lineUnit());
  if (!contains(box.row()[fmodelno], "SO")) {
    comglassizes(session, box.lineUnit());
    comglasstrength(session, box.order().header(), box.lineUnit());
  }
  comcalcscreen(session, box.lineUnit());
  box.form().refreshmfsizesonly();
  box.form().reprice();
}

/// A text that is no size stays in the box, unstored, for the user to put right.
void updatelongleg(Prompt& box) {
  const std::optional<Decimal> width = typedSize(box);
  if (width && *width == box.row()[fhorshelf]) return;
  if (refusedWhenBatched(box)) return box.keepFocus();
  if (!width || *width < 0) return;
  box.row().set(fhorshelf, *width);
  resizeShape(box);
}

void updateshortleg(Prompt& box) {
  const std::optional<Decimal> typed = typedSize(box);
  if (typed && *typed == box.row()[fvershelf]) return;
  // The batch is asked about before the entry is judged: a slip on a batched line is told that it is batched.
  if (somearebatched(box.order(), box.line())) return showStoredSize(box);
  if (!typed || *typed < 0) return;

  Decimal leg = *typed;
  if (leg >= kSixteenth && leg < kShortestLeg) {
    leg = kShortestLeg;
    box.text = "4.50";
    box.session().prompts().tell(
        "Invalid Dimension",
        "The minimum length for the Short Leg dimension is 4 1/2 (T-T)\".\r\r"
        "The Short Leg dimension will be changed to 4.50 automatically. Please contact The "
        "Quellmont Window Company for possible manufacturing alternatives.");
  }
  box.row().set(fvershelf, leg);
  resizeShape(box);
}

}  // namespace

const OptionControl txtlongleg{
    .kind = PromptKind::TextBox, .field = fhorshelf, .show = showStoredSize, .change = updatelongleg};

const OptionControl txtshortleg{
    .kind = PromptKind::TextBox, .field = fvershelf, .show = showStoredSize, .change = updateshortleg};

}  // namespace rvde
