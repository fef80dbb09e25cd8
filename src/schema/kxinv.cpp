/*
 * Joins the invoice columns and their eight index tags into the one definition that other files
 * reach through the header.
 */
#include "schema/kxinv.h"

#include "schema/field_list.h"

namespace rvde::kxinv {

constexpr auto kFields = fieldList(
    finvno, finvdate, fwkorderno, frefno, fwkoinvno, fshipdate, freascode, fcomment, fprinted, fvoid, ftrans,
    fallowtrf, finvamt, finvamtntx, finvamttx, ftaxrate1, ftaxrate2, ftaxrate3, ftaxamt1, ftaxamt2, ftaxamt3,
    ffreight, fboxing, fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt, fdealerno, fcompany, faddr1, faddr2,
    fcity, fstate, fzip, fscompany, fsaddr1, fsaddr2, fscity, fsstate, fszip, fshipper, fwartype, fpono,
    fjobname, fjobaddr1, fjobcity, fjobstate, fjobzip, fterms, fterr, fsalesman);
// A tag declared in the header becomes part of the table's definition only by being listed here.
constexpr Tag kTags[] = {FINVNO, VALINVNO, FINVDATE, FWKORDERNO, FDEALERNO, FPONO, FJOBNAME, FINVAMT};
constinit const TableDefinition table{"kxinv", kFields, kTags};

}  // namespace rvde::kxinv
