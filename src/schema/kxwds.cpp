/*
 * Defines two tables of identical layout from one field list and one tag list, so a column or tag
 * added here reaches both.
 */
#include "schema/kxwds.h"

#include "schema/field_list.h"

namespace rvde::kxwds {

constexpr auto kFields = fieldList(
    fwkorderno, fitemno, funitno, fserialno, fserialno2, fwkoitm, fdealerno, fprodtype, fmodelno, fmodelunit,
    fqty, fscreencnt, fcheckbox, fscreen, fscreensiz, fscreenclr, fscreentyp, fscreenbar, fmeshtype,
    fuscrnroll, fventopn, fhorscrn, fverscrn, fscreendim, fscrndesc, fhormfsize, fvermfsize, fnotes,
    fspecscrn, fpaintdate, fcompldate, fsceshp, fsccompl, fscpaint, fsccustreq, fetadate, fscdistrib, fscaddr,
    fsccity, fscstate, fsczip, fscpocnote, fdsorderno, fbatchdate, fbatchno, fbinno, fbinnostr, fschdname,
    fschddate, fdistseq, ftruckid, fshipbin, fcartloc, fdelstatus, fshipfname, fshiplist, fshipincl,
    fshipdate, finvno, fedifname, fedidate, fedireqrd, fedircvd, fediinv, fedireord, fprevorder, fbccomp,
    fbctopaint, fbcfmpaint, fbcatdist, fbcatldist, fbctoship, fbcatship, fbcshipped, fdelvsent, fbcdeliver);
// `STR` right-aligns numbers so that text keys sort numerically: in `MAINSORT`, item 2.01 becomes
// "   2.01" and precedes "  10.00".
constexpr Tag kTags[] = {MAINSORT, FWKORDERNO, FSERIALNO, FSERIALNO2, BATCHNOBIN};
constinit const TableDefinition table{"kxwds", kFields, kTags};

}  // namespace rvde::kxwds

// This must stay in the same source file as the two arrays, which are `constexpr` and have
// internal linkage.
constinit const rvde::TableDefinition rvde::hrwds::table{"hrwds", kxwds::kFields, kxwds::kTags};
