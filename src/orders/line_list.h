#pragma once

// An order's windows and accessories share one sequence of item numbers, and are listed together by it.

#include <string>
#include <vector>

#include "platform/tables/row.h"

namespace rvde {

class OpenOrder;

/// By item number. Of two with the same number the window comes first.
std::vector<Row> linesByItemNumber(const OpenOrder& order);

/// One more than the highest, so that none is repeated after a gap.
int nextItemNumber(const OpenOrder& order);

/// The plant's batches name their lines by number, so an order with a batched line keeps its numbers.
bool mayRenumber(const OpenOrder& order);

/// Numbers the lines from 1 as they stand in `lines`. Added mulls follow the lines that they join.
void refreshitemnumbers(const OpenOrder& order, std::vector<Row>& lines);

/// Where an added mull refers to `line` by the number `before`, it gets the line's present number.
void updateaddmull(const OpenOrder& order, const Row& line, int before);

/// The quantities of all window and door lines together.
int totalwindows(const std::vector<Row>& lines);

/// The model of a window line, and the part number of an accessory.
std::string modelOrPart(const Row& line);

/// A line as the list shows it.
struct ListedLine {
  int item = 0;
  std::string model;
  std::string colour;
  std::string sizeOrDescription;
  int quantity = 0;
  std::string plant;
};
ListedLine assigndetaildata(const Row& line);

/// Added mulls, trim and screen boxes stand among the windows, but have no width and height.
bool isSizeless(const Row& line);

}  // namespace rvde
