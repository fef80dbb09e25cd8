#pragma once

// The sizes that the plant will cut, as the line form shows them. Nothing is worked out here.

#include <string>

#include "session/line_unit.h"

namespace rvde {

class Session;

/// In inches and fractions. A size of 0 is empty.
struct SizeReadout {
  std::string caption;
  std::string width;
  std::string height;
};

struct SizeReadouts {
  SizeReadout frame{"Manufactured Size:"};

  /// Stands before the two lites, where they have captions of their own.
  std::string glassHeading;
  SizeReadout lite1{"Glass Size:"};
  SizeReadout lite2;
  SizeReadout screen{"Screen Size:"};

  /// An accessory has no screen size, and leaves the screen's caption as the last window left it.
  bool keepsScreenCaption = false;
};

/// Of a line or one of its sub-units. An accessory has none.
SizeReadouts sizeReadouts(const Session& session, const LineUnit& shown);

}  // namespace rvde
