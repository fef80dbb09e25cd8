/*
 * Gathers the columns and index tags of three tables under their table names. Each namespace
 * resolves names to its own declarations, so `fpartno` in one list is a different constant from
 * `fpartno` in another. `constinit` makes the compiler reject a table that would need setting up
 * at run time.
 */
#include "schema/kxitm.h"

#include "schema/field_list.h"

namespace rvde::kxitm {

constexpr auto kFields =
    fieldList(fpartno, faltcode, fpri, fcycle, fdesc, fprivendor, fcategory, fsubcat, fcostcat, fforsale,
              fprice, flistpct, flistui, forderui, forderqt, fordersz, fissueunit, fissuefctr, fusageai,
              fpicktouse, fusetoord, fcost, funitcost, funitper, funitname, fburnin, fwasteadd, fonhand,
              fcommitted, fminimum, fmaximum, ftargetqty, flocation, fnonstock, fccday, flastupdat, fsysname);
// `FALTCODE` puts the 2 characters of `fpri` after the 15 of `faltcode`, so parts sharing a code
// sort by rank.
constexpr Tag kTags[] = {FPARTNO,   FALTCODE,  ALTCDPART, FDESC, FPRIVENDOR,
                         FLOCATION, FCATEGORY, FNONSTOCK, FCCDAY};
constinit const TableDefinition table{"kxitm", kFields, kTags};

}  // namespace rvde::kxitm

namespace rvde::rvitxn {

constexpr auto kFields =
    fieldList(fmacuser, fpartno, faltcode, fdesc, fonhand, fonhanddes, fonorder, fonorderde, fcommitted,
              fcost, fusageai, forderui, fusetoord, fissueunit, fissuefctr, fprivendor, findate);
constexpr Tag kTags[] = {FPARTNO};
constinit const TableDefinition table{"rvitxn", kFields, kTags};

}  // namespace rvde::rvitxn

namespace rvde::rvcyclecount {

constexpr auto kFields = fieldList(fcyclecode, fcycledesc);
constexpr Tag kTags[] = {FCYCLECODE};
constinit const TableDefinition table{"rvcyclecount", kFields, kTags};

}  // namespace rvde::rvcyclecount
