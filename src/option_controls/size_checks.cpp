#include "option_controls/size_checks.h"

#include "option_controls/line_workspace.h"
#include "platform/base/not_built.h"
#include "schema/order_fields.h"

namespace rvde {

void updatesinglewindowsize(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "checking the size of a window", Missing::BackgroundStep);
}

void updateunitsizes(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "checking the sizes of mulled units", Missing::BackgroundStep);
}

void updatetbarsizes(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "checking the sizes of T-bar units", Missing::BackgroundStep);
}

void checkLineSize(LineWorkspace& form) {
  if (form.line()[fwindows] != 9) {
    updatesinglewindowsize(form);
  } else if (form.line()[ftbar]) {
    updatetbarsizes(form);
  } else {
    updateunitsizes(form);
  }
}

void swapdualcombounits(LineWorkspace& form) {
  notBuilt(form.session().prompts(), "swapping two units");
}

}  // namespace rvde
