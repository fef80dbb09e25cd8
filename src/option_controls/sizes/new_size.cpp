// All that follows from a new entered size, from the net frame to the price.

#include "geometry/brickmould_sticks.h"
#include "geometry/frame_sizes.h"
#include "geometry/grid_bars.h"
#include "geometry/mull_split.h"
#include "geometry/sash_sizes.h"
#include "geometry/screen_sizes.h"
#include "option_controls/frame/foam_and_stiffener.h"
#include "option_controls/line_workspace.h"
#include "option_controls/size_checks.h"
#include "option_controls/sizes/opening_list.h"
#include "option_controls/sizes/part_sizes.h"
#include "option_controls/sizes/width_and_height.h"
#include "platform/base/prompts.h"
#include "platform/base/text.h"
#include "schema/model_kinds.h"
#include "schema/order_fields.h"
#include "session/session.h"
#include "validation/door_size_rules.h"
#include "validation/frame_size.h"

namespace rvde {
namespace {

void computemfsizes(LineWorkspace& form) {
  Row& line = form.line();
  commfsizes(form.session(), line, measureTypeOf(form.session(), line));
  line.set(fvcbqty, comvcladcalcs(form.order().tables(), line, line[fitemno]));
  form.refreshmainwindow();
  form.refreshdetailindex();
}

void splitOrCheck(LineWorkspace& form) {
  if (!netSizeOf(form.line()).isGiven()) return;
  if (form.line()[fnumunits] > 0) {
    comcalcmullsizes(form.order().tables(), form.line());
  } else {
    updatesinglewindowsize(form);
  }
}

void sizeMulledLine(LineWorkspace& form) {
  checkLineSize(form);
  refreshMullSizesAfterNewSize(form);
  for (int number = 1; number <= form.pageCount(); ++number) {
    OptionPage& page = *form.findPage(number);
    page.init({"optFopening", "optFlcktyp"});
    if (!choosesDoorHeight(page.row())) page.init({"optFvermfsize", "optFhormfsize"});
  }
}

void sizeOtherLine(LineWorkspace& form) {
  Row& line = form.line();
  comuisizes(line);
  if (line[fwindows] > 1) return;

  OptionPage& page = form.linePage();
  updatesinglewindowsize(form);
  comsashsizes(form.session(), line);
  page.init({"optFopening", "optFlcktyp"});
  if (line[ftbar]) {
    comnewtbar(line, line[ftbarord]);
    comcalcscreen(form.session(), line);
  } else {
    sizeParts(page);
  }
  comcalcgrids(line);
  showGridBars(page);
}

void dropVentilator(OptionPage& page, Prompt& opening) {
  Row& unit = page.row();
  const bool slides = unit[forientn] == "S";
  unit.set(fvntl, false);
  if (slides) {
    unit.set(fopening, "2");
    unit.set(fspcsize, 0);
  }
  const std::string ofOpening =
      "and the vent opening has been set to the default value of 1/2.\r\r"
      "You should re-check the \"Opening Size:\" option to make sure it is correct.";
  page.form().session().prompts().tell("Window Size Adjustment",
                                       "The Ventilator Bar option has been changed to \"No\"" +
                                           (slides ? ofOpening : ".") +
                                           "\r\rThis action was required because of the newly entered window "
                                           "sizes.\r\r");
  Prompt* ventilator = page.find("optFvntl");
  if (ventilator != nullptr) ventilator->setValue(yesOrNo(false));
  opening.init();
  opening.update();
  // The unit stays in view, at what the user is asked to look at again.
  page.form().focusOn(slides || ventilator == nullptr ? opening : *ventilator);
}

/// Turns to each unit that has a ventilator, which goes when the unit has no glass left to put it in.
void reviewVentilators(LineWorkspace& form) {
  if (form.line()[fnumunits] <= 1) return;
  for (int number = 2; number <= form.pageCount(); ++number) {
    OptionPage& page = *form.findPage(number);
    Prompt* opening = page.find("optFopening");
    const bool hasGlass = page.row()[fhorgl1] > 0;
    if (!page.row()[fvntl] || (!hasGlass && opening == nullptr)) continue;
    form.showPage(number);
    if (!hasGlass) dropVentilator(page, *opening);
  }
}

}  // namespace

void refreshMullSizesAfterNewSize(LineWorkspace& form) {
  if (beginsWithOneOf(form.line()[fmodelno], {"3421T", "3422T", "3521T", "3522T"})) return;
  refreshallmullsizevalues(form);
}

void followEnteredSize(LineWorkspace& form) {
  Row& line = form.line();
  computemfsizes(form);
  splitOrCheck(form);
  if (applyGlassAreaCaps(form.order(), line)) showWidthAndHeight(form);

  if (form.activePage().isBuilt()) {
    if (line[fwindows] == 9 && line[fnumunits] > 0) {
      sizeMulledLine(form);
    } else {
      sizeOtherLine(form);
    }
    // Mends: a page built before the size was typed would keep offering no stiffener to a slider or hung
    // window that its new size makes too big to go without, and save it so; the next opening would change it.
    fitStiffenersToSizes(form);
    form.refreshmfsizesonly();
    form.showoptiontext();
    form.reprice();
  }
  reviewVentilators(form);

  if (isIgu(line) && line[fig_lites] == 3) {
    form.linePage().init({"optFgloa"});
    form.reprice();
  }
}

}  // namespace rvde
