#include "plant/route_removal.h"

#include <gtest/gtest.h>

#include "plant/ship_files.h"
#include "platform/base/text.h"
#include "platform/os/files.h"
#include "schema/production.h"
#include "schema/ship_lists.h"
#include "session/installation.h"
#include "support/workstation.h"

namespace rvde {
namespace {

TEST(RouteRemoval, TakesTheOrderAndItsScreensOffEveryListAndFreesOnlyUnshippedUnits) {
  Workstation desk(sample::Kind::Plant);
  const std::filesystem::path folder = makeFolder(desk.session.installation().gshipdir);
  for (const char* name : {"ABC0412S-001", "ABC0412M-001"}) {
    Table list = comshipfile(desk.session, folder / (std::string(name) + ".dbf"));
    for (const char* owner : {"123456", "123456-DS", "1234567"}) list.append().set(shiplist::fdupwko, owner);
    ASSERT_TRUE(list.commit());
  }
  Table units = Table::inMemory(kxwowd::table);
  for (int unit = 0; unit < 3; ++unit) {
    Row row = units.append();
    row.set(kxwowd::fwkorderno, "123456");
    row.set(kxwowd::fshipfname, "ABC0412S-001");
  }
  units.rows().toVector()[1].set(kxwowd::finvno, "INV7");
  units.rows().toVector()[2].set(kxwowd::fshipdate, Date(2026, 3, 9));

  findanddeleteorderinroute(desk.session, " 123456 ", units);

  const auto owners = [&](const char* name) {
    std::vector<std::string> all;
    const Table list = Table::open(folder / (std::string(name) + ".dbf"));
    for (const Row& row : list.rows()) all.push_back(trim(row[shiplist::fdupwko]));
    return all;
  };
  EXPECT_EQ(owners("ABC0412S-001"), std::vector<std::string>{"1234567"});
  EXPECT_EQ(owners("ABC0412M-001").size(), 3U) << "a manifest is not searched";
  const std::vector<Row> after = units.rows().toVector();
  EXPECT_EQ(after[0][kxwowd::fshipfname], "");
  EXPECT_EQ(after[1][kxwowd::fshipfname], "ABC0412S-001") << "invoiced";
  EXPECT_EQ(after[2][kxwowd::fshipfname], "ABC0412S-001") << "shipped";
}

}  // namespace
}  // namespace rvde
