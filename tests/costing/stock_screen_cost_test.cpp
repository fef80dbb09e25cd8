#include <fmt/core.h>
#include <gmock/gmock.h>

#include "costing/cost_run.h"
#include "platform/base/text.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A made-up screen in the bill of a white 36 by 48 window, which the screen vendor also keeps in stock.
TEST(StockScreenCost, TheVendorsStockScreenStandsInForAMadeUpOne) {
  Workstation desk{sample::Kind::Plant};
  desk.changeReference(kxbom::table)
      .find(kxbom::FMODELNO, "3121           WH")
      ->set(kxbom::fbillofmat, fmt::format("{:<15}{:<10}{:<3}{}\r", "SCREEN", "EA", "ASM", "1"));
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  Row line = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 1});
  line.set(fcolor, "WH");
  line.set(fsashes, 1);
  line.set(fwindows, 0);
  line.set(favailcomp, 1);
  Row stock = desk.changeReference(ztstkpds::table).append();
  stock.set(ztstkpds::fvendor, "ALUMINITE");
  stock.set(ztstkpds::fmodelno, "3121");
  stock.set(ztstkpds::fhormfsize, line[fhormfsize]);
  stock.set(ztstkpds::fvermfsize, line[fvermfsize]);
  stock.set(ztstkpds::fscreen, line[fscreen]);
  stock.set(ztstkpds::fcolor, "WH");
  stock.set(ztstkpds::faltcode, "scr3648wh");
  // The stock screen's code is the part's alternate code as it is written, small letters and all.
  Row part = order.tables().companion(kxitm::table).append();
  part.set(kxitm::fpartno, "AL-3648");
  part.set(kxitm::faltcode, "scr3648wh");
  part.set(kxitm::fcycle, true);

  CostRun(order).run(order.number(), "VALIDATE");
  std::vector<std::string> parts;
  for (const Row& record : order.tables().materials().rows()) {
    parts.push_back(trim(record[kxwtxn::faltcode]) + " " + trim(record[kxwtxn::fpartno]));
  }
  EXPECT_THAT(parts, testing::ElementsAre("scr3648wh AL-3648"));

  // A unit counted as one window keeps its made-up screen.
  for (Row record : order.tables().materials().rows()) record.remove();
  line.set(fwindows, 1);
  CostRun(order).run(order.number(), "VALIDATE");
  parts.clear();
  for (const Row& record : order.tables().materials().rows()) parts.push_back(trim(record[kxwtxn::faltcode]));
  EXPECT_THAT(parts, testing::ElementsAre("SCREEN"));
}

}  // namespace
}  // namespace rvde
