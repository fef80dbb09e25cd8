#pragma once

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "schema/order_fields.h"
#include "support/workstation.h"

namespace rvde {

/// Every table and tag of the installation can be read whole, and no stored row lacks its order or its line.
inline void expectSoundData(const Workstation& desk) {
  for (const auto& file : std::filesystem::directory_iterator(desk.files().dataDirectory())) {
    if (!sameTextAnyCase(file.path().extension().string(), ".dbf")) continue;
    EXPECT_NO_THROW(Table::open(file.path()).verify()) << file.path();
  }
  Workstation reader = desk.another();
  for (const OrderKind kind : {OrderKind::Quote, OrderKind::WorkOrder}) {
    const OrderTables& tables = reader.tables(kind);
    for (const Table* items : {&tables.lines(), &tables.accessories()}) {
      for (const Row& item : items->rows()) EXPECT_TRUE(tables.headerOf(item)) << "Item " << item[fserialno];
    }
    for (const Row& unit : tables.units().rows())
      EXPECT_TRUE(tables.lineOf(unit)) << "Unit " << unit[fserialno];
  }
}

}  // namespace rvde
