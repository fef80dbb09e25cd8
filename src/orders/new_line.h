#pragma once

// The starting values of a new line. Its options and its price come later, from its pages.

#include <string>
#include <string_view>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// What tells a line from the others of its order.
struct LinePlace {
  int item = 0;
  std::string serial;
};

/// One of that model of `kxwin`, with its initial discount. It has no measure type and no colour yet.
Row addWindowLine(const OpenOrder& order, const LinePlace& place, const Row& model);

/// One of that part of `kxitm`.
Row addPartLine(const OpenOrder& order, const LinePlace& place, const Row& part);

/// One of something that is in neither, at no price.
Row addFreeHandLine(const OpenOrder& order, const LinePlace& place, std::string_view text);

/// Whether the text names a charge or a screen, which are entered free-hand as a matter of course.
bool isChargeOrScreen(std::string_view text);

/// Gives a new window its measure type, and answers the one to show. A patio door's is only shown: the line
/// takes it when the user passes the list.
std::string startMeasureType(const OpenOrder& order, Row& line, const Row& model);

inline constexpr std::string_view kRoughOpening = "1";
inline constexpr std::string_view kTipToTip = "2";
inline constexpr std::string_view kEgressOpening = "3";

/// It is made in one size only.
inline constexpr std::string_view kEgressModel = "2121E";
void setupegressmodel(Row& line);

/// Glass alone, without a frame: an insulated unit or a single lite.
bool isLooseGlass(std::string_view model);
bool isPatioDoorClass(const Row& model);

}  // namespace rvde
