/*
 * Checks that makeRoomForScreenColours widens the screen colour field of two tables on disk from
 * two letters to six and keeps their rows. Each test starts with both tables made anew, one row in
 * each, calls the function on the session and reads the result back from the files. A table that
 * is open elsewhere is left for a later call, and one that is already wider is not narrowed.
 */
#include "store/screen_colour_width.h"

#include <gmock/gmock.h>

#include "platform/os/paths.h"
#include "schema/kxwds.h"
#include "session/data_directory.h"
#include "session/installation.h"
#include "store/empty_copy.h"
#include "support/workstation.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// A plant whose screen pieces, and those of its held orders, were made when a colour had two letters.
class ScreenColourWidth : public testing::Test {
 protected:
  ScreenColourWidth() {
    desk.session.data().closeAll();
    for (const fs::path& file : {pieces, heldPieces}) makeTable(file, 2);
  }

  // Takes the declared fields and swaps in a resized colour field, so the file differs from the
  // declared table in that width alone. The table already at that place is erased first, which
  // lets a test replace what the constructor made.
  static void makeTable(const fs::path& file, int colourWidth) {
    std::vector<Field> fields(kxwds::table.fields.begin(), kxwds::table.fields.end());
    for (Field& field : fields) {
      if (field == kxwds::fscreenclr) field = kxwds::fscreenclr.resized(colourWidth);
    }
    eraseTableFiles(file);
    Table table = Table::create(file, fields, kxwds::table.tags);
    Row piece = table.append();
    piece.set(kxwds::fwkorderno, "123456");
    piece.set(kxwds::fscreenclr, "WH");
  }

  static int colourWidthOf(const fs::path& file) {
    return Table::open(file).layout().field(kxwds::fscreenclr).width;
  }

  Workstation desk{sample::Kind::Plant};
  const fs::path pieces = inAnyCase(desk.session.gdatadir() / "kxwds");
  const fs::path heldPieces = inAnyCase(desk.session.installation().gedtholddir / "hrwds");
};

TEST_F(ScreenColourWidth, AStartMakesRoomForANamedColourAndKeepsThePieces) {
  makeRoomForScreenColours(desk.session, desk.session.gdatadir());
  for (const fs::path& file : {pieces, heldPieces}) {
    ASSERT_EQ(colourWidthOf(file), 6) << file;
    Table table = Table::open(file);
    Row piece = table.rows().first().value();
    EXPECT_EQ(piece[kxwds::fwkorderno], "123456");
    EXPECT_EQ(piece[kxwds::fscreenclr], "WH");
    piece.set(kxwds::fscreenclr, "BRONZE");
    EXPECT_EQ(piece[kxwds::fscreenclr], "BRONZE");
  }
  EXPECT_THAT(desk.prompts.logLines, testing::IsEmpty());
}

TEST_F(ScreenColourWidth, ATableHeldElsewhereWaitsForTheNextStartAndAWiderOneStays) {
  makeTable(heldPieces, 10);
  {
    // Stays open until the block ends, so the first call cannot widen this table and the call
    // after the block can.
    const Table other = Table::open(pieces);
    makeRoomForScreenColours(desk.session, desk.session.gdatadir());
  }
  EXPECT_EQ(colourWidthOf(pieces), 2);
  EXPECT_THAT(desk.prompts.logLines, testing::SizeIs(1)) << "logged, and nobody is asked";
  EXPECT_EQ(colourWidthOf(heldPieces), 10);

  makeRoomForScreenColours(desk.session, desk.session.gdatadir());
  EXPECT_EQ(colourWidthOf(pieces), 6);
}

}  // namespace
}  // namespace rvde
