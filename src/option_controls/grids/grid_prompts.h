#pragma once

// The prompts that follow a page's grid list come and go with its grid type, pattern and placement.

#include <string>
#include <string_view>

#include "option_controls/option_page.h"

namespace rvde {

/// Whether a grid type is in `rvgrid` and takes a pattern.
bool takesPattern(Session& session, std::string_view gridType);

/// Gives the page the prompts that its record's grid calls for, and an empty placement its usual code. A grid
/// type without patterns loses those prompts, and the record its pattern, placement and bars.
void gridpattern(OptionPage& page);

/// Shows the record's bar counts and custom positions again, and redraws it.
void aligngridpattern(OptionPage& page);

/// Walks down a run of prompts and adds those that are missing. The others stay, with what is being typed.
class PromptRun {
 public:
  PromptRun(OptionPage& page, std::string after) : page_(page), last_(std::move(after)) {}

  Prompt& keep(std::string name, const OptionControl& control, PromptLook look = {});
  Prompt& keepLabel(std::string name, std::string_view text, Place place = Place::Beside);

 private:
  OptionPage& page_;
  std::string last_;
};

}  // namespace rvde
