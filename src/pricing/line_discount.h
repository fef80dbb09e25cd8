#pragma once

// Where a line's discount comes from: its series or its dealer's script, then the dealer's rules by model and
// by option. A manual discount, `fdiscadj`, wins over all of them.

#include <optional>
#include <string_view>

#include "platform/tables/row.h"
#include "session/order_kind.h"

namespace rvde {

class OpenOrder;
class Session;

struct DiscountOptions {
  /// Sets the discount although the line has a manual one.
  bool bypassManualDiscount = false;

  /// Takes the dealer's values where the header's would apply.
  bool forceWholesale = false;

  /// The kind of document in hand, `gdoctype`; the order's own when empty. A quote that is being converted
  /// stays in hand while its work order's lines are priced.
  std::optional<OrderKind> documentKind;
};

/// What `comspecialoptiondiscount` answers for a line that keeps its manual discount.
inline constexpr Decimal kManualDiscountStands = -99.99;

/// Writes the line's `fdiscount` from the dealer's option-discount script, or else from its series, and
/// answers it. A garden window is left alone and answers 0.
Decimal comspecialoptiondiscount(const OpenOrder& order, Row line, const DiscountOptions& options = {});

/// The same with the series discounts of `dealer` in place of the order's dealer, or of no dealer. Whether
/// `dealer` is a sub-account also decides whose script is asked.
Decimal comspecialoptiondiscount(const OpenOrder& order, Row line, const DiscountOptions& options,
                                 const std::optional<Row>& dealer);

/// A dealer's quote discount for a model, or what its script gives `line`, from the live tables or from their
/// dated copies with a suffix such as "15140". It is 0 when the dealer or the copies are not there.
Decimal comgetversiondiscount(const Session& session, std::string_view dealerNumber, std::string_view model,
                              std::string_view version, const Row& line);

/// The discount that the dealer's rules give a model on this kind of order, or on `askedAs`, or 0. Writes
/// nothing. Without `askedAs` it goes by the order's own kind, the document kind that its callers ask by.
Decimal checkpricingdiscounts(const OpenOrder& order, std::string_view productLine, std::string_view model,
                              std::optional<OrderKind> askedAs = std::nullopt);

/// Applies the dealer's override for one option of a line, and answers the discount written, or 0. A sub-unit
/// takes none.
Decimal comoptionpriceoverride(const OpenOrder& order, Row line, std::string_view option);

/// The test of `comoptionpriceoverride` for any window line, whatever its model and manual discount. Only the
/// option's first override counts: it is marked as applied or not, and when it applies its discount is
/// written and answered.
std::optional<Decimal> applyOptionOverride(const OpenOrder& order, Row line, std::string_view option);

/// Tries every override of the dealer that names an option, a setting and a discount on `line`, in their
/// order, and answers the largest discount that one granted, or 0. Each try has the effects of
/// `comoptionpriceoverride`, so the line keeps the discount of the last override that applied. `line` may
/// be a row of the order's tables or of a scratch copy, such as an order being received.
Decimal checkforoptiondiscount(const OpenOrder& order, Row line);

/// Garden windows are sold at list, whatever the dealer's discounts.
bool isGardenModel(std::string_view model);

/// Takes the package discount from a line of package NP that no longer has the package's glass. Answers the
/// discount written, or 0.
Decimal validatenpdiscount(const OpenOrder& order, Row line);

}  // namespace rvde
