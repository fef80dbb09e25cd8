/*
 * Measures what costing takes at two scales: one glass part priced a thousand times over, and a
 * whole cost run of a 50-line work order. The second figure first fills the transaction table and
 * a bill of materials, so that the run has to work against a plant's volume of records.
 */
#include <fmt/core.h>

#include "costing/cost_run.h"
#include "costing/part_cost.h"
#include "harness/figure.h"
#include "schema/glass_tables.h"
#include "schema/kxitm.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// A 25 by 40 lite of clear glass with 366N.
void makeGlassOnly(Row& line) {
  line.set(fmodelno, "IGU");
  line.set(fcolor, "");
  line.set(fglassty1, "CL");
  line.set(flowe, "366N");
  line.set(fglstr, "22");
  line.set(fig_lites, 2);
  line.set(fhorgl1, 25);
  line.set(fvergl1, 40);
  line.set(fglsqinch1, 1000);
}

const bench::Figure kGlass("costing.igu_us", 2000, [] {
  Workstation desk;
  OpenOrder& order = desk.newOrder();
  // The glass fields are set on a copy, not on the row that belongs to the order.
  Row line = desk.addLine(order).copy();
  makeGlassOnly(line);
  // Milliseconds for a thousand lites are microseconds for one.
  const auto costAThousand = [&] {
    for (int i = 0; i < 1000; ++i) bench::keep(comgetcostforonepart(order, line, "GLASS", 1));
  };
  return bench::timeRuns(10, costAThousand).median();
});

/// 200,000 transactions of other orders, 30 parts in the bill of every model, and an order of 50 lines.
const bench::Figure kSave("costing.save_ms", 300, [] {
  Workstation desk(sample::Kind::Plant);
  {
    Table records = desk.files().open(kxwtxn::table);
    for (int i = 0; i < bench::fixtureOf(200000); ++i) {
      Row record = records.append();
      // Twenty transactions share an order number: rows 0 to 19 get 100000 and rows 20 to 39 get
      // 100001. A quick run has 2,000 rows and so 100 orders.
      record.set(kxwtxn::fwkorderno, fmt::format("{}", 100000 + i / 20));
      record.set(kxwtxn::fserialno, fmt::format("{}", 500000 + i));
      record.set(kxwtxn::fserialno2, fmt::format("{}", 500000 + i));
      record.set(kxwtxn::faltcode, "LK100WH");
      record.set(kxwtxn::fpartno, "CAMLOCK-WH");
      record.set(kxwtxn::fusetot, 1);
    }
    static_cast<void>(records.commit());
  }
  std::string memo;
  for (const std::string_view part : {"LK100WH", "CR200WH", "SL010WH", "FT004", "SB125", "FR100"}) {
    for (int i = 0; i < 5; ++i)
      memo += fmt::format("{:<15}{:<10}{:<3}{}\r", part, "EA", "ASM", "lhormfsize / 12 + 1");
  }
  // The key holds the model padded to 15 characters and then the color.
  desk.changeReference(kxbom::table).find(kxbom::FMODELNO, "3121           WH")->set(kxbom::fbillofmat, memo);
  OpenOrder& order = desk.newOrder(OrderKind::WorkOrder);
  for (int i = 0; i < 50; ++i) {
    Row line = desk.addLine(order, {.model = "3121", .width = 36, .height = 48, .quantity = 2});
    line.set(fcolor, "WH");
    line.set(favailcomp, 2);
  }
  return bench::timeRuns(10, [&] { CostRun(order).run(order.number(), "VALIDATE"); }).median();
});

}  // namespace
}  // namespace rvde
