#pragma once

// Holds a line to the sizes that the plant can build. Each check measures the units, proposes the nearest
// sizes, lets the user accept or refuse them, writes them back, and then tests the maximums. It logs nothing,
// and prices the line only when it is too large. A line without a size, or without all its units, is left
// alone.

#include <functional>
#include <vector>

#include "validation/size_proposal.h"

namespace rvde {

/// Puts a proposal to the user, and answers the net size accepted. A 0 refuses it.
using SizeAlert = std::function<FrameSize(const SizeProposal&)>;

/// The form's side of a check. The user is to see the line's new size and price before being told that it
/// is too large, so the check has the form show them as it writes them.
struct SizeCheckScreen {
  SizeAlert alert;

  /// The width and height boxes show the entered size that the check has written to the line.
  std::function<void()> showLineSize = [] {};

  /// They show a plain 0 each: the line has been set to 0 by 0 for being too large.
  std::function<void()> showZeroSize = [] {};

  /// The pricing panel shows the price that the check has given the line.
  std::function<void()> showPrice = [] {};
};

/// What a check has changed, for the form to show.
struct SizeCheckReport {
  /// False for a line that was left alone.
  bool checked = false;

  bool lineResized = false;

  /// The numbers of the units whose vent opening was changed; 0 stands for a single window.
  std::vector<int> changedVents;

  /// The line or one of its units was too large, and the line has been priced again.
  bool overMaximum = false;
};

/// One that is too large is set to 0 by 0.
SizeCheckReport checkSingleWindow(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

/// A unit that is too small takes from its neighbours before the line grows. When one is too wide or too
/// high, the line and all its units are set to 0 by 0.
SizeCheckReport checkMulledUnits(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

/// The same without gaps between the units, but one that is too large is cut down. A transom over two units
/// is only split and held to the maximums, over which its units are set to 0 by 0.
SizeCheckReport checkTbarUnits(const OpenOrder& order, Row& line, const SizeCheckScreen& screen);

}  // namespace rvde
