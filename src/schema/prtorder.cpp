#include "schema/prtorder.h"

#include "schema/field_list.h"

namespace rvde::prtorder {

constexpr auto kFields = fieldList(
    fwkorderno, fdlorderno, frefno, fsubtotal, fpriority, fdspri, fordercat, fservorder, fwartype, fplantcode,
    fpriplant, fmfgplant, finvplant, fdealerno, fwpsubacct, fowner, fterr, fdistrib, fdistseq, fclaimno,
    fshiptodlr, fcompany, fsaddr1, fsaddr2, fscity, fsstate, fszip, fshipper, fbox, fpono, fcustpo, forddate,
    fcompldate, feshpdate, fjobname, fjobaddr1, fjobcity, fjobstate, fjobzip, fterms, fprodrmks, fwomnotes,
    fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt, faddr1, faddr2, fcity, fstate, fzip, fitemno, fserialno,
    fserialno2, funitno, fpanelno, fmodelno, fpartno, ffromtlitm, fdescript, foptions, flocation, fcolor,
    fqty, fhorsize, fversize, fhormfsize, fvermfsize, fscreen, fscreensiz, ftbar, ftbarord, ftbarsub, fmulled,
    fbaybow, fcaddraw, fcaddraw2, fretail, fdiscount, fupchgamt, fnetaddon, ftaxable, fgap, femisivity,
    fuvalres, fuvalnores, fshgres, fshgnores, fvlres, fvlnores, fcondres);
constinit const TableDefinition table{"prtorder", kFields, {}};

}  // namespace rvde::prtorder
