/*
 * Draws small worlds into bitmaps and looks at single pixels. Bitmap keeps the finished file's
 * bytes, from which at decodes one pixel and inkIn counts those that are not white. A world unit
 * is 10 pixels, so x lies at column 50 + 10x and y at row 10y.
 */
#include "platform/reports/drawing_image.h"

#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "support/project_folders.h"

namespace rvde {
namespace {

using namespace shapes;

constexpr Colour kBlue{0, 0, 255};

/// A world 10 units square, shown in the middle 100 columns of a bitmap of 200 by 100 pixels.
class Bitmap {
 public:
  explicit Bitmap(std::vector<Shape> shapes)
      : bytes_(drawingImage({{0, 0}, {10, 10}, kWhite, std::move(shapes)}, {200, 100}, ImageFormat::Bmp)) {}

  /// Rows count from the bottom, as the file stores them.
  Colour at(int column, int row) const {
    // 54 bytes of header come first, then three a pixel. A row of 200 pixels is 600 bytes, a
    // multiple of four, so it has no padding; another width may need it counted.
    const auto byte = [&](int channel) -> unsigned char {
      return bytes_.at(54 + (row * 200 + column) * 3 + channel);
    };
    return {byte(2), byte(1), byte(0)};
  }

  int inkIn(int left, int bottom, int right, int top) const {
    int count = 0;
    for (int row = bottom; row < top; ++row) {
      for (int column = left; column < right; ++column) count += at(column, row) != kWhite;
    }
    return count;
  }

  bool hasInkNear(int column, int row) const { return inkIn(column - 2, row - 2, column + 2, row + 2) > 0; }

 private:
  std::string bytes_;
};

TEST(DrawingImage, TheWorldIsCentredUprightAndItsLinesAreSharp) {
  // The left edge at 1.02 falls on 60.2, yet all its ink must be in column 60.
  const Bitmap bitmap({Rectangle{{1.02, 6}, {4, 9}, {kBlack}, kBlue}});
  EXPECT_EQ(bitmap.at(59, 75), kWhite);
  EXPECT_EQ(bitmap.at(60, 75), kBlack);
  EXPECT_EQ(bitmap.at(61, 75), kBlue);
  EXPECT_EQ(bitmap.inkIn(0, 0, 200, 55), 0);
}

TEST(DrawingImage, AnArcFollowsTheCircleThroughItsThreePoints) {
  // Both run over the top, in opposite directions, and leave out only the lower left quarter.
  for (const Arc& threeQuarters : {Arc{{1, 5}, {5, 9}, {5, 1}}, Arc{{5, 1}, {5, 9}, {1, 5}}}) {
    const Bitmap bitmap({threeQuarters});
    EXPECT_TRUE(bitmap.hasInkNear(72, 78));
    EXPECT_TRUE(bitmap.hasInkNear(128, 22));
    EXPECT_FALSE(bitmap.hasInkNear(72, 22));
  }
  // No circle passes through three points in a line, so the arc must run straight through the
  // middle.
  EXPECT_TRUE(Bitmap({Arc{{1, 1}, {2, 2}, {9, 9}}}).hasInkNear(100, 50));
}

TEST(DrawingImage, TextIsNotMirrored) {
  // Upside down or mirrored, the L would put ink in the upper right quarter.
  const Bitmap bitmap({Text{.at = {5, 5}, .text = "L", .height = 10, .centred = true}});
  EXPECT_GT(bitmap.inkIn(100, 0, 200, 50), 0);
  EXPECT_GT(bitmap.inkIn(0, 50, 100, 100), 0);
  EXPECT_EQ(bitmap.inkIn(100, 50, 200, 100), 0);
}

TEST(DrawingImage, TheFileNameChoosesTheFormat) {
  const ScratchFolder folder;
  saveDrawingImage({}, {256, 256}, folder / "a.PNG");
  saveDrawingImage({}, {256, 256}, folder / "a.bmp");
  EXPECT_EQ(readFile(folder / "a.PNG").substr(1, 3), "PNG");
  EXPECT_EQ(readFile(folder / "a.bmp").substr(0, 2), "BM");
  EXPECT_THROW(saveDrawingImage({}, {256, 256}, folder / "none/a.bmp"), FileError);
}

}  // namespace
}  // namespace rvde
