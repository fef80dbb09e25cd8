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

/// A received EDT order that looks like one posted before: same dealer order number, PO and job name.
namespace rvde::susdupe {

inline constexpr TextField fdealerno{"fdealerno", 12};  // of the received order
inline constexpr TextField forgwko{"forgwko", 10};      // the earlier posting
inline constexpr DateField forgorder{"forgorder"};
inline constexpr TextField fnewwko{"fnewwko", 10};  // the number drawn for the received order
inline constexpr DateField fneworder{"fneworder"};
inline constexpr TextField fduppo{"fduppo", 15};
inline constexpr TextField fdupjobnme{"fdupjobnme", 35};
inline constexpr DateTimeField frecdtt{"frecdtt"};

extern const TableDefinition table;

}  // namespace rvde::susdupe

/// A posted EDT line whose list price or discount the plant's pricing changed: as sent, and as received.
namespace rvde::diffretail {

inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fwkorderno{"fwkorderno", 10};  // the plant's number
inline constexpr TextField fdlorderno{"fdlorderno", 10};
inline constexpr DateField fpostdate{"fpostdate"};
inline constexpr IntegerField fitemno{"fitemno", 4};
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr NumberField fsubretail{"fsubretail", 9, 2};
inline constexpr NumberField fsubdiscnt{"fsubdiscnt", 6, 2};
inline constexpr MemoField fsubpricbd{"fsubpricbd"};
inline constexpr NumberField frecretail{"frecretail", 9, 2};
inline constexpr NumberField frecdiscnt{"frecdiscnt", 6, 2};
inline constexpr MemoField frecpricbd{"frecpricbd"};
inline constexpr TextField fsuboever{"fsuboever", 11};  // the dealer's program
inline constexpr TextField frecoever{"frecoever", 11};  // this one

inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};

extern const TableDefinition table;

}  // namespace rvde::diffretail
