#pragma once

// Rows that hang on an order without being part of it.

#include "platform/tables/layout.h"

/// Warranty claims: one row for each fault ticked on a line, and one for each remark.
namespace rvde::kxclm {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fclaimno{"fclaimno", 10};  // the warranty order
inline constexpr DateField fclaim_dte{"fclaim_dte"};
inline constexpr TextField forg_clmno{"forg_clmno", 10};  // serial number of its line
inline constexpr TextField forg_wkrd{"forg_wkrd", 10};    // the order on which the unit was made
inline constexpr TextField fdisp_wkrd{"fdisp_wkrd", 10};  // serial number of the failed unit
inline constexpr TextField fclaimty{"fclaimty", 1};       // "G" glass, "W" windows, "P" patio doors
inline constexpr TextField fsubcat{"fsubcat", 20};        // the fault
inline constexpr TextField forig_rmk1{"forig_rmk1", 72};
inline constexpr IntegerField foccur{"foccur", 4};

inline constexpr Tag FCLAIMNO{"FCLAIMNO", "fclaimno"};
inline constexpr Tag FORG_CLMNO{"FORG_CLMNO", "forg_clmno"};

extern const TableDefinition table;

}  // namespace rvde::kxclm

/// Changes to web orders that the portal has still to fetch.
namespace rvde::kxwebsync {

inline constexpr IntegerField fid{"fid", 10};
inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr TextField fserialno{"fserialno", 10};
inline constexpr TextField fserialno2{"fserialno2", 10};
inline constexpr DateTimeField fcontime{"fcontime"};
inline constexpr DateField fcompldate{"fcompldate"};  // the new required date
inline constexpr LogicalField fdelete{"fdelete"};

inline constexpr Tag FID{"FID", "fid"};

extern const TableDefinition table;

}  // namespace rvde::kxwebsync
