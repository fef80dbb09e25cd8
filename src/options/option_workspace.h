#pragma once

#include "option_controls/line_workspace.h"

namespace rvde {

/// A line workspace that builds its option pages. The line form adds its panes to it, and tests use it bare.
///
/// What a page offers follows from the line: a hinged door, an accessory line and the add-on models have
/// pages of their own, a line with a package has that package's, and any other has the standard list.
/// Building a page writes defaults into its record, in view mode too, and logs nothing.
class OptionWorkspace : public LineWorkspace {
 public:
  using LineWorkspace::LineWorkspace;

  void displayoptions(int page) override;

 protected:
  /// While set, a screen row too is built on the accessory page, as a viewer's pick of it is.
  bool accessoryPageOnly_ = false;
};

}  // namespace rvde
