#include <gtest/gtest.h>

#include "costing/stock_screens.h"
#include "schema/materials.h"
#include "schema/order_fields.h"
#include "schema/order_layouts.h"
#include "schema/production.h"
#include "support/workstation.h"

namespace rvde {
namespace {

/// The stock list of a plant holding one screen of a long model number: 35 1/2 by 77 3/4, code H, white.
struct StockList {
  StockList() {
    Table& stock = desk.emptyTable(ztstkpds::table);
    Row screen = stock.append();
    screen.set(ztstkpds::fvendor, "ALUMINITE");
    screen.set(ztstkpds::fmodelno, "68421X");
    screen.set(ztstkpds::fhormfsize, Decimal(35.5));
    screen.set(ztstkpds::fvermfsize, Decimal(77.75));
    screen.set(ztstkpds::fscreen, "H");
    screen.set(ztstkpds::fcolor, "WH");
    screen.set(ztstkpds::faltcode, "SCR-PD36 ");
    Row door = stock.append();
    door.copyFieldsFrom(screen);
    door.set(ztstkpds::fmodelno, "3821");
  }

  Workstation desk{sample::Kind::Plant};
};

TEST(StockScreenLookup, TheWholeModelAndNoWindowsFindThePart) {
  const StockList list;
  struct Case {
    const char* model;
    int windows;
    const char* colour;
    const char* part;
  };
  const Case cases[] = {
      {"68421X", 0, "WH", "SCR-PD36"},
      {"68421X", 1, "WH", ""},  // a unit of windows never takes one
      {"6842", 0, "WH", ""},    // all six characters are the key
      {"68421X", 0, "W", ""},
  };
  for (const Case& c : cases) {
    const StockScreenQuestion screen{c.model, Decimal(35.5), Decimal(77.75), c.colour, c.windows, "H"};
    EXPECT_EQ(screenisstock(list.desk.session, screen), c.part)
        << c.model << " " << c.windows << " " << c.colour;
  }
}

TEST(StockScreenLookup, APatioDoorScreenIsFoundByItsFirstFourCharactersAndTheCodesAsPassed) {
  const StockList list;
  struct Case {
    const char* model;
    const char* screenCode;
    const char* colour;
    bool stock;
  };
  const Case cases[] = {
      {"3821", "H", "WH", true},
      {"3821X", "H", "WH", true},  // the first four characters are the key
      {"3821", "H", "", true},     // no colour continues into every colour
      {"3821", "H", "W", true},    // one letter finds the colours that begin with it
      {"3821", "H", "B", false},
      {"3821", "", "WH", false},  // no blank is added, so the colour stands where the code would
      {"3821", "S", "WH", false},
  };
  for (const Case& c : cases) {
    const DoorScreen screen{c.model, Decimal(35.5), Decimal(77.75), c.screenCode, c.colour};
    EXPECT_EQ(comscreenisstock(list.desk.session, screen), c.stock)
        << c.model << " '" << c.screenCode << "' '" << c.colour << "'";
  }
}

TEST(StockScreenLookup, OnlyALineOrASubUnitIsAskedOfItsOwnRow) {
  const StockList list;
  Table lines = Table::inMemory(kxwot::table);
  Table units = Table::inMemory(kxwow::table);
  Table batches = Table::inMemory(kxbat::table);
  Row line = lines.append();
  line.set(fmodelno, "68421X");
  line.set(fhormfsize, Decimal(35.5));
  line.set(fvermfsize, Decimal(77.75));
  line.set(fscreen, "H");
  line.set(fcolor, "WH");
  EXPECT_TRUE(screenisstock(list.desk.session, line));
  line.set(fwindows, 2);
  EXPECT_FALSE(screenisstock(list.desk.session, line));

  Row unit = units.append();
  unit.copyFieldsFrom(line);
  unit.set(fwindows, 0);
  EXPECT_TRUE(screenisstock(list.desk.session, unit));
  const Row batchRow = batches.append();
  EXPECT_FALSE(screenisstock(list.desk.session, batchRow));
}

}  // namespace
}  // namespace rvde
