/*
 * Checks that a working table gets a file of its own, apart from others with the same layout, and
 * removes it when its owner goes.
 */
#include "session/working_table.h"

#include <gmock/gmock.h>

#include "schema/default_rows.h"
#include "session/installation.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(WorkingTable, LiesInTheTemporaryFolderUnderANameOfItsOwnAndGoesWithItsOwner) {
  Workstation desk;
  std::filesystem::path first;
  {
    WorkingTable one(desk.session, default_rows::table.layout());
    WorkingTable two(desk.session, default_rows::table.layout());
    first = one.file();
    EXPECT_EQ(first.parent_path(), desk.session.installation().gtempdir);
    EXPECT_NE(first, two.file());
    one.table().append().set(default_rows::option, "LowE");
    EXPECT_EQ(one.table().rows().count(), 1u);
    EXPECT_TRUE(two.table().rows().empty());
    EXPECT_TRUE(Table::exists(first));
  }
  // Only the path was kept from the inner block, so the file's absence here is due to the
  // destructor.
  EXPECT_FALSE(Table::exists(first));
}

}  // namespace
}  // namespace rvde
