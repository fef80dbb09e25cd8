#pragma once

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "session/database.h"
#include "support/workstation.h"

namespace rvde {

/// No stored item lacks its order, and no unit its line.
inline void expectWholeOrders(const OrderTables& tables) {
  for (const Table* items : {&tables.lines(), &tables.accessories()}) {
    for (const Row& item : items->rows()) EXPECT_TRUE(tables.headerOf(item)) << "Item " << item[fserialno];
  }
  for (const Row& unit : tables.units().rows())
    EXPECT_TRUE(tables.lineOf(unit)) << "Unit " << unit[fserialno];
}

/// Every table and tag under the drive root can be read whole: the installation's, the other plant's and the
/// orders held for review. No stored row lacks its order or its line.
inline void expectSoundData(const Workstation& desk) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(desk.files().root())) {
    if (!sameTextAnyCase(file.path().extension().string(), ".dbf")) continue;
    EXPECT_NO_THROW(Table::open(file.path()).verify()) << file.path();
  }
  Workstation reader = desk.another();
  for (const OrderKind kind : {OrderKind::Quote, OrderKind::WorkOrder})
    expectWholeOrders(reader.tables(kind));
  if (reader.session.database().gplantdatabase) expectWholeOrders(OrderTables::held(reader.session));
}

}  // namespace rvde
