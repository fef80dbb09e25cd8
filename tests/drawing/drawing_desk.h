#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "drawing/window_drawing.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {

/// x1, y1, x2, y2, to four decimals.
using Ends = std::array<double, 4>;
using EndsList = std::vector<Ends>;

/// On a screen of one pixel a world unit, so that half a frame's pen is 2.5 and half a sash's 1.5.
class DrawingDesk : public testing::Test, public Workstation {
 protected:
  static constexpr DrawingColours kColours{{10, 20, 30}, {40, 50, 60}};
  static constexpr shapes::Pen kBar{kColours.frame, 1};
  static constexpr shapes::Pen kSash{kColours.frame, 3};
  static constexpr shapes::Pen kFrame{kColours.frame, 5};
  static constexpr shapes::Pen kMark{kColours.text, 3};

  /// 50 by 50 inches fill 250 to 1750 each way, at 30 units an inch. Fixed sashes are 10 wide, vents 20.
  Row window(const std::string& model, Decimal width = 50, Decimal height = 50) {
    Row line = addLine(order, {model, width, height});
    line.set(fhorsash1, 10);
    line.set(fhorsash2, 20);
    line.set(fversash2, 15);
    line.set(fopening, "");
    line.set(fventopn, "");
    return line;
  }

  /// A model that the sample lacks, made like one that it has.
  Row variantOf(const std::string& known, const std::string& model, Decimal width, Decimal height) {
    Table& models = changeReference(kxwin::table);
    Row added = models.find(kxwin::FMODELNO, known)->copy();
    added.set(kxwin::fmodelno, model);
    if (!models.find(kxwin::FMODELNO, model)) models.append(added);
    return window(model, width, height);
  }

  static void setGrids(Row row, std::string_view pattern, std::array<int, 4> counts, std::string_view place) {
    row.set(fgrid, "F");
    row.set(fgridpattn, pattern);
    row.set(fsashgrid, place);
    row.set(fvergrid1, counts[0]);
    row.set(fhorgrid1, counts[1]);
    row.set(fvergrid2, counts[2]);
    row.set(fhorgrid2, counts[3]);
  }

  Drawing draw(const LineUnit& rows) {
    return drawWindow(order.tables(), rows, DrawingStyle::onScreen(kColours, kWhite, 2000));
  }

  template <class Kind>
  static std::vector<Kind> all(const Drawing& drawing) {
    std::vector<Kind> found;
    for (const shapes::Shape& shape : drawing.shapes) {
      if (const Kind* one = std::get_if<Kind>(&shape)) found.push_back(*one);
    }
    return found;
  }

  static EndsList linesIn(const Drawing& drawing, const shapes::Pen& pen) {
    const auto tidy = [](double at) { return std::round(at * 10000) / 10000; };
    EndsList found;
    for (const shapes::Line& line : all<shapes::Line>(drawing)) {
      if (line.pen.colour != pen.colour || line.pen.width != pen.width) continue;
      found.push_back({tidy(line.from.x), tidy(line.from.y), tidy(line.to.x), tidy(line.to.y)});
    }
    return found;
  }

  OpenOrder& order = newOrder();
};

}  // namespace rvde
