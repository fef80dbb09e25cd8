#include "dealers/item_import.h"

#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "schema/dealer_lists.h"
#include "support/workstation.h"

namespace rvde {
namespace {

// The import takes every line after the header line as an item and checks none of their values, so a line
// of blanks between two items is an item of its own, with nothing in it.
TEST(ItemImport, EveryLineAfterTheHeaderLineBecomesAnItem) {
  Workstation desk;
  const std::filesystem::path file = desk.files().root() / "items.csv";
  writeFile(file, "FCATEGORY,FCODE,FDESC,FPRICE\r\nLABOR,L1,Haul away,25\r\n   \r\nLABOR,L2,Caulk,4\r\n");
  Table items = desk.session.open(dealeritems::table);
  const auto count = [&] { return items.rows().count(); };
  const auto before = count();

  importDealerItemFile(desk.session, file, ExistingItems::Keep);

  EXPECT_EQ(count(), before + 3);
}

}  // namespace
}  // namespace rvde
