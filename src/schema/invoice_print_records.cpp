/*
 * Composes the invoice form's header and detail layouts from two shared column groups, so that a
 * column added to a group appears in both tables. A list nested in fieldList is flattened into its
 * columns, and the checks on the totals stop the build when a layout changes length. The two
 * public definitions then join the finished lists with their tags.
 */
#include "schema/invoice_print_records.h"

#include "schema/field_list.h"

namespace rvde::invoiceprint {
namespace {

constexpr auto kInvoiceAndOrder = fieldList(
    fdlorderno, fdealerno, fdealercod, forddate, fpono, frefno, fvoid, fprinted, ftrans, fallowtrf, fwartype,
    fcompldate, finvdate, fshipdate, freascode, feshpdate, fshipper, fackreq, fbolevel, fbocompdt, ffaxdoc,
    ffaxcom, ftransqte, fwar_claim, fpriority, fclaimno, fplantcode, fpriplant, fmfgplant, finvplant, fterr,
    fdistrib, fdistseq, fshiptodlr, fshiplist, fowner, fsalesman, fedt, fedtstamp, fedtstatus, fcompany,
    faddr1, faddr2, fcity, fstate, fzip, fresaleno, fscompany, fsaddr1, fsaddr2, fscity, fsstate, fszip,
    fjobname, fjobaddr1, fjobcity, fjobstate, fjobzip, fterms, fprodrmks, fwomnotes, fwinopts, f2000dis,
    ftevkondis, ftevko2dis, ftevko4dis, fsovradis, fbox, fsubtotal, finvamt);

constexpr auto kTaxes =
    fieldList(ftaxrate1, ftaxrate2, ftaxrate3, ftaxrate, ftaxlimit1, ftaxlimit2, ftaxlimit3, ftaxamt1,
              ftaxamt2, ftaxamt3, ftaxamt, ffreight, fboxing, fcomment);

// Six leading columns, the 70 of kInvoiceAndOrder, two amounts, the 14 of kTaxes and five for
// delivery make the 97 checked below.
constexpr auto kHeaderFields =
    fieldList(tracklink, frepseq, fwkoinvno, fwkorderno, finvno, fcrmno, kInvoiceAndOrder, finvamttx,
              finvamtntx, kTaxes, fdelchg, fdelchgamt, fdelchgtax, fdeltaxamt, fdelchginv);

constexpr auto kDetailFields = fieldList(
    tracklink, frepseq, fitemno, fwkoinvno, fwkorderno, finvno, kInvoiceAndOrder, kTaxes, fdiscount, fqty,
    finvqty, fbowoqty, fretail, fextended, fmodelno, fpartno, fdescript, flocation, fhorsize, fversize,
    fhormfsize, fvermfsize, fmansize, fscreensiz, funitno, fserialno, fserialno2, fcolor, femisivity,
    fuvalres, fuvalnores, fshgres, fshgnores, fvlres, fvlnores, fcondres, fgap, frecsrc, foriginvno);

// Only the number of columns is checked: two swapped names still give 97, so their order has to be
// kept by hand.
static_assert(kHeaderFields.size() == 97);
static_assert(kDetailFields.size() == 121);

constexpr Tag kHeaderTags[] = {FINVDATE, TRACKLINK};
// TRACKLINK gathers one invoice's rows; REPORTORD sorts by fitemno alone, across invoices.
constexpr Tag kDetailTags[] = {REPORTORD, TRACKLINK};

}  // namespace

constinit const TableDefinition headers{"tempinvhdr", kHeaderFields, kHeaderTags};
constinit const TableDefinition details{"tempinvdtl", kDetailFields, kDetailTags};

}  // namespace rvde::invoiceprint
