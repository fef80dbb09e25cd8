/*
 * Binds one page to the form, order, session and records that its steps share, and runs a table of
 * steps in order.
 */
#include "options/page_build.h"

namespace rvde {

PageBuild::PageBuild(OptionPage& page)
    : page(page),
      form(page.form()),
      order(form.order()),
      session(form.session()),
      line(page.line()),
      row(page.row()),
      win(page.win()) {}

void runSteps(PageBuild& build, std::span<const PageStep> steps) {
  for (const PageStep& step : steps) {
    // Tested just before its own step, so a condition sees what earlier steps wrote.
    if (step.when != nullptr && !step.when(build)) continue;
    step.handler(build, step.target == Target::Line ? build.line : build.row);
  }
}

}  // namespace rvde
