#include "drawing/window_images.h"

#include "drawing_desk.h"
#include "platform/os/files.h"
#include "session/installation.h"
#include "session/order_output.h"
#include "session/preferences.h"

namespace rvde {
namespace {

using ImageRun = DrawingDesk;

TEST_F(ImageRun, WritesABitmapForEachLineAndUnitAndRemovesThem) {
  std::vector<Row> rows{window("3121"), window("NMULL")};
  for (int unit = 0; unit < 2; ++unit) rows.push_back(addUnit(order, rows[1], {"3221", 24, 50}));

  std::filesystem::path folder;
  {
    const WindowImages images(order);
    folder = order.output().gprintdirectory;
    EXPECT_EQ(folder.parent_path(), session.installation().gtempdir);
    EXPECT_EQ(filesIn(folder).size(), 4u);
    for (const Row& row : rows) {
      const std::string bitmap = readFile(session.installation().paths().resolve(row[fcaddraw2]));
      EXPECT_TRUE(bitmap.starts_with("BM"));
      EXPECT_EQ(bitmap.size(), 54u + 256 * 256 * 3);
    }
  }
  EXPECT_FALSE(folderExists(folder));
  EXPECT_NE(rows[0][fcaddraw2], "");

  const WindowImages again(order);
  EXPECT_NE(order.output().gprintdirectory, folder);
}

// A print folder deep below the installation gives a path longer than any text field holds: each line and
// unit still keeps the whole path of its picture.
TEST_F(ImageRun, KeepsThePathOfAPictureInADeepFolderWhole) {
  std::vector<Row> rows{window("NMULL")};
  rows.push_back(addUnit(order, rows[0], {"3221", 24, 50}));
  std::filesystem::path deep = session.installation().gtempdir;
  for (const char level : {'a', 'b', 'c', 'd', 'e'}) deep /= std::string(60, level);
  std::filesystem::create_directories(deep);

  const WindowImages images(order, deep);
  for (const Row& row : rows) {
    EXPECT_GT(row[fcaddraw2].size(), 300u);
    EXPECT_TRUE(readFile(session.installation().paths().resolve(row[fcaddraw2])).starts_with("BM"));
  }
}

// Neither the drawing's light blue nor the user's own screen colour reaches paper: a special order's
// image is white whether it is the order's first line or follows a window whose picture was drawn.
TEST_F(ImageRun, ASpecialOrderPrintsAWhiteImageWhereverItStandsInTheOrder) {
  session.preferences().gcadbackgroundcolor = 13434828;  // RGB(204, 255, 204)
  const std::vector<Row> rows{variantOf("3121", "SO", 50, 50), window("3121"),
                              variantOf("3121", "3121so", 50, 50)};
  const WindowImages images(order);
  for (const size_t at : {0u, 2u}) {
    const std::string bitmap = readFile(session.installation().paths().resolve(rows[at][fcaddraw2]));
    ASSERT_EQ(bitmap.size(), 54u + 256 * 256 * 3);
    EXPECT_EQ(bitmap.find_first_not_of('\xFF', 54), std::string::npos) << rows[at][fmodelno];
  }
}

}  // namespace
}  // namespace rvde
