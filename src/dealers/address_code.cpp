/*
 * Adds up one table number for each digit of the current year and month. A table that fails its
 * checks gives no code.
 */
#include "dealers/address_code.h"

#include <array>

#include "platform/base/text.h"
#include "session/session.h"

namespace rvde {
namespace {

std::optional<std::array<int, 10>> digitTable(const Settings& settings) {
  const std::vector<std::string> entries = words(settings[gaddresscodedigits], " ,\t");
  if (entries.size() != 10) return std::nullopt;
  std::array<int, 10> table{};
  for (size_t digit = 0; digit < entries.size(); ++digit) {
    const std::string& entry = entries[digit];
    // Four digits at most also keep `stoi` from throwing.
    if (entry.size() > 4 || entry.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    table[digit] = std::stoi(entry);
  }
  return table;
}

}  // namespace

std::optional<std::int64_t> comeditdealeraddresscode(const Session& session) {
  const std::optional<std::array<int, 10>> table = digitTable(session.settings());
  if (!table) return std::nullopt;
  const Date today = session.clock().today();
  const std::string yearAndMonth =
      padLeft(std::to_string(today.year()), 4, '0') + padLeft(std::to_string(today.month()), 2, '0');
  // In October 2024 the digits 202410 add entries 2, 0, 2, 4, 1 and 0; six entries of at most 9999
  // stay below 60,000.
  std::int64_t code = 0;
  for (const char digit : yearAndMonth) code += (*table)[digit - '0'];
  return code;
}

}  // namespace rvde
