#include "geometry/size_notation.h"
#include "option_controls/entry_controls.h"
#include "option_controls/line_workspace.h"
#include "option_controls/sizes/width_and_height.h"
#include "platform/base/prompts.h"
#include "schema/order_fields.h"
#include "schema/size_tables.h"
#include "session/session.h"
#include "validation/blind_sizes.h"

namespace rvde {
namespace {

/// Enters the size that leaves that net size after the deductions of the line's measure type. This is done
/// for every model, not the doors alone, so that the next sizing of the line does not undo the correction.
void enterForNetSize(Session& session, Row& line, const FrameSize& net) {
  const std::optional<Row> type =
      session.reference(kxmma::table).find(kxmma::FMEASURETY, measureTypeOf(session, line));
  const auto entered = [&type](Decimal inches, const NumberField& deduction) {
    return kes1b(inches + (type ? (*type)[deduction] : 0));
  };
  if (net.width != line[fhormfsize]) line.set(fhorsize, entered(net.width, kxmma::fhdeduct));
  if (net.height != line[fvermfsize]) line.set(fversize, entered(net.height, kxmma::fvdeduct));
}

}  // namespace

void checkforblindsizerestrictions(LineWorkspace& form) {
  // The line is held to the limits whichever page is shown: the models with blinds have no units.
  Row& line = form.line();
  if (form.onAccessory() || !isBlindColour(line[fblind])) return;

  const BlindSize held = heldToBlindLimits(line[fmodelno], netSizeOf(line));
  const bool resizes = held.net != netSizeOf(line);
  // A batched line keeps its size: the size entry and the blind list have refused the change already.
  if (held.message.empty() || (resizes && form.isBatched())) return;

  form.session().prompts().tell("Interior Blinds", held.message);
  if (!resizes) return;
  enterForNetSize(form.session(), line, held.net);
  showWidthAndHeight(form);
  followEnteredSize(form);
}

}  // namespace rvde
