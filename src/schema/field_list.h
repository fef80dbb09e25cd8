#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "platform/tables/field.h"

namespace rvde {
namespace detail {

template <typename Part>
inline constexpr size_t kFieldsIn = 1;
template <size_t Count>
inline constexpr size_t kFieldsIn<std::array<Field, Count>> = Count;

constexpr std::span<const Field> fieldsIn(const Field& field) {
  return {&field, 1};
}
constexpr std::span<const Field> fieldsIn(std::span<const Field> list) {
  return list;
}

}  // namespace detail

/// The columns of a table as a constant, put together from fields and from other such lists.
template <typename... Parts>
constexpr auto fieldList(const Parts&... parts) {
  constexpr size_t kCount = (detail::kFieldsIn<Parts> + ...);
  std::array<const Field*, kCount> fields{};
  size_t column = 0;
  for (const std::span<const Field> part : {detail::fieldsIn(parts)...}) {
    for (const Field& field : part) fields[column++] = &field;
  }
  return [&]<size_t... Column>(std::index_sequence<Column...>) {
    return std::array<Field, kCount>{*fields[Column]...};
  }
  (std::make_index_sequence<kCount>());
}

}  // namespace rvde
