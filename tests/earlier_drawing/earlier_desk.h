#pragma once

#include "drawing/drawing_desk.h"
#include "earlier_drawing/custom_glass_grids.h"
#include "earlier_drawing/earlier_window.h"
#include "platform/os/files.h"
#include "platform/reports/drawing_image.h"
#include "schema/order_layouts.h"
#include "support/project_folders.h"

namespace rvde {

/// x1, y1, x2, y2 and the pen's width.
using PenLine = std::array<double, 5>;

/// The desk of the live drawing, with the earlier class beside it. Both draw in the desk's colours; on a
/// screen of 2000 pixels a pixel is a world unit.
class EarlierDesk : public DrawingDesk {
 protected:
  static constexpr Colour kLightBlue{217, 232, 255};
  static constexpr Colour kText{0, 0, 255};

  earlier_drawing::CadColours colours{"RGB(10,20,30)", "RGB(40,50,60)", "rgb(0,0,255)"};

  static DrawingStyle screen(int pixels = 2000) { return DrawingStyle::onScreen(kColours, kWhite, pixels); }

  /// Texts shown unless `hideText`; the world of the print style then.
  Drawing earlier(const LineUnit& rows, bool hideText = false, bool forceBlack = false) {
    earlier_drawing::Surface surface(hideText ? DrawingStyle::inPrint() : screen());
    return earlierOn(surface, rows, hideText, forceBlack);
  }

  Drawing earlierOn(earlier_drawing::Surface& surface, const LineUnit& rows, bool hideText = false,
                    bool forceBlack = false) {
    const std::optional<Drawing> drawn =
        earlier_drawing::drawWindow(surface, order.tables(), rows, hideText, forceBlack, colours);
    EXPECT_TRUE(drawn.has_value());
    return drawn.value_or(Drawing{});
  }

  Drawing live(const LineUnit& rows, const DrawingStyle& style) {
    return drawWindow(order.tables(), rows, style);
  }

  /// Sets the sizes of a row that the sizing rules would set.
  static void size(Row row, Decimal fixed, Decimal vent, Decimal ventHeight) {
    row.set(fhorsash1, fixed);
    row.set(fhorsash2, vent);
    row.set(fversash2, ventHeight);
  }

  Row panel(const Row& line, Decimal size, std::string_view grid = "N", std::string_view pattern = "",
            int down = 0, int across = 0) {
    Row added = order.tables().companion(kxwott::table).append();
    added.set(fserialno, line[fserialno]);
    added.set(fhorsash1, size);
    added.set(fgrid, grid);
    added.set(fgridpattn, pattern);
    added.set(fvergrid1, down);
    added.set(fhorgrid1, across);
    return added;
  }

  /// The bars of a drawing, rounded to four decimals, as drawn.
  static EndsList barsIn(const Drawing& drawing) { return linesIn(drawing, kBar); }

  /// What the custom glass routine reads, taken from the live drawing of the same rows on the screen.
  static earlier_drawing::LiveGridState liveStateOf(const Drawing& drawing, const LineUnit& rows) {
    const shapes::Rectangle frame = all<shapes::Rectangle>(drawing).at(0);
    earlier_drawing::LiveGridState state{
        .pFrameObj = frame,
        .mainFrame = frame,
        .sashPen = kSash.width,
        .framePen = kFrame.width,
        .scale = (frame.opposite.x - frame.corner.x) / rows.unit[fhormfsize].toDouble(),
        .rows = rows};
    size_t line = 0;
    for (const shapes::Line& drawn : all<shapes::Line>(drawing)) {
      if (drawn.pen.width == kSash.width && drawn.pen.colour == kColours.frame)
        state.sashLines.at(line++) = drawn;
    }
    return state;
  }

  /// The frames of a drawing: corners, pen width and colour number, sorted.
  static std::vector<std::array<double, 6>> framesOf(const Drawing& drawing) {
    std::vector<std::array<double, 6>> found;
    for (const shapes::Rectangle& box : all<shapes::Rectangle>(drawing)) {
      found.push_back({box.corner.x, box.corner.y, box.opposite.x, box.opposite.y, box.pen.width,
                       static_cast<double>(box.pen.colour.number())});
    }
    std::ranges::sort(found);
    return found;
  }

  static std::vector<std::string> textsOf(const Drawing& drawing) {
    std::vector<std::string> texts;
    for (const shapes::Text& text : all<shapes::Text>(drawing)) texts.push_back(text.text);
    return texts;
  }

  static std::vector<shapes::Line> linesOf(const Drawing& drawing) { return all<shapes::Line>(drawing); }

  /// The lines whose pen has this colour, each from its lower left end, sorted.
  static std::vector<PenLine> lineSet(const Drawing& drawing, Colour colour) {
    std::vector<PenLine> found;
    for (const shapes::Line& line : all<shapes::Line>(drawing)) {
      if (line.pen.colour != colour) continue;
      const bool flip = std::pair(line.to.x, line.to.y) < std::pair(line.from.x, line.from.y);
      const shapes::Point from = flip ? line.to : line.from;
      const shapes::Point to = flip ? line.from : line.to;
      found.push_back({from.x, from.y, to.x, to.y, line.pen.width});
    }
    std::ranges::sort(found);
    return found;
  }

  /// Leaves out the sash line of no length at the origin, which the earlier class draws for every unit.
  static std::vector<PenLine> withoutOrigin(std::vector<PenLine> lines) {
    std::erase_if(lines, [](const PenLine& ends) {
      return ends[0] == 0 && ends[1] == 0 && ends[2] == 0 && ends[3] == 0;
    });
    return lines;
  }

  static void expectSameLines(const std::vector<PenLine>& got, const std::vector<PenLine>& wanted) {
    ASSERT_EQ(got.size(), wanted.size());
    for (size_t line = 0; line < got.size(); ++line) {
      for (size_t at = 0; at < got[line].size(); ++at) {
        EXPECT_NEAR(got[line][at], wanted[line][at], 1e-6) << "line " << line << " value " << at;
      }
    }
  }

  /// The earlier drawing at the left, the live one at the right, in build/shots.
  static void shot(const std::string& name, const Drawing& left, const Drawing& right) {
    const double world = left.upperRight.x;
    Drawing both{{0, 0}, {2 * world, world}, left.background, left.shapes};
    for (shapes::Shape shape : right.shapes) {
      std::visit([&](auto& drawn) { shiftRight(drawn, world); }, shape);
      both.shapes.push_back(shape);
    }
    saveDrawingImage(both, {1024, 512}, makeFolder(sourceFolder() / "build" / "shots") / (name + ".png"));
  }

 private:
  static void move(shapes::Point& point, double by) { point.x += by; }
  static void shiftRight(shapes::Line& line, double by) {
    move(line.from, by);
    move(line.to, by);
  }
  static void shiftRight(shapes::Rectangle& box, double by) {
    move(box.corner, by);
    move(box.opposite, by);
  }
  static void shiftRight(shapes::Arc& arc, double by) {
    move(arc.from, by);
    move(arc.through, by);
    move(arc.to, by);
  }
  static void shiftRight(shapes::Circle& circle, double by) { move(circle.centre, by); }
  static void shiftRight(shapes::Ellipse& ellipse, double by) { move(ellipse.centre, by); }
  static void shiftRight(shapes::Text& text, double by) { move(text.at, by); }
};

}  // namespace rvde
