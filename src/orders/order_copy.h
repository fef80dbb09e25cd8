#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "session/open_order.h"
#include "session/order_tables.h"

namespace rvde {

/// What a copy takes along, and where its serials come from.
struct CopyRules {
  /// Accessories that it refuses stay behind.
  Rows::Filter takesAccessory;

  /// Lines whose sub-units come along; every line's when empty.
  Rows::Filter takesUnitsOf;

  /// Lines in the order they were stored rather than by item number, for a copy whose serials follow the
  /// source's own order of entry.
  bool linesAsStored = false;

  /// A line's sub-units are all that name its serial, whatever order number they carry, for a copy from a
  /// database whose serials come from one counter.
  bool unitsBySerialAlone = false;

  /// One serial at each call, in the order line, its sub-units, the next line, ..., then the accessories.
  /// The target's counter when empty. It may throw to give up: every serial is taken before a row is added.
  std::function<std::string()> nextSerial;
};

/// A copy of an order in the making, under a new number and new serials, with each sub-unit under the copy of
/// its line. Its rows are pending in the target tables, where they can be changed before they are stored.
///
/// A copy that is not kept takes its rows away again, stored or not, so no way out leaves half an order.
class OrderCopy {
 public:
  /// `target` may be `source`. Accessories that `takesAccessory` refuses stay behind.
  OrderCopy(const OrderTables& source, const Row& header, const OrderTables& target, std::string_view number,
            const Rows::Filter& takesAccessory = {});
  OrderCopy(const OrderTables& source, const Row& header, const OrderTables& target, std::string_view number,
            const CopyRules& rules);
  OrderCopy(const OrderCopy&) = delete;
  OrderCopy& operator=(const OrderCopy&) = delete;

  Row& header() { return header_; }

  /// Has `commit` store each table, or stage it in a transaction, up to the first that fails. The header goes
  /// last, so that nobody finds the order before it is whole.
  [[nodiscard]] bool store(const std::function<bool(Table&)>& commit);

  void keep() { added_.clear(); }

 private:
  struct Added {
    Table* table;
    Row row;
  };

  /// Takes away whatever is still listed when it ends.
  struct AddedRows : std::vector<Added> {
    ~AddedRows();
  };

  Row add(Table& table, const Row& values);

  const OrderTables& target_;
  AddedRows added_;
  Row header_;
};

/// Gives an open copy the pricing rules that were loaded for its original: the dealer's rules and option
/// defaults, and whether it is an outside sale or priced from stock.
void takeRulesOf(const OpenOrder& original, const OpenOrder& copy);

}  // namespace rvde
