/*
 * Finds a stored cost script by vendor and part, then runs it over the caller's inputs and up to
 * two table rows. The single-result call goes through the multi-result one, so both fail alike.
 * Script and arithmetic errors become an empty answer.
 */
#include "costing/cost_scripts.h"

#include "platform/base/text.h"
#include "platform/script/script.h"
#include "schema/price_tables.h"

namespace rvde {

std::optional<CostScript> CostScript::find(const Table& scripts, std::string_view vendor,
                                           std::string_view part) {
  // The vendor is not padded, so "CARDINAL" and "ADDFORNEAT" are sought as "CARDINALADDFORNEAT".
  const std::optional<Row> row = scripts.find(rvcstscrpt::VENDORPART, trim(vendor) + trimRight(part));
  if (!row) return {};
  return CostScript((*row)[rvcstscrpt::fcostscrpt]);
}

std::optional<Decimal> CostScript::amount(std::string_view result, NamedValues inputs, const Row* row,
                                          const Row* also) const {
  const std::optional<NamedValues> results = amounts({result}, std::move(inputs), row, also);
  if (!results) return {};
  return results->at(result).number();
}

std::optional<NamedValues> CostScript::amounts(std::initializer_list<std::string_view> results,
                                               NamedValues inputs, const Row* row, const Row* also) const {
  const auto fieldOf = [](const Row* source, std::string_view name) -> std::optional<Value> {
    if (!source || name.size() > FieldName::kLongest || !source->has(name)) return {};
    return source->value(name);
  };
  const auto fieldOfRow = [&fieldOf, row, also](std::string_view name) -> std::optional<Value> {
    if (std::optional<Value> value = fieldOf(row, name)) return value;
    return fieldOf(also, name);
  };
  // Set last, the zero replaces an input of the same name.
  for (const std::string_view result : results) inputs.set(result, 0);
  try {
    NamedValues values = Script(text_).run(inputs, results, fieldOfRow).results;
    for (const std::string_view result : results) {
      // One result that is not a number discards them all, so a caller never gets a partial set.
      if (values.at(result).type() != Value::Type::Number) return {};
    }
    return values;
  } catch (const ScriptError&) {
    return {};
  } catch (const ArithmeticError&) {
    return {};
  }
}

}  // namespace rvde
