#pragma once

// fmt::format, taught our own types: "{}" writes each as its text(). For a width, use str() or pad.

#include <fmt/core.h>

#include <concepts>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

template <class Ours>
requires std::same_as<Ours, rvde::Decimal> || std::same_as<Ours, rvde::Date> ||
    std::same_as<Ours, rvde::DateTime>
struct fmt::formatter<Ours> {
  constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }

  auto format(const Ours& value, fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", value.text());
  }
};
