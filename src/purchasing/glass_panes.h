#pragma once

// The strength and the glass vendor's code of one pane of an insulated-glass lite.

#include <string>

#include "platform/tables/table.h"

namespace rvde {

enum class PanePlace { Outside, Middle, Inside };

struct PaneQuestion {
  /// The pane's spec, such as "T-30-270N"; empty when the lite has no such pane.
  std::string spec;
  PanePlace place = PanePlace::Outside;
  /// The lite's tempered flag, which decides the strength.
  bool tempered = false;
  /// Whether the vendor is to make this pane tempered; on a two-sash slider only the tempered sash is.
  bool vendorTempered = false;
  bool innerLite = false;
  std::string model;
  /// 3 for a triple unit.
  int panes = 0;
  std::string plantCode;
  /// The option package is R4 or BEST.
  bool bestPackage = false;
};

struct PaneCodes {
  std::string strength;
  std::string vendorCode;
};

/// `glassTypes` is the glass-type table by its FGLASSTYPE tag. A type it lacks is "****".
PaneCodes paneCodes(const PaneQuestion& pane, const Table& glassTypes);

}  // namespace rvde
