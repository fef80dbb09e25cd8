#pragma once

// The lists from which an order's header is filled. Other programs keep them.

#include "platform/tables/layout.h"

/// Delivery routes.
namespace rvde::rvroutes {

inline constexpr TextField fdistrib{"fdistrib", 3};
inline constexpr TextField fdesc{"fdesc", 40};
inline constexpr LogicalField fsuspend{"fsuspend"};  // takes no orders
inline constexpr TextField ffreq{"ffreq", 2};        // code of how often it runs
inline constexpr TextField fdelday{"fdelday", 20};   // weekdays from Sunday: "/2/5" is Monday and Thursday

inline constexpr Tag FDISTRIB{"FDISTRIB", "fdistrib"};

extern const TableDefinition table;

}  // namespace rvde::rvroutes

/// The states and provinces that an order can ship to.
namespace rvde::rvstatelist {

inline constexpr TextField fstate{"fstate", 2};
inline constexpr TextField fname{"fname", 30};

extern const TableDefinition table;

}  // namespace rvde::rvstatelist

/// Sales tax by location. The rates are texts of a fraction: "0.065" is 6.5 percent.
namespace rvde::lqtaxcoderates {

inline constexpr TextField flocation{"flocation", 50};
inline constexpr TextField fcounty{"fcounty", 20};
inline constexpr TextField ftaxcode{"ftaxcode", 13};  // "None" for no code
inline constexpr TextField fstatetax{"fstatetax", 8};
inline constexpr TextField flocaltax{"flocaltax", 8};
inline constexpr TextField fcombtax{"fcombtax", 8};

inline constexpr Tag FLOCATION{"FLOCATION", "flocation"};

extern const TableDefinition table;

}  // namespace rvde::lqtaxcoderates

/// The accounting package's sales account for each state.
namespace rvde::lqsalesaccounts {

inline constexpr TextField fstate{"fstate", 2};
inline constexpr TextField ftaxed{"ftaxed", 1};  // "T" or "F"
inline constexpr NumberField fsanumber{"fsanumber", 12, 3};

inline constexpr Tag STATETAX{"STATETAX", "fstate+ftaxed"};

extern const TableDefinition table;

}  // namespace rvde::lqsalesaccounts

/// Cities whose orders belong to another representative than the dealer's.
namespace rvde::ownover {

inline constexpr TextField fcity{"fcity", 20};  // letters and digits only, as it is sought
inline constexpr TextField fstate{"fstate", 15};
inline constexpr TextField fowner{"fowner", 20};
inline constexpr DateField feffective{"feffective"};  // first day; blank disables the row
inline constexpr DateField fterminate{"fterminate"};  // last day; blank for none

inline constexpr Tag PRIMARY{"PRIMARY", "PADR(UPPER(ALLTRIM(fcity)+ALLTRIM(fstate)),35)"};

extern const TableDefinition table;

}  // namespace rvde::ownover

/// Each dealer's customer in the accounting package.
namespace rvde::dealertran {

inline constexpr TextField fktr{"fktr", 12};  // dealer number
inline constexpr TextField flq{"flq", 20};

inline constexpr Tag FKTR{"FKTR", "fktr"};

extern const TableDefinition table;

}  // namespace rvde::dealertran

/// What each accounting customer owes and may owe.
namespace rvde::qmt_ar_bal {

inline constexpr TextField flq{"flq", 20};
inline constexpr NumberField fopenbal{"fopenbal", 12, 2};
inline constexpr NumberField fcredlimit{"fcredlimit", 12, 2};  // 0 for no limit

inline constexpr Tag FLQ{"FLQ", "flq"};

extern const TableDefinition table;

}  // namespace rvde::qmt_ar_bal
