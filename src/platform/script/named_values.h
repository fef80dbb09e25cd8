#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/value.h"

namespace rvde {

/// The values that a formula or a script may read. Names compare without regard to case.
class NamedValues {
 public:
  NamedValues() = default;
  NamedValues(std::initializer_list<std::pair<std::string_view, Value>> values);

  /// Adds the name, or replaces its value.
  void set(std::string_view name, Value value);

  /// Null when the name was not given.
  const Value* find(std::string_view name) const;

  /// Throws ScriptError when the name was not given.
  const Value& at(std::string_view name) const;

 private:
  struct AnyCaseOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  std::map<std::string, Value, AnyCaseOrder> values_;
};

}  // namespace rvde
