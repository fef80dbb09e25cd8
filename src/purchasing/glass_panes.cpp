#include "purchasing/glass_panes.h"

#include "platform/base/text.h"
#include "purchasing/glass_order_fields.h"
#include "schema/materials.h"

namespace rvde {
namespace {

/// The second plant's vendor ships its 270 coatings as 272.
constexpr std::string_view kSecondPlant = "CRV";

/// The vendor makes these coatings as one.
constexpr std::string_view kSameCoatings = "i81N,i87N,i84N,i85N";

constexpr std::string_view kUnknownGlass = "****";

bool temperedForStrength(const PaneQuestion& pane) {
  return pane.tempered || (pane.place == PanePlace::Inside && pane.innerLite);
}

std::string strengthOf(const PaneQuestion& pane, std::string strength) {
  if (strength == "30" && temperedForStrength(pane)) strength = "31";
  const bool tripleSixThousand = pane.panes == 3 && beginsWithOneOf(pane.model, {"60", "61", "62", "63"});
  if (pane.place == PanePlace::Middle && tripleSixThousand && sameAsOneOf(strength, {"30", "31"}))
    return "39";
  return strength;
}

std::string typeOf(const PaneQuestion& pane, const std::string& strength, std::string type) {
  if (sameText(pane.plantCode, kSecondPlant)) {
    if (pane.place == PanePlace::Outside) {
      if (type == "270" && strength == "22") type = "272";
    } else if (type == "270" || type == "270N") {
      type = type == "270" ? "272" : "272N";
    }
  }
  return occursInAnyCase(type, kSameCoatings) ? "i81N" : type;
}

std::string vendorCodeOf(const PaneQuestion& pane, const std::string& type, const Table& glassTypes) {
  // Mends: an empty type code would begin every glass type, and the vendor would be sent the first type the
  // table lists, a glass no one chose; such a pane names no glass.
  if (occursInAnyCase(type, "CR") || type.empty()) return std::string(kUnknownGlass);
  const std::optional<Row> glass = glassTypes.findBeginning(kxgla::FGLASSTYPE, type);
  if (!glass) return std::string(kUnknownGlass);
  const bool tempered = pane.vendorTempered || (pane.place == PanePlace::Inside && pane.innerLite);
  // The vendor reads its codes at their full width, trailing blanks included.
  std::string code = glass->padded(tempered ? kxgla::fvctmpr : kxgla::fvcanld);
  const bool marked =
      pane.place == PanePlace::Outside || (pane.place == PanePlace::Inside && pane.bestPackage);
  if (marked && sameAsOneOf(trim(code), {"E340", "Q340"})) code = "!" + code;
  return code;
}

}  // namespace

PaneCodes paneCodes(const PaneQuestion& pane, const Table& glassTypes) {
  if (isBlank(pane.spec)) return {};
  const PaneStrengthAndType spec = splitPaneSpec(pane.spec);
  const std::string strength = strengthOf(pane, spec.strength);
  const std::string type = typeOf(pane, strength, spec.type);
  return {strength, vendorCodeOf(pane, type, glassTypes)};
}

}  // namespace rvde
