#pragma once

#include <string_view>

namespace rvde {

enum class OrderKind { WorkOrder, Quote };

/// As messages and log lines name it.
constexpr std::string_view doctypeOf(OrderKind kind) {
  return kind == OrderKind::Quote ? "QUOTE" : "WORK ORDER";
}

}  // namespace rvde
