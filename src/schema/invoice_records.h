#pragma once

#include "platform/tables/layout.h"

/// What the plant's shipping has invoiced of each line, written by the shop floor and read here.
namespace rvde::kxtrs {

inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField finvno{"finvno", 10};
inline constexpr IntegerField finvqty{"finvqty", 4};

inline constexpr Tag FINVSERIAL{"FINVSERIAL", "finvno+fserialno"};

extern const TableDefinition table;

}  // namespace rvde::kxtrs

/// What each invoice bills of an accessory line. The shop floor writes them; a missing one is mended here.
namespace rvde::kxiac {

inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField finvno{"finvno", 10};
inline constexpr IntegerField finvqty{"finvqty", 4};
inline constexpr TextField fpartno{"fpartno", 20};
inline constexpr TextField fdescript{"fdescript", 254};
inline constexpr IntegerField fqty{"fqty", 4};
inline constexpr NumberField fcost{"fcost", 11, 4};
inline constexpr NumberField fprice{"fprice", 9, 2};
inline constexpr NumberField famount{"famount", 12, 2};
inline constexpr NumberField fdiscount{"fdiscount", 6, 2};

inline constexpr Tag INVSERIAL{"INVSERIAL", "finvno+fserialno"};

extern const TableDefinition table;

}  // namespace rvde::kxiac

/// Invoices whose document could not be made, for the IT department.
namespace rvde::invlog {

inline constexpr DateTimeField ferrdate{"ferrdate"};
inline constexpr TextField finvno{"finvno", 10};
inline constexpr TextField ferrstr{"ferrstr", 254};  // the file, or the printer, that failed
inline constexpr TextField fcomment{"fcomment", 60};

inline constexpr Tag FERRDATE{"FERRDATE", "ferrdate"};

extern const TableDefinition table;

}  // namespace rvde::invlog
