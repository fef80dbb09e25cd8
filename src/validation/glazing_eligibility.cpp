#include "validation/glazing_eligibility.h"

#include "platform/base/text.h"
#include "schema/kxwin.h"
#include "schema/order_fields.h"
#include "session/session.h"

namespace rvde {

namespace {

/// A mask offers its option when it reads "PROMPT", in any case and with blanks around it.
bool offers(std::string_view mask) {
  return sameTextAnyCase(trim(mask), "PROMPT");
}

}  // namespace

bool comcanhaveglassoverride(const Session& session, const Row& row, std::string_view upgrades) {
  const std::optional<Row> model = session.reference(kxwin::table).find(kxwin::FMODELNO, row[fmodelno]);
  if (!model) return false;

  if (containsAnyCase(upgrades, "TG") || containsAnyCase(upgrades, "3S")) {
    const auto isCoated = [&row](const TextField& type) {
      return sameAsOneOf(row[type], {"81", "84", "85", "87"});
    };
    return offers((*model)[kxwin::ftrgl.emsk]) && !(isCoated(fglassty1) && isCoated(fglassty2));
  }
  return containsAnyCase(upgrades, "TS") && offers((*model)[kxwin::ftdgl.emsk]);
}

}  // namespace rvde
