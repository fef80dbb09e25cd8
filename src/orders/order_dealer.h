#pragma once

// Giving an order its dealer, or another one.

#include <string_view>

#include "platform/base/decimal.h"

namespace rvde {

class OpenOrder;
class Row;
class Session;

/// Chooses whose access restrictions govern an order of that dealer: a sub-account's own, else the login
/// account's, and the dealer's where the login account has none.
void getdealeraccessrestrictions(const Session& session, std::string_view dealerNumber);

/// Whether the user may find this row of the dealer table. Away from the plants a work order goes only to a
/// dealer whose number or master account begins with the login account.
bool isOfferedAsDealer(const OpenOrder& order, const Row& dealer);

/// Whether the order can still change hands. A plant's work order cannot once any of it is invoiced or
/// shipped, and the user is then told.
bool mayChangeDealer(const OpenOrder& order);

/// Refills the header from the dealer, and loads its restrictions, settings and markups. Nothing is
/// committed.
void fillinwom(const OpenOrder& order, const Row& dealer);

/// The three rates of a header together, in percent.
Decimal taxRateOf(const Row& header);

enum class TaxCodes { NotKept, DoNotApply, Apply };

/// At a plant or a sales office, derives `fglacct` from the order's state and rates. Tax codes apply only in
/// Washington and to a dealer who pays tax; any other order loses its code.
TaxCodes validatefglacct(const OpenOrder& order);

}  // namespace rvde
