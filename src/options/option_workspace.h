#pragma once

#include "option_controls/line_workspace.h"

namespace rvde {

struct PageBuild;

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
  /// Which accessory rows a build shows on the screen page. Opening the lines and entering a part show a
  /// screen row there; a click on the list shows every row of a plant's deferred-screen order there too, and
  /// a viewer's click shows each on the accessory page, a screen row too.
  enum class ScreenPageFor { ScreenRow, ScreenRowOrScreenOrder, Nothing };
  ScreenPageFor screenPageFor_ = ScreenPageFor::ScreenRow;

 private:
  [[nodiscard]] bool showsScreenPage(const PageBuild& build) const;
};

}  // namespace rvde
