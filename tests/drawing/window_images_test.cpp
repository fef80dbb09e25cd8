#include "drawing/window_images.h"

#include "drawing_desk.h"
#include "platform/os/files.h"
#include "session/installation.h"
#include "session/order_output.h"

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

}  // namespace
}  // namespace rvde
