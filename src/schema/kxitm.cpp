#include "schema/kxitm.h"

#include "schema/field_list.h"

namespace rvde::kxitm {

constexpr auto kFields =
    fieldList(fpartno, faltcode, fpri, fcycle, fdesc, fprivendor, fcategory, fsubcat, fcostcat, fforsale,
              fprice, flistpct, flistui, forderui, forderqt, fordersz, fissueunit, fissuefctr, fusageai,
              fpicktouse, fusetoord, fcost, funitcost, funitper, funitname, fburnin, fwasteadd, fonhand,
              fcommitted, fminimum, fmaximum, ftargetqty, flocation, fnonstock, fccday, flastupdat, fsysname);
constexpr Tag kTags[] = {FPARTNO,   FALTCODE,  ALTCDPART, FDESC, FPRIVENDOR,
                         FLOCATION, FCATEGORY, FNONSTOCK, FCCDAY};
constinit const TableDefinition table{"kxitm", kFields, kTags};

}  // namespace rvde::kxitm
