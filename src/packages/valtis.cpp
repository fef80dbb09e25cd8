/*
 * Matches low-E coatings to Valtis glass types by searching for the family's number inside the
 * coating code, so "270N" finds the family of "270".
 */
#include "packages/valtis.h"

#include "platform/base/text.h"

namespace rvde {

const ValtisFamily* valtisFamilyOfCoating(std::string_view coating) {
  for (const ValtisFamily& family : kValtisFamilies) {
    if (contains(coating, family.coating)) return &family;
  }
  return nullptr;
}

const ValtisFamily* valtisFamilyOfGlass(std::string_view glassType) {
  for (const ValtisFamily& family : kValtisFamilies) {
    if (trimmedView(glassType) == family.glassType) return &family;
  }
  return nullptr;
}

std::string_view valtisTypeOf(std::string_view coating) {
  const ValtisFamily* family = valtisFamilyOfCoating(coating);
  return family ? family->glassType : "81";
}

std::string_view coupledGlassType(std::string_view key, std::string_view coating) {
  // The key is tested first and can override a family: with key "366", "366N" gives "87", where
  // valtisTypeOf gives "81".
  if (containsAnyCase(coating, key)) return "87";
  if (containsAnyCase(coating, "340")) return "84";
  if (containsAnyCase(coating, "452")) return "85";
  return "81";
}

}  // namespace rvde
