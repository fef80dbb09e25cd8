#pragma once

// The four tables of an order. Quotes, held orders and transfer copies have the layouts of the work orders,
// and are sought with the same tag constants.

#include "platform/tables/layout.h"
#include "schema/order_fields.h"

namespace rvde {

/// Headers, one row an order.
namespace kxwom {
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FDLORDERNO{"FDLORDERNO", "fdlorderno"};
inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};
inline constexpr Tag FPRIORITY{"FPRIORITY", "fpriority"};
// Trimmed, then padded back to the field's width, since every key of one tag has the same length.
inline constexpr Tag FJOBADDR1{"FJOBADDR1", "PADR(ALLTRIM(fjobaddr1),35)"};
inline constexpr Tag FLASTEDIT{"FLASTEDIT", "flastedit"};
inline constexpr Tag FVALWKO{"FVALWKO", "VAL(fwkorderno)"};
inline constexpr Tag FVALDLRO{"FVALDLRO", "VAL(fdlorderno)"};
inline constexpr Tag FCOMPANY{"FCOMPANY", "fcompany"};
inline constexpr Tag FMCOMPANY{"FMCOMPANY", "LOWER(fmcompany)"};
inline constexpr Tag FJOBNAME{"FJOBNAME", "LOWER(fjobname)"};
inline constexpr Tag FPONO{"FPONO", "LOWER(fpono)"};
extern const TableDefinition table;
}  // namespace kxwom

/// Window and door lines.
namespace kxwot {
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FWKOSERNO{"FWKOSERNO", "fwkorderno+STR(fitemno,4,0)"};
extern const TableDefinition table;
}  // namespace kxwot

/// The units of mulled, T-bar, bay and bow lines. FSERIALNO2 lists a line's units in the order they were
/// made.
namespace kxwow {
inline constexpr Tag FSERIALNO2{"FSERIALNO2", "fserialno2"};
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
extern const TableDefinition table;
}  // namespace kxwow

/// Parts, screens and charges.
namespace kxwac {
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
extern const TableDefinition table;
}  // namespace kxwac

/// The panels of T-bar lines. Their fields are a sub-unit's, but `fserialno` is the line's.
namespace kxwott {
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
extern const TableDefinition table;
}  // namespace kxwott

// clang-format off
// The same for sub-units that have T-bars.
namespace kxwowt { extern const TableDefinition table; }

// Quotes.
namespace kxqtm { extern const TableDefinition table; }
namespace kxqtt { extern const TableDefinition table; }
namespace kxqtw { extern const TableDefinition table; }
namespace kxqac { extern const TableDefinition table; }

// Copies of the orders that are marked for EDT. They have no tags.
namespace edtwom { extern const TableDefinition table; }
namespace edtwot { extern const TableDefinition table; }
namespace edtwow { extern const TableDefinition table; }
namespace edtwac { extern const TableDefinition table; }

// Received orders that wait in the hold folder.
namespace hrwom { extern const TableDefinition table; }
namespace hrwot { extern const TableDefinition table; }
namespace hrwow { extern const TableDefinition table; }
namespace hrwac { extern const TableDefinition table; }
// clang-format on

}  // namespace rvde
