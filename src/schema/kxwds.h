#pragma once

#include "platform/tables/layout.h"

/// The screens of the plant's work orders, one row a piece; `hrwds` holds those of held orders.
namespace rvde::kxwds {

inline constexpr TextField fwkorderno{"fwkorderno", 10};
inline constexpr NumberField fitemno{"fitemno", 7, 2};  // a unit's number stands after the point
inline constexpr IntegerField funitno{"funitno", 2};
inline constexpr TextField fserialno{"fserialno", 10};    // of the line or unit
inline constexpr TextField fserialno2{"fserialno2", 10};  // of the line
inline constexpr TextField fwkoitm{"fwkoitm", 24};        // order, item and "-BX", "-DS" or "-NO"
inline constexpr TextField fdealerno{"fdealerno", 12};
inline constexpr TextField fprodtype{"fprodtype", 4};  // "DOOR" or "WIND"
inline constexpr TextField fmodelno{"fmodelno", 15};
inline constexpr TextField fmodelunit{"fmodelunit", 30};  // as shown: "2842(2) (1of2)"
inline constexpr IntegerField fqty{"fqty", 4};            // always 1
inline constexpr IntegerField fscreencnt{"fscreencnt", 4};
inline constexpr LogicalField fcheckbox{"fcheckbox"};  // selected on a form

// The screen.
inline constexpr TextField fscreen{"fscreen", 1};
inline constexpr TextField fscreensiz{"fscreensiz", 1};
inline constexpr TextField fscreenclr{"fscreenclr", 6};  // a code, or a name as long as "BRONZE"
inline constexpr TextField fscreentyp{"fscreentyp", 10};
inline constexpr TextField fscreenbar{"fscreenbar", 25};
inline constexpr TextField fmeshtype{"fmeshtype", 25};
inline constexpr LogicalField fuscrnroll{"fuscrnroll"};
inline constexpr TextField fventopn{"fventopn", 1};
inline constexpr NumberField fhorscrn{"fhorscrn", 9, 4};
inline constexpr NumberField fverscrn{"fverscrn", 9, 4};
inline constexpr TextField fscreendim{"fscreendim", 25};
inline constexpr TextField fscrndesc{"fscrndesc", 254};
inline constexpr NumberField fhormfsize{"fhormfsize", 8, 4};  // its window's frame
inline constexpr NumberField fvermfsize{"fvermfsize", 8, 4};
inline constexpr MemoField fnotes{"fnotes"};

// Copies of the header.
inline constexpr TextField fspecscrn{"fspecscrn", 1};
inline constexpr DateField fpaintdate{"fpaintdate"};
inline constexpr DateField fcompldate{"fcompldate"};
inline constexpr DateField fsceshp{"fsceshp"};
inline constexpr DateField fsccompl{"fsccompl"};
inline constexpr DateField fscpaint{"fscpaint"};
inline constexpr DateField fsccustreq{"fsccustreq"};
inline constexpr DateField fetadate{"fetadate"};
inline constexpr TextField fscdistrib{"fscdistrib", 3};
inline constexpr TextField fscaddr{"fscaddr", 35};
inline constexpr TextField fsccity{"fsccity", 20};
inline constexpr TextField fscstate{"fscstate", 2};
inline constexpr TextField fsczip{"fsczip", 10};
inline constexpr TextField fscpocnote{"fscpocnote", 70};
inline constexpr TextField fdsorderno{"fdsorderno", 10};  // the deferred-screen order that took it

// Production and shipping.
inline constexpr DateField fbatchdate{"fbatchdate"};
inline constexpr IntegerField fbatchno{"fbatchno", 3};
inline constexpr IntegerField fbinno{"fbinno", 3};
inline constexpr TextField fbinnostr{"fbinnostr", 10};
inline constexpr TextField fschdname{"fschdname", 20};
inline constexpr DateField fschddate{"fschddate"};
inline constexpr TextField fdistseq{"fdistseq", 10};
inline constexpr TextField ftruckid{"ftruckid", 10};
inline constexpr TextField fshipbin{"fshipbin", 10};
inline constexpr TextField fcartloc{"fcartloc", 10};
inline constexpr TextField fdelstatus{"fdelstatus", 20};
inline constexpr TextField fshipfname{"fshipfname", 13};  // the route's ship file
inline constexpr LogicalField fshiplist{"fshiplist"};
inline constexpr LogicalField fshipincl{"fshipincl"};
inline constexpr DateField fshipdate{"fshipdate"};
inline constexpr TextField finvno{"finvno", 10};  // "SHIPPED" once it has been

// Purchasing.
inline constexpr TextField fedifname{"fedifname", 40};  // the purchase order's file
inline constexpr DateField fedidate{"fedidate"};
inline constexpr DateField fedireqrd{"fedireqrd"};
inline constexpr DateField fedircvd{"fedircvd"};
inline constexpr TextField fediinv{"fediinv", 15};        // the vendor's invoice
inline constexpr IntegerField fedireord{"fedireord", 2};  // times it was ordered again
inline constexpr TextField fprevorder{"fprevorder", 40};

// Shop-floor scans.
inline constexpr DateTimeField fbccomp{"fbccomp"};
inline constexpr DateTimeField fbctopaint{"fbctopaint"};
inline constexpr DateTimeField fbcfmpaint{"fbcfmpaint"};
inline constexpr DateTimeField fbcatdist{"fbcatdist"};
inline constexpr DateTimeField fbcatldist{"fbcatldist"};
inline constexpr DateTimeField fbctoship{"fbctoship"};
inline constexpr DateTimeField fbcatship{"fbcatship"};
inline constexpr DateTimeField fbcshipped{"fbcshipped"};
inline constexpr DateTimeField fdelvsent{"fdelvsent"};
inline constexpr DateTimeField fbcdeliver{"fbcdeliver"};

inline constexpr Tag MAINSORT{"MAINSORT", "fwkorderno+STR(fitemno,7,2)"};
inline constexpr Tag FWKORDERNO{"FWKORDERNO", "fwkorderno"};
inline constexpr Tag FSERIALNO{"FSERIALNO", "fserialno"};
inline constexpr Tag FSERIALNO2{"FSERIALNO2", "fserialno2"};
inline constexpr Tag BATCHNOBIN{"BATCHNOBIN", "DTOS(fbatchdate)+STR(fbatchno,3,0)+STR(fbinno,3,0)"};

extern const TableDefinition table;

}  // namespace rvde::kxwds

namespace rvde::hrwds {
using namespace kxwds;
extern const TableDefinition table;
}  // namespace rvde::hrwds
