#pragma once

// The rules that the order check runs on each line and sub-unit. The table in order_checks.cpp says which
// rows each is for, and in what order they run. None prices anything.

#include <set>
#include <string>
#include <vector>

#include "platform/base/text.h"
#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// What the user is told once every row has been checked. Lines go by their item numbers.
struct OrderFindings {
  std::vector<std::string> dualGlazed;
  std::vector<std::string> unpriced;
  std::vector<std::string> withoutR4;

  /// A line stands here once for each of its units.
  std::vector<std::string> withNewLocks;

  std::set<int> withUnfinishedGrids;
  std::string addMullFaults;
  bool lockColourMismatch = false;
  bool paintedWithoutDate = false;
};

/// A line, or one of its sub-units, under check.
struct CheckedRow {
  const OpenOrder& order;
  Row& line;
  Row& row;
  OrderFindings& findings;

  bool isSubUnit() const { return row != line; }
  std::string model() const;
  std::string item() const;
};

/// Each adds to the findings, or speaks at once.
namespace finding {

void lockColour(const CheckedRow& checked);
void dualGlaze(const CheckedRow& checked);
void ventilatorOnTbarLine(const CheckedRow& checked);
void addMullReferences(const CheckedRow& checked);
void zeroAmount(const CheckedRow& checked);
void missingR4Package(const CheckedRow& checked);
void missingPaintDate(const CheckedRow& checked);
void unfinishedGrid(const CheckedRow& checked);

/// A line loses the sound glass that its size rules out. A sub-unit's is only reported.
void soundGlassOfLine(const CheckedRow& checked);
void soundGlassOfUnit(const CheckedRow& checked);

}  // namespace finding

/// Each brings outdated or impossible values into line, without a word.
namespace correction {

// Frame, hardware and production.

void cplusColour(const CheckedRow& checked);
void paintCodes(const CheckedRow& checked);
void flangeCode(const CheckedRow& checked);
void ventStop(const CheckedRow& checked);
void transomDoorOpening(const CheckedRow& checked);
void multipointLock(const CheckedRow& checked);
void sashLocks(const CheckedRow& checked);
void addMullQuantities(const CheckedRow& checked);

// Glass and grids.

void doorPerformanceGlass(const CheckedRow& checked);
void glassType87(const CheckedRow& checked);
void looseGlassMeasure(const CheckedRow& checked);
void thicknessOf38Series(const CheckedRow& checked);
void liteLowEOf366N(const CheckedRow& checked);
void unconfiguredPerformanceGlass(const CheckedRow& checked);
void layoutWithoutGrid(const CheckedRow& checked);
void dividedLites(const CheckedRow& checked);
void gridCodeFromColour(const CheckedRow& checked);
void gridCode179(const CheckedRow& checked);

// Screens.

void screenPurchaseFlag(const CheckedRow& checked);
void screenCode(const CheckedRow& checked);
void pullRailScreen(const CheckedRow& checked);
void missingScreenSize(const CheckedRow& checked);
void screenColourFromPaint(const CheckedRow& checked);
void screenColourGp(const CheckedRow& checked);
void screenColourOfBlackFrame(const CheckedRow& checked);

}  // namespace correction
}  // namespace rvde
