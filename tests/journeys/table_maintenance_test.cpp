#include "app/maintenance/table_maintenance.h"

#include <gmock/gmock.h>

#include "platform/os/paths.h"
#include "platform/tables/table.h"
#include "support/user.h"
#include "support/workstation.h"

namespace rvde {
namespace {

using forms::Key;

struct TableMaintenance : testing::Test {
  TableMaintenance() { desk.prompts.screen = &user.prompts(); }

  Workstation desk;
  User user;
};

// The chosen table stays open in the dialog, shared, for as long as it is chosen: no other workstation can
// take it for itself meanwhile. Closing the dialog lets it go.
TEST_F(TableMaintenance, TheChosenTableStaysOpenWhileItIsChosen) {
  const std::filesystem::path file = desk.files().dataDirectory() / "usepbd.dbf";
  user.start([&] { comedittables(desk.session); });
  desk.prompts.chosenPath = file;
  user.click("Select KTR Table");
  ASSERT_EQ(user.text("table"), textOfPath(file));
  EXPECT_THROW(Table::open(file, {.exclusive = true, .lockSeconds = 0}), TableError);
  user.press(Key::Escape);
  ASSERT_TRUE(user.hasEnded());
  EXPECT_NO_THROW(Table::open(file, {.exclusive = true, .lockSeconds = 0}));
}

}  // namespace
}  // namespace rvde
