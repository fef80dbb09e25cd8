/*
 * Keeps values in a map whose order ignores case, so that adding and looking up agree on which
 * spellings are one name.
 */
#include "platform/script/named_values.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/script/tree.h"

namespace rvde {

NamedValues::NamedValues(std::initializer_list<std::pair<std::string_view, Value>> values) {
  for (const auto& [name, value] : values) set(name, value);
}

void NamedValues::set(std::string_view name, Value value) {
  // A name given twice keeps its first spelling and takes the last value.
  values_.insert_or_assign(std::string(name), std::move(value));
}

const Value* NamedValues::find(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

const Value& NamedValues::at(std::string_view name) const {
  const Value* value = find(name);
  if (value == nullptr) throw script::unknownName(name);
  return *value;
}

bool NamedValues::AnyCaseOrder::operator()(std::string_view a, std::string_view b) const {
  // Price and PRICE each fail to come before the other, which the map takes as the same key.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

}  // namespace rvde
