#pragma once

// The report that shows how an order's weighted energy ratings come about.

#include "platform/reports/report.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"

namespace rvde {

class OpenOrder;

/// Its rows also have `fdealerno`, `fmcompany`, `fwkorderno`, `fjobname`, `fpono`, `fitemno`, `fmodelno` and
/// `flocation`.
namespace weighted_nfrc_detail {
inline constexpr TextField fwinsize{"fwinsize", 35};
inline constexpr NumberField farea{"farea", 16, 8};
inline constexpr NumberField fareapct{"fareapct", 14, 8};
inline constexpr NumberField fuvalres{"fuvalres", 6, 2};
inline constexpr NumberField fshgres{"fshgres", 6, 2};
inline constexpr NumberField fvltres{"fvltres", 6, 2};
inline constexpr NumberField fwauval{"fwauval", 14, 8};
inline constexpr NumberField fwashg{"fwashg", 14, 8};
inline constexpr NumberField fwavlt{"fwavlt", 14, 8};
}  // namespace weighted_nfrc_detail

/// One row for each of the order's RatedUnits, in memory.
Table weightedDetailRows(const OpenOrder& order);

/// The pages for those rows, of which there must be some.
reports::Report weightedDetailReport(const Table& rows);

}  // namespace rvde
