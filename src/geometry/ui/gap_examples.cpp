/*
 * Opens a form that holds one picture from the installation's folder, and returns when the form is
 * closed.
 */
#include "geometry/ui/gap_examples.h"

#include "platform/forms/form.h"
#include "platform/os/paths.h"
#include "session/installation.h"
#include "session/session.h"

namespace rvde {

void gapalert(Session& session) {
  forms::Form examples(session.caption("Horizontal & Vertical ADDMULL Gap Examples"));
  forms::Picture drawing;
  drawing.named("Gap drawing")
      .file(inAnyCase(session.installation().gkesdir / "picsandlogos/mullgapdrawing.png"));
  examples.layOut(forms::Grow{drawing});
  examples.setSize(1197, 584);
  examples.staysOnTop();
  examples.centredOnScreen();
  // The form has no button of its own, so Escape is set up before run() shows it.
  examples.closeOnEscape();
  examples.run();
}

}  // namespace rvde
