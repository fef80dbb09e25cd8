/*
 * Builds the definitions of the tables that accompany orders, each from a field list, its tags and
 * its name. The constexpr arrays have internal linkage without an unnamed namespace, while the
 * header's extern declaration makes each `table` visible to other files.
 */
#include "schema/order_extras.h"

#include "schema/field_list.h"

namespace rvde::kxclm {

constexpr auto kFields = fieldList(fdealerno, fclaimno, fclaim_dte, forg_clmno, forg_wkrd, fdisp_wkrd,
                                   fclaimty, fsubcat, forig_rmk1, foccur);
constexpr Tag kTags[] = {FCLAIMNO, FORG_CLMNO};
constinit const TableDefinition table{"kxclm", kFields, kTags};

}  // namespace rvde::kxclm

namespace rvde::kxwebsync {

constexpr auto kFields = fieldList(fid, fwkorderno, fserialno, fserialno2, fcontime, fcompldate, fdelete);
constexpr Tag kTags[] = {FID};
constinit const TableDefinition table{"kxwebsync", kFields, kTags};

}  // namespace rvde::kxwebsync

namespace rvde::susdupe {

constexpr auto kFields =
    fieldList(fdealerno, forgwko, forgorder, fnewwko, fneworder, fduppo, fdupjobnme, frecdtt);
// The empty braces mean no tags, so the definition offers no index to seek on.
constinit const TableDefinition table{"susdupe", kFields, {}};

}  // namespace rvde::susdupe

namespace rvde::diffretail {

constexpr auto kFields =
    fieldList(fdealerno, fwkorderno, fdlorderno, fpostdate, fitemno, fmodelno, fhormfsize, fvermfsize,
              fsubretail, fsubdiscnt, fsubpricbd, frecretail, frecdiscnt, frecpricbd, fsuboever, frecoever);
// Rows are per line, so an order number can match several; fitemno tells them apart.
constexpr Tag kTags[] = {FWKORDERNO};
constinit const TableDefinition table{"diffretail", kFields, kTags};

}  // namespace rvde::diffretail
