#pragma once

// The document of an order's screens: one print row a piece, with the order's dealer, ship-to, job and
// deferred-screen delivery, for the plant that makes and delivers them.

#include <string>

#include "platform/reports/report.h"
#include "platform/tables/table.h"
#include "schema/order_fields.h"

namespace rvde {

class OrderTables;

/// Fields of a print row besides those of the order, its pieces and its dealer.
namespace screen_print {
inline constexpr TextField fdealeraddr1{"faddr1", 35};
inline constexpr TextField fdealeraddr2{"faddr2", 35};
inline constexpr TextField fdealercity{"fcity", 20};
inline constexpr TextField fdealerstate{"fstate", 15};
inline constexpr TextField fdealerzip{"fzip", 10};
inline constexpr MemoField foptions{"foptions"};
inline constexpr TextField fscreendim{"fscreendim", 25};
}  // namespace screen_print

/// One row for each piece of the header's order, ordered by item and then serial, in memory.
Table screenOrderRows(const OrderTables& tables, const Row& header);

/// The options text of a piece: size and description; its model, the window's name and vent; its unit.
std::string screenPieceOptions(const OrderTables& tables, const Row& piece);

/// "D10    |    12 Elm Street    |    Phone:  ...    |    Fax:  ...": the maker at a plant, else the dealer.
std::string screenOrderBanner(const OrderTables& tables, const Row& header);

/// The pages for those rows, of which there must be some.
reports::Report screenOrderReport(const Table& rows, const std::string& banner);

}  // namespace rvde
