#pragma once

// Valtis is glass with a coating on its inside face. Each of its four glass types goes with one low-E
// coating.

#include <string_view>

namespace rvde {

struct ValtisFamily {
  std::string_view glassType;
  std::string_view coating;
};

/// In the order in which a coating is tested against them.
inline constexpr ValtisFamily kValtisFamilies[] = {
    {"87", "270"}, {"84", "340"}, {"85", "452"}, {"81", "366"}};

/// The family whose coating occurs in `coating`, and that of a glass type. Null where there is none.
const ValtisFamily* valtisFamilyOfCoating(std::string_view coating);
const ValtisFamily* valtisFamilyOfGlass(std::string_view glassType);

/// The glass type for a coating; "81" for one of no family.
std::string_view valtisTypeOf(std::string_view coating);

/// The glass type that a dealer's package couples to a coating: "87" for one that holds `key`, and otherwise
/// as valtisTypeOf. Most packages key on "270".
std::string_view coupledGlassType(std::string_view key, std::string_view coating);

}  // namespace rvde
