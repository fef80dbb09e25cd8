#pragma once

// Lists that are kept for each dealer.

#include "platform/tables/layout.h"

/// A dealer's addresses that are exempt from the delivery charge, in capitals.
namespace rvde::nodelivfee {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fcompany{"fcompany", 35};  // name of the location
inline constexpr TextField faddr1{"faddr1", 35};
inline constexpr TextField faddr2{"faddr2", 35};
inline constexpr TextField fcity{"fcity", 20};
inline constexpr TextField fstate{"fstate", 15};
inline constexpr TextField fzip{"fzip", 10};

inline constexpr Tag FDEALERNO{"FDEALERNO", "fdealerno"};
inline constexpr Tag FINDADDR{"FINDADDR", "fdealerno+faddr1"};

extern const TableDefinition table;

}  // namespace rvde::nodelivfee

/// A dealer's own priced items, such as labour, for the accessory lines of its quotes.
namespace rvde::dealeritems {

inline constexpr TextField facctname{"facctname", 12};
inline constexpr TextField fcategory{"fcategory", 20};  // the part number that it serves
inline constexpr TextField fcode{"fcode", 20};
inline constexpr TextField fdesc{"fdesc", 100};
inline constexpr NumberField fprice{"fprice", 9, 2};

inline constexpr Tag FCODE{"FCODE", "UPPER(fcode)"};
inline constexpr Tag ACCTCAT{"ACCTCAT", "PADR(UPPER(ALLTRIM(facctname)+ALLTRIM(fcategory)),32)"};
inline constexpr Tag CATCODE{"CATCODE", "UPPER(fcategory+fcode)"};

extern const TableDefinition table;

}  // namespace rvde::dealeritems
