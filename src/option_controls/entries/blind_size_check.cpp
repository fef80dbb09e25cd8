#include "geometry/size_notation.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/sizes/width_and_height.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/session.h"
#include "validation/blind_sizes.h"

namespace rvde {
namespace {

/// Enters the size that leaves that net size after the deductions of the line's measure type.
// Mends: a window given only the net limit would get its old net size back from its entered size at the next
// sizing, and a 6821 door entered at 82.08 on measure type 3 would come out at net 82.25, over its blind's
// limit; so every model takes the entered size that its own measure type turns into the limit.
void enterForNetSize(Session& session, Row& line, const FrameSize& net) {
  const std::optional<Row> type =
      session.reference(kxmma::table).find(kxmma::FMEASURETY, measureTypeOf(session, line));
  const auto entered = [&type](Decimal inches, const NumberField& deduction) {
    return kes1b(inches + (type ? (*type)[deduction] : 0));
  };
  if (net.width != line[fhormfsize]) line.set(fhorsize, entered(net.width, kxmma::fhdeduct));
  if (net.height != line[fvermfsize]) line.set(fversize, entered(net.height, kxmma::fvdeduct));
}

/// A door held to its blind shows the limit itself in the size box that it changed, in decimal inches.
void showDoorLimits(LineWorkspace& form, const FrameSize& before, const FrameSize& held) {
  const auto show = [&form](std::string_view box, Decimal limit) {
    if (Prompt* field = form.entries().find(box)) field->text = limit.text(4);
  };
  if (held.width != before.width) show(entry::kWidth, held.width);
  if (held.height != before.height) show(entry::kHeight, held.height);
}

}  // namespace

void checkforblindsizerestrictions(LineWorkspace& form) {
  // The limits are the line's own: a size entered on a unit's page leaves the line as it is.
  Row& line = form.line();
  if (form.onAccessory() || !form.activePage().isLinePage() || !isBlindColour(line[fblind])) return;

  const BlindSize held = heldToBlindLimits(line[fmodelno], netSizeOf(line));
  if (held.message.empty()) return;
  const bool resizes = held.net != netSizeOf(line);

  form.session().prompts().tell("Interior Blinds", held.message);
  if (!resizes) return;
  const FrameSize before = netSizeOf(line);
  enterForNetSize(form.session(), line, held.net);
  showWidthAndHeight(form);
  followEnteredSize(form);
  if (beginsWith(line[fmodelno], "6821")) showDoorLimits(form, before, held.net);
}

}  // namespace rvde
