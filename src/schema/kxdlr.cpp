/*
 * Describes the dealer table, from account and addresses to discounts, delivery and order options,
 * with three indexes that find a dealer by number, code or company name.
 */
#include "schema/kxdlr.h"

#include "schema/field_list.h"

namespace rvde::kxdlr {

constexpr auto kFields = fieldList(
    fdealerno, fdealercod, fdateadd, factive, fallow, fplantcode, fclass, fwpsubacct, fmstracct, rc,
    fprodrestr, fwostat, fcurorder, fcompany, faddr1, faddr2, fcity, fstate, fzip, fshiptodlr, fscompany,
    fsaddr1, fsaddr2, fscity, fsstate, fszip, fcontact, ftitle, fphone, ffax, f800, femail, fbroadfax,
    femailcon, ffaxcon, fowner, fterr, fdistrib, fdistseq, fshipper, fterms, fresaleno, fmsg1, fmsg2, fmsg3,
    ftaxrate1, ftaxrate2, ftaxrate3, ftaxlimit1, ftaxlimit2, ftaxlimit3, ftaxexempt, fqarn1dis, fqarn1who,
    ftevkondis, ftevkonwho, ftevko4dis, ftevko4who, f2000dis, f2000who, fqarn5dis, fqarn5who, fqarn6dis,
    fqarn6who, fqarn68dis, fqarn68who, ftevko2dis, ftevko2who, fsovradis, fsovrawho, fdelchg, fdelchgreq,
    fdelchgamt, fdelchgtax, fdeltaxamt, fdelchgmup, fshplab, fshpflat, fshpmile, fspecscrn, fdefscramt,
    fdsdcnotax, fedbeg, fedterm, fedend, feddvbt, feddvat, fbox, fdocallout, fnopresv, ffieldinst, fslidelock,
    fspcprice);
// None of these keys folds case. Dealer numbers are stored in capitals, so a typed "ab12" has to
// become "AB12" before it is sought, and a company name is sought in the case it was entered.
constexpr Tag kTags[] = {FDEALERNO, FDEALERCOD, FCOMPANY};
constinit const TableDefinition table{"kxdlr", kFields, kTags};

}  // namespace rvde::kxdlr
