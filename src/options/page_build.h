#pragma once

// A page is built by running a table of steps, each a handler under a condition.

#include <span>

#include "option_controls/line_workspace.h"
#include "option_controls/option_control.h"

namespace rvde {

/// What the steps of one page's build share.
struct PageBuild {
  explicit PageBuild(OptionPage& page);

  OptionPage& page;
  LineWorkspace& form;
  OpenOrder& order;
  Session& session;
  Row& line;

  /// The page's record, and its model.
  Row& row;
  const Row win;

  /// Set by the glazing upgrade's default when that upgrade is to be prompted.
  bool lCreateFglovride = false;
};

/// Fills in an option of `record`, and may add its prompts to the end of the page.
using OptionHandler = void (*)(PageBuild& build, Row& record);

struct PageStep {
  OptionHandler handler;

  /// Without one, the step always runs.
  bool (*when)(const PageBuild&) = nullptr;
  Target target = Target::PageRecord;
};

void runSteps(PageBuild& build, std::span<const PageStep> steps);

}  // namespace rvde
