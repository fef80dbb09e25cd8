#pragma once

#include <string_view>

namespace rvde {

class Row;
class Session;

/// Whether a line or sub-unit, by its model and glass types, may take the first of the glazing upgrades "TG",
/// "3S" and "TS" that occurs in `upgrades`.
bool comcanhaveglassoverride(const Session& session, const Row& row, std::string_view upgrades);

}  // namespace rvde
