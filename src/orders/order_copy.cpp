/*
 * Builds a copy of an order as pending rows in the target's tables and lists the rows it appends,
 * so that they can be taken back. The constructor does all the copying, and `store` hands the
 * tables to the caller's commit. The rows outlast the copy only if the caller then empties the
 * list with `keep`; otherwise the list's destructor removes them.
 */
#include "orders/order_copy.h"

#include "schema/order_fields.h"
#include "session/dealer_rules.h"
#include "session/option_defaults.h"
#include "session/order_state.h"

namespace rvde {

OrderCopy::OrderCopy(const OrderTables& source, const Row& header, const OrderTables& target,
                     std::string_view number, const Rows::Filter& takesAccessory)
    : OrderCopy(source, header, target, number, CopyRules{.takesAccessory = takesAccessory}) {}

OrderCopy::OrderCopy(const OrderTables& source, const Row& header, const OrderTables& target,
                     std::string_view number, const CopyRules& rules)
    : target_(target), header_(header.copyAs(target.headers().layout())) {
  // All serials are taken before a row is appended: failing to get one ends the program, which stores
  // whatever is pending.
  std::vector<Added> details;
  const auto renumbered = [&](Table& table, const Row& original) {
    Row copy = original.copyAs(table.layout());
    copy.set(fwkorderno, number);
    copy.set(fserialno, rules.nextSerial ? rules.nextSerial() : target.comnewserialno());
    details.push_back({&table, copy});
    return copy;
  };
  for (const Row& line : rules.linesAsStored ? source.linesAsStoredOf(header) : source.linesOf(header)) {
    const std::string lineSerial = renumbered(target.lines(), line)[fserialno];
    if (rules.takesUnitsOf && !rules.takesUnitsOf(line)) continue;
    for (const Row& unit :
         rules.unitsBySerialAlone ? source.unitsNamingSerialOf(line) : source.unitsOf(line)) {
      renumbered(target.units(), unit).set(fserialno2, lineSerial);
    }
  }
  for (const Row& accessory : source.accessoriesOf(header)) {
    if (!rules.takesAccessory || rules.takesAccessory(accessory)) renumbered(target.accessories(), accessory);
  }

  // The header is listed first, and the clean-up runs from the front, so it is also the first row
  // to be taken away.
  header_.set(fwkorderno, number);
  header_ = add(target.headers(), header_);
  for (const Added& detail : details) add(*detail.table, detail.row);
}

// True is not yet the end: a commit that only stages can still fail later, so the caller calls
// `keep` once all is stored.
bool OrderCopy::store(const std::function<bool(Table&)>& commit) {
  return commit(target_.lines()) && commit(target_.units()) && commit(target_.accessories()) &&
         commit(target_.headers());
}

Row OrderCopy::add(Table& table, const Row& values) {
  return added_.emplace_back(Added{&table, table.append(values)}).row;
}

OrderCopy::AddedRows::~AddedRows() {
  for (auto& [table, row] : *this) {
    try {
      // A row still pending is simply dropped; one already stored has to be deleted and that
      // deletion committed. The `try` stands inside the loop so that one failing row does not keep
      // the others from being removed.
      if (row.isAppended()) {
        table->revert(row);
      } else {
        row.remove();
        static_cast<void>(table->commit(row));
      }
    } catch (const TableError&) {
      // The caller is reporting a failure already, and a row without its header is never seen.
    }
  }
}

void takeRulesOf(const OpenOrder& original, const OpenOrder& copy) {
  copy.group<DealerRules>() = original.group<DealerRules>();
  copy.group<OptionDefaults>() = original.group<OptionDefaults>();
  copy.state().goutsidesalesorder = original.state().goutsidesalesorder;
  copy.state().gapplystockpricing = original.state().gapplystockpricing;
}

}  // namespace rvde
