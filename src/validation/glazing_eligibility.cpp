#include "validation/glazing_eligibility.h"

#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {

bool comcanhaveglassoverride(const Session& session, const Row& row, std::string_view upgrades) {
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, row[fmodelno]);
  if (!model) return false;

  if (containsAnyCase(upgrades, "TG") || containsAnyCase(upgrades, "3S")) {
    const auto isCoated = [&row](const TextField& type) {
      return sameAsOneOf(row[type], {"81", "84", "85", "87"});
    };
    return (*model)[kxwin::ftrgl.emsk] == "PROMPT" && !(isCoated(fglassty1) && isCoated(fglassty2));
  }
  return containsAnyCase(upgrades, "TS") && (*model)[kxwin::ftdgl.emsk] == "PROMPT";
}

}  // namespace rvde
