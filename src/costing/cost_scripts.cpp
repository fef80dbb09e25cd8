#include "costing/cost_scripts.h"

#include "platform/base/text.h"
#include "platform/script/script.h"
#include "schema/price_tables.h"

namespace rvde {

std::optional<CostScript> CostScript::find(const Table& scripts, std::string_view vendor,
                                           std::string_view part) {
  const std::optional<Row> row = scripts.find(rvcstscrpt::VENDORPART, trim(vendor) + trimRight(part));
  if (!row) return {};
  return CostScript((*row)[rvcstscrpt::fcostscrpt]);
}

std::optional<Decimal> CostScript::amount(std::string_view result, NamedValues inputs, const Row* row) const {
  const auto fieldOfRow = [row](std::string_view name) -> std::optional<Value> {
    if (!row || name.size() > FieldName::kLongest || !row->has(name)) return {};
    return row->value(name);
  };
  inputs.set(result, 0);
  try {
    const Value value = Script(text_).run(inputs, {result}, fieldOfRow).results.at(result);
    if (value.type() != Value::Type::Number) return {};
    return value.number();
  } catch (const ScriptError&) {
    return {};
  }
}

}  // namespace rvde
